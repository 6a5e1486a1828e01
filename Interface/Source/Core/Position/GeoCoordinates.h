#pragma once

// A geographic position of the public interface, in degrees (altitude in metres). A component never set holds the
// lowest finite double, so that a coordinate made without values is not a valid one.
//
//   const Morva::Position::GeoCoordinates monaco(43.7384, 7.4246);
//   if (monaco.IsValidGeo()) ... monaco.latitude ...
//   const double metres = monaco.DistanceTo({43.7311, 7.4197});

#include <limits>

namespace Morva::Position
{
struct GeoCoordinates
{
    static constexpr double kUnset = std::numeric_limits<double>::lowest();

    constexpr GeoCoordinates() = default;
    constexpr GeoCoordinates(double latitudeDegrees, double longitudeDegrees, double altitudeMetres = kUnset)
        : latitude(latitudeDegrees), longitude(longitudeDegrees), altitude(altitudeMetres)
    {
    }

    // Latitude within -90 to 90 and longitude within -180 to 180 degrees (NaN is neither); the altitude plays no part.
    constexpr bool IsValidGeo() const
    {
        return latitude >= -90.0 && latitude <= 90.0 && longitude >= -180.0 && longitude <= 180.0;
    }

    // Exact, the altitude included; a NaN component is unequal to anything.
    friend constexpr bool operator==(const GeoCoordinates&, const GeoCoordinates&) = default;

    // Metres along the great circle, the altitude playing no part; 0 (and an error logged) when either is not a
    // valid coordinate.
    double DistanceTo(const GeoCoordinates& other) const;

    double latitude = kUnset;
    double longitude = kUnset;
    double altitude = kUnset;
};
}  // namespace Morva::Position
