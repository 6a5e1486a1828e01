#pragma once

#include "Position/Source/PathBrowse/Trajectory/IAppender.h"

#include <memory>
#include <vector>

namespace MapReader
{
class IRoadSimple;
}  // namespace MapReader

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Position
{
// The matched roads of a route computed offline, one record per route element in route order, given the road of
// every element (roads[i] for the i-th element over all parts). Distances from the start run on across parts.
//
// The first element of a part may start inside its road (the route's start, a waypoint) and the last may end
// inside it; all between run over whole roads. A part of one element may be cut at both ends: its place on the
// road is measured. A record's length is the element's, but never negative nor longer than its road, so that
// entryOffset + length + exitOffset is the road's length with no offset negative. The direction comes from the
// element's ends where one is an end of the road, else from where its ends lie along the road.
//
// Throws std::runtime_error "Offline route road can't be read" for a missing road, std::invalid_argument when
// the counts of roads and elements differ.
IAppender::Batch MatchOfflineRoute(const Routing::IRoute& route,
                                   const std::vector<std::shared_ptr<MapReader::IRoadSimple>>& roads);
}  // namespace Position
