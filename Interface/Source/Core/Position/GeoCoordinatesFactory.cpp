/*
 * Translates positions and boxes between public degrees and the engine's integer or floating-point
 * units. The static factory methods do the arithmetic and the validity checks, and the position
 * linkers merely wrap them to return a value. The box linkers build on the integer position
 * linkers and add the handling of the 180th meridian: an east edge west of the west edge is
 * carried one turn further for the engine and brought back on return.
 */
#include "Core/Position/GeoCoordinatesFactory.h"

#include <cmath>
#include <cstdint>

namespace Morva
{
namespace
{
// As a double it also keeps the fraction when integer positions are divided: 742460 units give
// 7.4246 degrees, not 7.
constexpr double kUnitsPerDegree = 100000.0;
constexpr int32_t kUnitsAroundTheWorld = 36000000;
// Far above the error of one multiplication, far below any fraction of a unit a caller means.
constexpr double kWholeUnitNoise = 1e-6;

// Both ends count as inside, and a NaN fails the comparisons.
bool InRange(const Library::DOUBLEPOSITION& position)
{
    return position.lX >= -180.0 * kUnitsPerDegree && position.lX <= 180.0 * kUnitsPerDegree &&
           position.lY >= -90.0 * kUnitsPerDegree && position.lY <= 90.0 * kUnitsPerDegree;
}

// Truncated toward zero as the engine counts, except that 43.73945 degrees, 4373944.99... units in doubles, stay
// 4373945 units: a position given to five decimals keeps its unit.
int32_t UnitsOf(double degrees)
{
    // 7.424609 degrees make about 742460.9 units, too far from 742461 to count as noise, so they
    // truncate to 742460. Callers check IsValidGeo first, which keeps the result within 18000000
    // either way and the cast within int32_t.
    const double units = degrees * kUnitsPerDegree;
    const double nearest = std::round(units);
    return static_cast<int32_t>(std::abs(units - nearest) <= kWholeUnitNoise ? nearest : std::trunc(units));
}
}  // namespace

namespace Position
{
void GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(Library::DOUBLEPOSITION& out, const GeoCoordinates& coordinates)
{
    // Longitude goes first because it is the engine's x. Fractions of a unit are kept here, unlike
    // in the integer conversion.
    out = coordinates.IsValidGeo() ? Library::DOUBLEPOSITION(coordinates.longitude * kUnitsPerDegree,
                                                              coordinates.latitude * kUnitsPerDegree)
                                   : Library::DOUBLEPOSITION::Invalid;
}

void GeoCoordinatesFactory::LONGPOSITIONFromGeo(Library::LONGPOSITION& out, const GeoCoordinates& coordinates)
{
    out = coordinates.IsValidGeo()
              ? Library::LONGPOSITION(UnitsOf(coordinates.longitude), UnitsOf(coordinates.latitude))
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

Library::DOUBLEPOSITION TypeLinkerTempl<Position::GeoCoordinates, Library::DOUBLEPOSITION>::operator()(
    const Position::GeoCoordinates& coordinates) const
{
    Library::DOUBLEPOSITION position;
    Position::GeoCoordinatesFactory::DOUBLEPOSITIONFromGeo(position, coordinates);
    return position;
}

Position::GeoCoordinates TypeLinkerTempl<Library::DOUBLEPOSITION, Position::GeoCoordinates>::operator()(
    const Library::DOUBLEPOSITION& position) const
{
    Position::GeoCoordinates coordinates;
    Position::GeoCoordinatesFactory::GetFromDOUBLEPOSITION(coordinates, position);
    return coordinates;
}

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
    // An east edge at 18100000 units, 181 degrees, comes back as -17900000, which is -179. Exactly
    // 180 degrees stays as it is. Without this step toGeo would take the corner as out of range
    // and return unset coordinates.
    const int32_t east = rect.lRight > 180 * kUnitsPerDegree ? rect.lRight - kUnitsAroundTheWorld : rect.lRight;
    return {toGeo({rect.lLeft, rect.lTop}), toGeo({east, rect.lBottom})};
}

Library::LONGRECT TypeLinkerTempl<Position::GeoBoundingBox, Library::LONGRECT>::operator()(
    const Position::GeoBoundingBox& box) const
{
    // All four corners must be valid, although only two of them are read below.
    if (!box.IsValid())
        return Library::LONGRECT::Invalid;
    const TypeLinkerTempl<Position::GeoCoordinates, Library::LONGPOSITION> toEngine;
    const Library::LONGPOSITION southWest = toEngine(box.bottomLeft);
    const Library::LONGPOSITION northEast = toEngine(box.topRight);
    // A box from 179 to -179 degrees has its west edge at 17900000 and its east edge at -17900000;
    // adding a turn makes the east edge 18100000, so left stays below right. Equal edges are left
    // alone and give a rectangle of zero width, not one around the world.
    const int32_t east = southWest.lX > northEast.lX ? northEast.lX + kUnitsAroundTheWorld : northEast.lX;
    // The order is left, top, right, bottom. Latitudes are passed on unsorted, so a box with its
    // north edge south of its south edge keeps that order.
    return {southWest.lX, northEast.lY, east, southWest.lY};
}
}  // namespace Morva
