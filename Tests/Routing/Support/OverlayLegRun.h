#pragma once

#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/OverlayLeg.h"
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"
#include "Routing/Source/Routing/Track/Avoids/CAvoids.h"
#include "Routing/Source/Routing/Track/ComputeStatus/CComputeStatus.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "MapReader/Source/MapReader/Graph/GraphElement.h"

#include <cstdint>
#include <list>
#include <memory>
#include <utility>

namespace RoutingTest
{
// A leg tried over the routing overlay, as the executors try it.
struct OverlayLegRun
{
    std::shared_ptr<const RouteCompute::Overlay::OverlayMetric> metric;  // null: no overlay in the maps for the leg
    RouteCompute::Overlay::OverlayLeg leg;
    Routing::CComputeStatus::EResult result = Routing::CComputeStatus::csESuccess;
    uint32_t expanded = 0;  // entries the first search took off its front
    uint32_t visited = 0;
    int32_t arrival = 0;
};

// The leg between the requests over the overlays: its search set up over level 0 alone and kept to a planned way,
// the metric it asks for and the overlay's route into path. make(status, settings, start, target, graph) sets up
// the vehicle's search over the graph given.
//
//   const OverlayLegRun run = RunOverOverlay(provider, overlays, settings, from, to, makeCar, path);
template <class MakeSearch>
OverlayLegRun RunOverOverlay(RouteCompute::MapReaderServiceProvider& provider,
                             RouteCompute::Overlay::RouteOverlays& overlays, Routing::CRouteComputeSettings settings,
                             const Routing::CComputeRequest& from, const Routing::CComputeRequest& to,
                             const MakeSearch& make, std::list<CGraphElement>& path)
{
    settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Level0;
    Routing::CComputeStatus status(nullptr, {});
    const auto start = RouteCompute::Track::CWaypoint::Create(provider, from, settings);
    const auto target = RouteCompute::Track::CWaypoint::Create(provider, to, settings);
    const auto planned = [&](RouteCompute::RouteComputeBase::EGraph graph)
    {
        status.ResetError();
        return std::unique_ptr<RouteCompute::RouteComputeBase>(
            make(status, settings, start.get(), target.get(), graph));
    };
    const std::unique_ptr<RouteCompute::RouteComputeBase> search =
        planned(RouteCompute::RouteComputeBase::EGraph::PlannedWay);
    OverlayLegRun run;
    run.metric = overlays.MetricFor(provider, *search);
    if (!run.metric)
        return run;
    run.leg = RouteCompute::Overlay::RouteOverOverlay(*search, planned, *run.metric, path, run.visited, run.arrival);
    run.result = status.GetLastError();
    run.expanded = search->ExpandedEntries();
    return run;
}

// What sets up the car's search of a leg for RunOverOverlay, as the car's executor does, departing at startTime; the
// provider and avoids outlive it.
inline auto MakeCarSearch(RouteCompute::MapReaderServiceProvider& provider, Routing::CAvoids& avoids, int startTime,
                          RouteCompute::TrafficAvoidSource traffic)
{
    return [&provider, &avoids, startTime, traffic = std::move(traffic)](
               Routing::CComputeStatus& status, Routing::CRouteComputeSettings& settings,
               const RouteCompute::Track::CWaypoint* start, RouteCompute::Track::CWaypoint* target,
               RouteCompute::RouteComputeBase::EGraph graph)
    {
        return std::make_unique<RouteCompute::Car::CRoutingCar>(status, provider, start, target, avoids, settings,
                                                                false, RouteCompute::RecomputeRoute(), startTime,
                                                                traffic, graph);
    };
}
}  // namespace RoutingTest
