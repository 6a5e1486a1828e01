#pragma once

// Geographic values of the public interface in degrees, and their conversions to the engine's integer positions
// (degrees x 100000). An unset component holds the lowest finite double, so a default position is invalid.
//
//   const Morva::Position::GeoCoordinates casino(43.73945, 7.42783);
//   Library::LONGPOSITION position;
//   Morva::Position::GeoCoordinatesFactory::LONGPOSITIONFromGeo(position, casino);   // (742783, 4373945)

#include "Library/Source/Geo/LongPosition.h"

#include <limits>

namespace Morva::Position
{
struct GeoCoordinates
{
    static constexpr double kUnset = std::numeric_limits<double>::lowest();

    GeoCoordinates() = default;
    GeoCoordinates(double latitudeDegrees, double longitudeDegrees, double altitudeMetres = kUnset)
        : latitude(latitudeDegrees), longitude(longitudeDegrees), altitude(altitudeMetres)
    {
    }

    // Latitude within -90..90 and longitude within -180..180.
    bool IsValidGeo() const;
    bool operator==(const GeoCoordinates&) const = default;

    double latitude = kUnset;
    double longitude = kUnset;
    double altitude = kUnset;
};

// Four corners: a, (a's latitude, b's longitude), (b's latitude, a's longitude), b; a is the north-west corner when
// made from an engine rectangle.
struct GeoBoundingBox
{
    GeoBoundingBox() = default;
    GeoBoundingBox(const GeoCoordinates& a, const GeoCoordinates& b);

    bool operator==(const GeoBoundingBox&) const = default;

    GeoCoordinates corners[4];
};

class GeoCoordinatesFactory
{
public:
    GeoCoordinatesFactory() = delete;
    // Degrees x 100000 rounded to the nearest unit; the invalid position for invalid coordinates.
    static void LONGPOSITIONFromGeo(Library::LONGPOSITION& out, const GeoCoordinates& coordinates);
    // Degrees = value / 100000; invalid coordinates for an invalid position.
    static void GetFromLONGPOSITION(GeoCoordinates& out, const Library::LONGPOSITION& position);
};
}  // namespace Morva::Position
