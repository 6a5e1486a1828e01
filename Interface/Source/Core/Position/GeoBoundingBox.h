#pragma once

// A geographic box of the public interface by its four corners. Made of its north-west and south-east corners, the
// other two take their latitude and altitude from the one and their longitude from the other. The box made without
// corners has four unset ones and is not valid.
//
//   const Morva::Position::GeoBoundingBox monaco({43.75, 7.40}, {43.72, 7.44});
//   monaco.bottomLeft;                                 // 43.72, 7.40
//   monaco.ContainsCoordinate({43.7384, 7.4246});      // true

#include "Core/Position/GeoCoordinates.h"

namespace Morva::Position
{
struct GeoBoundingBox
{
    GeoBoundingBox() = default;
    GeoBoundingBox(const GeoCoordinates& northWest, const GeoCoordinates& southEast)
        : topLeft(northWest), topRight(northWest.latitude, southEast.longitude, northWest.altitude),
          bottomLeft(southEast.latitude, northWest.longitude, southEast.altitude), bottomRight(southEast)
    {
    }

    bool IsValid() const
    {
        return topLeft.IsValidGeo() && topRight.IsValidGeo() && bottomLeft.IsValidGeo() && bottomRight.IsValidGeo();
    }

    // On the engine's grid of 1e-5 degree, edges inside, the longitudes of a box across the 180th meridian running
    // east over it. A box or a coordinate that is not valid meets nothing.
    bool ContainsCoordinate(const GeoCoordinates& coordinates) const;
    bool IntersectsGeoBoundingBox(const GeoBoundingBox& other) const;

    friend bool operator==(const GeoBoundingBox&, const GeoBoundingBox&) = default;

    GeoCoordinates topLeft;
    GeoCoordinates topRight;
    GeoCoordinates bottomLeft;
    GeoCoordinates bottomRight;
};
}  // namespace Morva::Position
