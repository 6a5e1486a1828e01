#pragma once

#include "MorvaHost/RouteArguments.h"

#include <memory>

namespace Routing
{
class IRoute;
}  // namespace Routing

namespace MorvaHost
{
class RoutingSession;

// The route between the arguments' ends, computed through the routing module of the session: both ends found by
// text and printed ("from: ...", "to: ..."), then the computation's progress ("computing: N%"). Throws
// std::runtime_error with the reason when no map is loaded, an end is not found or lies on no road, or the
// computation fails or gives no route within its deadline.
std::shared_ptr<Routing::IRoute> ComputeRouteBetween(RoutingSession& session, const RouteArguments& arguments);
}  // namespace MorvaHost
