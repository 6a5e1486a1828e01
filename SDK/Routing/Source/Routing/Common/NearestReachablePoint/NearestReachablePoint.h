#pragma once

#include <vector>

namespace Routing
{
class CComputeRequest;
class CRoutingSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;

// Moves the waypoints a vehicle cannot leave or reach to the nearest accessible point (NAP) of the road graph,
// before a route is built from them: by the NAP road of the request, or by artificial requests that walk the
// stretch between the NAP and the waypoint. Which requests are examined and how is said by the settings.
//
//   const auto requests = RouteCompute::NearestReachablePoint::AddArtificialReachableWaypoints(provider, asked,
//                                                                                           settings);
namespace NearestReachablePoint
{
// The requests to build the route from; the caller's list is not changed. Pedestrian settings and settings with
// NAP switched off give the list back as it is. Throws std::logic_error for fewer than two requests.
std::vector<Routing::CComputeRequest>
AddArtificialReachableWaypoints(MapReaderServiceProvider& provider,
                                const std::vector<Routing::CComputeRequest>& requests,
                                const Routing::CRoutingSettings& settings);
}  // namespace NearestReachablePoint
}  // namespace RouteCompute
