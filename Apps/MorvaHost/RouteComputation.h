#pragma once

#include "MorvaHost/RouteArguments.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <memory>
#include <vector>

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

// The settings every command of the host routes with: the engine's defaults (as an application gets them), on the
// offline maps, for the vehicle and type, with no alternatives.
Routing::CRoutingSettings HostRouteSettings(Routing::ERouteVehicle vehicle, Routing::ERouteComputeType type);

struct ComputedRoutes
{
    std::shared_ptr<Routing::IRoute> primary;
    std::vector<std::shared_ptr<Routing::IRoute>> alternatives;  // in the order routing found them
};
// The same, with the alternatives routing finds to it (one avoiding its longest roads and the shortest, where they
// differ from it) when asked for: the wait lasts until the last of them has ended. Throws as above.
ComputedRoutes ComputeRoutesBetween(RoutingSession& session, const RouteArguments& arguments, bool alternatives);
}  // namespace MorvaHost
