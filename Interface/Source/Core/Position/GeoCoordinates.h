#pragma once

// A geographic position of the public interface, in degrees (altitude in metres). A component never set holds the
// lowest double, so that a coordinate made without values is not a valid one.
//
//   const Morva::Position::GeoCoordinates monaco(43.7384, 7.4246);
//   if (monaco.IsValidGeo()) ...

#include <limits>

namespace Morva::Position
{
class GeoCoordinates
{
public:
    static constexpr double kUnset = std::numeric_limits<double>::lowest();

    constexpr GeoCoordinates() = default;
    constexpr GeoCoordinates(double latitude, double longitude, double altitude = kUnset)
        : m_latitude(latitude), m_longitude(longitude), m_altitude(altitude)
    {
    }

    constexpr double Latitude() const { return m_latitude; }
    constexpr double Longitude() const { return m_longitude; }
    constexpr double Altitude() const { return m_altitude; }

    // Latitude within -90 to 90 and longitude within -180 to 180 degrees (NaN is neither).
    constexpr bool IsValidGeo() const
    {
        return m_latitude >= -90.0 && m_latitude <= 90.0 && m_longitude >= -180.0 && m_longitude <= 180.0;
    }

    friend constexpr bool operator==(const GeoCoordinates&, const GeoCoordinates&) = default;

private:
    double m_latitude = kUnset;
    double m_longitude = kUnset;
    double m_altitude = kUnset;
};
}  // namespace Morva::Position
