#pragma once

#include "Map/Source/Map/Utils/Path/CPathPoint.h"

#include <vector>

namespace Routing
{
class CTrackWPPartInterface;
}  // namespace Routing

namespace Map
{
// The points of one part of a route between two waypoints, in driving order, each element's geometry seen from the
// element's start, the joint shared with the element before kept once and repeated positions dropped; distances
// grow by the haversine metres between points, from start (metres of the route before the part).
std::vector<CPathPoint> RoutePartPoints(const Routing::CTrackWPPartInterface& part, double start);
}  // namespace Map
