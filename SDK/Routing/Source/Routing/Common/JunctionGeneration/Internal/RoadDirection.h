#pragma once

#include "Library/Source/Geo/LongPosition.h"

#include <optional>
#include <vector>

namespace RouteCompute
{
// How far along a road its direction at a junction is taken, in metres.
inline constexpr double kRoadDirectionReach = 20.0;

// Where a road heads from the junction at one of its ends: the point kRoadDirectionReach along its shape from that
// end (its far end when it is shorter), so that a node a metre or two from the junction does not decide the turn.
// None when neither end of the shape lies at the junction.
std::optional<Library::LONGPOSITION> RoadDirectionPoint(const std::vector<Library::LONGPOSITION>& shape,
                                                        const Library::LONGPOSITION& junction);

// Where the route itself comes from and goes to at a junction: its points kRoadDirectionReach back along it and on
// along it, over as many of its elements as that takes. The incoming and the outgoing road are measured by them, so
// that a road shorter than the reach is measured by the road the route goes on along.
struct RouteReach
{
    Library::LONGPOSITION before;
    Library::LONGPOSITION after;
};

// The point metres along the polyline from its first point, its last point when it is shorter.
Library::LONGPOSITION PointAlong(const std::vector<Library::LONGPOSITION>& points, double metres);
}  // namespace RouteCompute
