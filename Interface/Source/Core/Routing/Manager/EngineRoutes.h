#pragma once

// The public forms of the engine's routes, for the public classes that receive them from the engine: on the engine
// thread, or holding the only reference to the engine route.
//
//   const Morva::Router::RoutePtr route = Morva::Router::PublicRoute(engineRoute);   // null for null

#include "Core/Routing/Route.h"
#include "Core/Routing/Waypoint.h"

#include <memory>

namespace Routing
{
class CComputeRequest;
class IRoute;
}  // namespace Routing

namespace Morva::Router
{
// With its waypoints, maneuvers and the mode it was computed with; null for null.
RoutePtr PublicRoute(const std::shared_ptr<Routing::IRoute>& route);
// The waypoint a route part starts or ends at: where it was asked for, snapped to the road and at the nearest
// accessible point, with its name.
std::shared_ptr<Waypoint> PublicWaypoint(const Routing::CComputeRequest& request, EWaypointType type,
                                         EWaypointStatus status);
}  // namespace Morva::Router
