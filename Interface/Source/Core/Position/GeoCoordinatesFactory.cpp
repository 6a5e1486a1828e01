#include "Core/Position/GeoCoordinatesFactory.h"

#include <cmath>

namespace Morva
{
namespace
{
constexpr double kUnitsPerDegree = 100000.0;

bool InRange(const Library::DOUBLEPOSITION& position)
{
    return position.lX >= -180.0 * kUnitsPerDegree && position.lX <= 180.0 * kUnitsPerDegree &&
           position.lY >= -90.0 * kUnitsPerDegree && position.lY <= 90.0 * kUnitsPerDegree;
}
}  // namespace

namespace Position
{
void GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(Library::DOUBLEPOSITION& out, const GeoCoordinates& coordinates)
{
    out = coordinates.IsValidGeo() ? Library::DOUBLEPOSITION(coordinates.Longitude() * kUnitsPerDegree,
                                                              coordinates.Latitude() * kUnitsPerDegree)
                                   : Library::DOUBLEPOSITION::Invalid;
}

void GeoCoordinatesFactory::LONGPOSITIONFromGeo(Library::LONGPOSITION& out, const GeoCoordinates& coordinates)
{
    out = coordinates.IsValidGeo()
              ? Library::LONGPOSITION(static_cast<int32_t>(std::trunc(coordinates.Longitude() * kUnitsPerDegree)),
                                      static_cast<int32_t>(std::trunc(coordinates.Latitude() * kUnitsPerDegree)))
              : Library::LONGPOSITION::Invalid;
}

void GeoCoordinatesFactory::GetFromDOUBLEPOSITION(GeoCoordinates& out, const Library::DOUBLEPOSITION& position)
{
    out = InRange(position) ? GeoCoordinates(position.lY / kUnitsPerDegree, position.lX / kUnitsPerDegree)
                            : GeoCoordinates();
}

void GeoCoordinatesFactory::GetFromLONGPOSITION(GeoCoordinates& out, const Library::LONGPOSITION& position)
{
    out = position.IsValidGeo() ? GeoCoordinates(position.lY / kUnitsPerDegree, position.lX / kUnitsPerDegree)
                                : GeoCoordinates();
}
}  // namespace Position

Library::LONGPOSITION TypeLinkerTempl<Position::GeoCoordinates, Library::LONGPOSITION>::operator()(
    const Position::GeoCoordinates& coordinates) const
{
    Library::LONGPOSITION position;
    Position::GeoCoordinatesFactory::LONGPOSITIONFromGeo(position, coordinates);
    return position;
}

Position::GeoCoordinates TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>::operator()(
    const Library::LONGPOSITION& position) const
{
    Position::GeoCoordinates coordinates;
    Position::GeoCoordinatesFactory::GetFromLONGPOSITION(coordinates, position);
    return coordinates;
}

Position::GeoBoundingBox TypeLinkerTempl<Library::LONGRECT, Position::GeoBoundingBox>::operator()(
    const Library::LONGRECT& rect) const
{
    if (!rect.IsValid())
        return {};
    const TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates> toGeo;
    return {toGeo({rect.lLeft, rect.lTop}), toGeo({rect.lRight, rect.lBottom})};
}

Library::LONGRECT TypeLinkerTempl<Position::GeoBoundingBox, Library::LONGRECT>::operator()(
    const Position::GeoBoundingBox& box) const
{
    const TypeLinkerTempl<Position::GeoCoordinates, Library::LONGPOSITION> toEngine;
    const Library::LONGPOSITION northWest = toEngine(box.TopLeft());
    const Library::LONGPOSITION southEast = toEngine(box.BottomRight());
    return {northWest.lX, northWest.lY, southEast.lX, southEast.lY};
}
}  // namespace Morva
