#pragma once

// A position of the public interface with how well it is known and how it moves: speed in kilometres per hour,
// course in degrees, accuracies in metres (0 when unknown).
//
//   Morva::Position::GeoPosition fix({43.7384, 7.4246}, /*speed=*/36.0, /*course=*/90.0);
//   fix.longitudeAccuracy = 5.0;

#include "Core/Position/GeoCoordinates.h"

namespace Morva::Position
{
struct GeoPosition
{
    GeoPosition(const GeoCoordinates& where, double speedKmh, double courseDegrees)
        : coordinates(where), speed(speedKmh), course(courseDegrees)
    {
    }

    bool IsValid() const { return coordinates.IsValidGeo(); }

    GeoCoordinates coordinates;
    double latitudeAccuracy = 0.0;
    double longitudeAccuracy = 0.0;
    double altitudeAccuracy = 0.0;
    double speed = 0.0;
    double course = 0.0;
};
}  // namespace Morva::Position
