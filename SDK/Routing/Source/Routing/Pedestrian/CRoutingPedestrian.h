#pragma once

#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

namespace RouteCompute::Pedestrian
{
// The walking search: one queue, the shortest unit, six cost functions that keep a walker off roads made for
// traffic, and either end of the start and target roads. One-way roads do not bind it, and only an exact target
// is searched for.
//
//   RouteCompute::Pedestrian::CRoutingPedestrian search(status, provider, from.get(), to.get(), avoids, settings,
//                                                       trafficAvoids);
//   search.ComputeMinPath(path, visited, arrival);
class CRoutingPedestrian final : public RouteComputeBase
{
public:
    // Departs now. A set-up that cannot read its maps is recorded in the status, and the search then does not run.
    CRoutingPedestrian(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                       const Track::CWaypoint* from, Track::CWaypoint* to, Routing::CAvoids& avoids,
                       Routing::CRouteComputeSettings& settings, const TrafficAvoidSource& trafficAvoids,
                       EGraph graph = EGraph::Whole);

private:
    void MakeWalkingCollaborators(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                                  Track::CWaypoint* to, Routing::CAvoids& avoids,
                                  Routing::CRouteComputeSettings& settings, EGraph graph);
};
}  // namespace RouteCompute::Pedestrian
