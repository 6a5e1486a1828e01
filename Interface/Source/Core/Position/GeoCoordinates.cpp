#include "Core/Position/GeoCoordinates.h"

#include <cmath>
#include <cstdint>

namespace Morva::Position
{
namespace
{
constexpr double kEngineUnitsPerDegree = 100000.0;
}  // namespace

bool GeoCoordinates::IsValidGeo() const
{
    return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
}

GeoBoundingBox::GeoBoundingBox(const GeoCoordinates& a, const GeoCoordinates& b)
    : corners{a, GeoCoordinates(a.latitude, b.longitude), GeoCoordinates(b.latitude, a.longitude), b}
{
}

void GeoCoordinatesFactory::LONGPOSITIONFromGeo(Library::LONGPOSITION& out, const GeoCoordinates& coordinates)
{
    if (!coordinates.IsValidGeo())
    {
        out = Library::LONGPOSITION::Invalid;
        return;
    }
    // Rounded: 43.73945 degrees are 4373944.99... units in doubles, which truncation would move by one.
    out = Library::LONGPOSITION(static_cast<int32_t>(std::lround(coordinates.longitude * kEngineUnitsPerDegree)),
                                static_cast<int32_t>(std::lround(coordinates.latitude * kEngineUnitsPerDegree)));
}

void GeoCoordinatesFactory::GetFromLONGPOSITION(GeoCoordinates& out, const Library::LONGPOSITION& position)
{
    if (!position.IsValid())
    {
        out = GeoCoordinates();
        return;
    }
    out = GeoCoordinates(position.lY / kEngineUnitsPerDegree, position.lX / kEngineUnitsPerDegree);
}
}  // namespace Morva::Position
