#pragma once

// The public geographic values in the engine's units and back: the engine counts 1e-5 degree, longitude as x and
// latitude as y. A coordinate that is not a valid one gives the engine's invalid position, and an invalid or
// out-of-range position gives the invalid coordinate.
//
//   Library::DOUBLEPOSITION engine;
//   Morva::Position::GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(engine, {43.7384, 7.4246});   // 742460, 4373840
//   const Library::LONGRECT rect = Morva::TypeLinkerTempl<...>()(box);

#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Private/TypeLinker.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

namespace Morva
{
namespace Position
{
class GeoCoordinatesFactory
{
public:
    GeoCoordinatesFactory() = delete;

    static void DOUBLEPOSITIONFromGeo(Library::DOUBLEPOSITION& out, const GeoCoordinates& coordinates);
    // Truncated toward zero, but a product within rounding noise of a whole unit is that unit.
    static void LONGPOSITIONFromGeo(Library::LONGPOSITION& out, const GeoCoordinates& coordinates);
    static void GetFromDOUBLEPOSITION(GeoCoordinates& out, const Library::DOUBLEPOSITION& position);
    static void GetFromLONGPOSITION(GeoCoordinates& out, const Library::LONGPOSITION& position);
};
}  // namespace Position

template <> struct TypeLinkerTempl<Position::GeoCoordinates, Library::DOUBLEPOSITION>
{
    Library::DOUBLEPOSITION operator()(const Position::GeoCoordinates& coordinates) const;
};

template <> struct TypeLinkerTempl<Library::DOUBLEPOSITION, Position::GeoCoordinates>
{
    Position::GeoCoordinates operator()(const Library::DOUBLEPOSITION& position) const;
};

template <> struct TypeLinkerTempl<Position::GeoCoordinates, Library::LONGPOSITION>
{
    Library::LONGPOSITION operator()(const Position::GeoCoordinates& coordinates) const;
};

template <> struct TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>
{
    Position::GeoCoordinates operator()(const Library::LONGPOSITION& position) const;
};

// North-west and south-east corners of a well-ordered rectangle, the east edge brought back within 180 degrees;
// else the box of unset corners.
template <> struct TypeLinkerTempl<Library::LONGRECT, Position::GeoBoundingBox>
{
    Position::GeoBoundingBox operator()(const Library::LONGRECT& rect) const;
};

// West and south edges from the box's south-west corner, east and north edges from its north-east one, the east edge
// carried past 180 degrees for a box across that meridian; LONGRECT::Invalid for a box that is not valid.
template <> struct TypeLinkerTempl<Position::GeoBoundingBox, Library::LONGRECT>
{
    Library::LONGRECT operator()(const Position::GeoBoundingBox& box) const;
};
}  // namespace Morva
