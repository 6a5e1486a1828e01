#pragma once

#include "Routing/Source/Routing/Common/ComputeExecutors/IComputeExecutor.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/Settings/RoutingEnums.h"

#include <memory>

namespace RouteCompute
{
namespace Overlay
{
class RouteOverlays;
}  // namespace Overlay

// The executor of a route part, by the vehicle of its start request: offline routes know only cars and walkers.
class ExecutorFactory
{
public:
    // A new executor on every call, whose searches take their traffic avoids from trafficAvoids and run over the
    // routing overlays when given and they can; null, logged, for any vehicle but CarBasic and Pedestrian.
    static IComputeExecutor::Ptr GetExecutor(Routing::ERouteVehicle vehicle, const TrafficAvoidSource& trafficAvoids,
                                             std::shared_ptr<Overlay::RouteOverlays> overlays = nullptr);
};
}  // namespace RouteCompute
