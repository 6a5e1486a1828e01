/*
 * Sums the haversine distances between neighbouring points on a sphere, so a line of fewer than
 * two points has length 0.
 */
#include "MapBuilder/Network/Length.h"

#include <cmath>
#include <numbers>

namespace MapBuilder
{
namespace
{
constexpr double kEarthRadius = 6371008.8;  // metres
constexpr double kRadiansPerUnit = std::numbers::pi / 180.0 / 1e5;
}  // namespace

double LengthOf(const std::vector<GeoPoint>& points)
{
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const double latitudeA = points[i - 1].y * kRadiansPerUnit;
        const double latitudeB = points[i].y * kRadiansPerUnit;
        const double sinLatitude = std::sin((latitudeB - latitudeA) / 2);
        const double sinLongitude = std::sin((points[i].x - points[i - 1].x) * kRadiansPerUnit / 2);
        // The squared sine of half the angle between the two points at the earth's centre.
        const double a =
            sinLatitude * sinLatitude + std::cos(latitudeA) * std::cos(latitudeB) * sinLongitude * sinLongitude;
        length += 2 * kEarthRadius * std::asin(std::sqrt(a));
    }
    return length;
}
}  // namespace MapBuilder
