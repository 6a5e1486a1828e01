#pragma once

#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include "Library/Source/Geo/LongPosition.h"

#include <memory>
#include <vector>

namespace Routing
{
class CRoutingSettings;
class CTrackWPPartInterface;
class IRoute;
}  // namespace Routing

namespace RouteCompute
{
namespace Track
{
class CWaypoint;
}  // namespace Track

// Stateless helpers that create, copy and compare routes and route parts for the offline computation.
namespace PathUtils
{
using WaypointPtr = std::shared_ptr<Track::CWaypoint>;

// The uncomputed part between two waypoints, owned by vehicle; null without a vehicle or a valid waypoint.
std::unique_ptr<Routing::CTrackWPPartInterface> CreatePath(Routing::ERouteVehicle vehicle, bool alternative,
                                                           const WaypointPtr& from, const WaypointPtr& to,
                                                           const Routing::CRoutingSettings& settings, bool passed);
// An uncomputed part over the same waypoints with the part's compute settings and avoids.
std::unique_ptr<Routing::CTrackWPPartInterface> UncomputedPathCopy(const Routing::CTrackWPPartInterface& part);
// An uncomputed alternative of route: every part made afresh from the route's settings, keeping its avoids.
std::shared_ptr<Routing::IRoute> CreateAlternative(const std::shared_ptr<Routing::IRoute>& route);
// Metres along the points; 0 for fewer than two.
double GetPathLength(const std::vector<Library::LONGPOSITION>& points);
// Adds to target the road avoids of the n-th (from 1) longest restriction run of the source's part, or with fewer
// than two runs of its n-th shortest street. False when the part has neither.
bool CreateNthAvoidOnRoute(const std::shared_ptr<Routing::IRoute>& source, Routing::CTrackWPPartInterface& target,
                           int n, size_t partIndex);
// Whether candidate is close enough in cost to the first of routes and differs from each of them in a part.
// routes must not be empty.
bool IsInterestingAlternative(const std::vector<std::shared_ptr<Routing::IRoute>>& routes,
                              const std::shared_ptr<Routing::IRoute>& candidate);
}  // namespace PathUtils
}  // namespace RouteCompute
