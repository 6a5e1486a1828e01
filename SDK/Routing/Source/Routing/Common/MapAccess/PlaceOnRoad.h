#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongPositionXYZ.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace MapReader
{
class IRoadSimple;
}  // namespace MapReader

namespace RouteCompute
{
// Where a position lies along a road: on the segment with the least detour through it (the earlier one on equal
// detours), at its projection onto that segment, so many metres from either end of the road.
//
//   const std::optional<PlaceOnRoad> place = PlaceAlongRoad(*road->GetGeometry(), request.GetNAPPosition());
//   if (place && place->fromFirst < place->toLast) ... nearer the first point ...
struct PlaceOnRoad
{
    size_t segment = 0;           // between points segment and segment + 1
    Library::LONGPOSITION point;  // the projection
    double fromFirst = 0.0;       // metres along the road from its first point to the projection
    double toLast = 0.0;          // metres along the road from the projection to its last point
};

// Empty for a geometry of fewer than two points or an invalid position.
std::optional<PlaceOnRoad> PlaceAlongRoad(const std::vector<Library::LONGPOSITION>& road,
                                          const Library::LONGPOSITION& position);

// The points of the road between two places on it, in the direction from the first place to the second: both
// projections and the road points between them.
std::vector<Library::LONGPOSITION> PointsBetween(const std::vector<Library::LONGPOSITION>& road,
                                                 const PlaceOnRoad& from, const PlaceOnRoad& to);

// Where a waypoint lies along its road, as a search drives it: the stretches between the waypoint and the road's
// ends. A waypoint within a metre of an end lies at that junction, whatever road meets it there.
struct RoadPlace
{
    static constexpr double kAtJunctionMetres = 1.0;

    std::optional<PlaceOnRoad> along;  // empty when the road's geometry does not place the waypoint
    Library::LONGPOSITION_XYZ first;   // the road's first and last point
    Library::LONGPOSITION_XYZ last;

    bool IsPlaced() const { return along.has_value(); }
    bool AtFirst() const { return along && along->fromFirst < kAtJunctionMetres && along->fromFirst <= along->toLast; }
    bool AtLast() const { return along && along->toLast < kAtJunctionMetres && !AtFirst(); }
    bool AtJunction() const { return AtFirst() || AtLast(); }
    // The road end the waypoint lies at; meaningful with AtJunction.
    const Library::LONGPOSITION_XYZ& Junction() const { return AtFirst() ? first : last; }
    // The waypoint itself, at height 0 (that of the road's ends when it lies at one).
    Library::LONGPOSITION_XYZ Position() const;
    // Metres along the road between the waypoint and the road end at end (its last point unless its first).
    double MetresTo(const Library::LONGPOSITION_XYZ& end) const;
};

// The place of position along road; not placed for a road without two points or an invalid position.
RoadPlace PlaceWaypoint(const MapReader::IRoadSimple& road, const Library::LONGPOSITION& position);
}  // namespace RouteCompute
