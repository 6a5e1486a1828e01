#pragma once

#include "Core/Routing/Waypoint.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace Morva::Navigation
{
// The waypoints of a route being driven on its part currentPart (-1: none): the start, always reached, then the end
// of each part, the last one the end and the others via points, reached when their part lies before the current one.
// Each with its asked-for, snapped and nearest accessible positions and its name. On the engine thread.
std::vector<std::shared_ptr<Router::Waypoint>> RouteWaypoints(const Routing::IRoute& route, int32_t currentPart);
}  // namespace Morva::Navigation
