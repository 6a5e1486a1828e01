#pragma once

#include "Core/Routing/Manager/Internal/RouteManagerImp.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace Morva::Router
{
// The jobs between their start step and their hand-over to the routing module; on the engine thread only.
using PendingJobs = std::shared_ptr<std::unordered_set<Routing::IRouteID*>>;

// One compute job of the route manager on its way to the routing module.
struct ComputeJob
{
    Routing::ISDKRouting& routing;
    RouteManagerImp::EngineId id;
    Routing::CRoutingSettings settings;
    bool routeInfo;
    PendingJobs pending;
};

// On the engine thread, with the job's requests bound to roads: offline at once without an online routing service;
// else as the service decides, when it has decided.
void CalculateByRouteSettings(const ComputeJob& job, const std::vector<Routing::CComputeRequest>& requests);
}  // namespace Morva::Router
