#pragma once

// A geographic box of the public interface by its four corners. Made of its north-west and south-east corners (or of
// its four edges), the other two take their latitude and altitude from the one and their longitude from the other.
// The box made without corners has four unset ones and is not valid. The operations work on the engine's rectangle
// of 1e-5 degree units, across the 180th meridian too; a box that is not valid, or whose north edge lies south of its
// south edge, meets nothing.
//
//   const Morva::Position::GeoBoundingBox monaco({43.75, 7.40}, {43.72, 7.44});
//   monaco.bottomLeft;                                 // 43.72, 7.40
//   monaco.ContainsCoordinate({43.7384, 7.4246});      // true
//   const Morva::Position::GeoBoundingBox harbour(/*left=*/7.42, /*top=*/43.74, /*right=*/7.43, /*bottom=*/43.73);
//   if (monaco.ContainsBoundingBox(harbour)) ... monaco.Intersection(other).IsValid() ...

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
    // Edges in degrees, in the engine rectangle's order; the altitudes unset.
    GeoBoundingBox(double left, double top, double right, double bottom)
        : GeoBoundingBox(GeoCoordinates(top, left), GeoCoordinates(bottom, right))
    {
    }

    bool IsValid() const
    {
        return topLeft.IsValidGeo() && topRight.IsValidGeo() && bottomLeft.IsValidGeo() && bottomRight.IsValidGeo();
    }

    // What both cover; not valid when they do not meet.
    GeoBoundingBox Intersection(const GeoBoundingBox& other) const;
    // The smallest box over both, the short way round; one that is not valid adds nothing.
    GeoBoundingBox Union(const GeoBoundingBox& other) const;
    // Both extents times the factor about the centre, at least one unit wide and held to the world; not valid for a
    // negative or NaN factor.
    GeoBoundingBox Scale(double factor) const;
    // Moved by the delta's latitude and longitude, longitudes wrapped and latitudes held to the poles; not valid for
    // a delta that is not a valid coordinate.
    GeoBoundingBox Offset(const GeoCoordinates& delta) const;
    bool IntersectsGeoBoundingBox(const GeoBoundingBox& other) const;
    // Edges included; to the unit, the coordinate truncated as the engine takes it.
    bool ContainsCoordinate(const GeoCoordinates& coordinates) const;
    // By the edges alone, as if neither crossed the 180th meridian.
    bool ContainsBoundingBox(const GeoBoundingBox& other) const;

    friend bool operator==(const GeoBoundingBox&, const GeoBoundingBox&) = default;

    GeoCoordinates topLeft;
    GeoCoordinates topRight;
    GeoCoordinates bottomLeft;
    GeoCoordinates bottomRight;
};
}  // namespace Morva::Position
