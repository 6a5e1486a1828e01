#pragma once

#include "Routing/Source/Routing/Common/Restrictions/RecomputeData.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"

namespace RouteCompute::Car
{
// The car search, for trucks too: a multi-queue front between the two reference positions, a backward search from
// the target that the forward search meets, the truck rules' bans for a vehicle they bind, the car's fourteen cost
// functions over the unit of its compute type, and a search that runs on for a while after the first arrival to
// find a better one; a partial recompute stops where the new path has rejoined the old route. An inexact target
// counts as reached anywhere in its box.
//
//   RouteCompute::Car::CRoutingCar search(status, provider, from.get(), to.get(), avoids, settings,
//                                         /*partialRecompute=*/false, {}, request.GetStartTime(), trafficAvoids);
//   search.ComputeMinPath(path, visited, arrival);
class CRoutingCar final : public RouteComputeBase
{
public:
    // oldRoute is read only in a partial recompute and must outlive the search; startTime is seconds since
    // 2001-01-01 00:00 UTC. A set-up that cannot read its maps is recorded in the status, and the search then does
    // not run.
    CRoutingCar(Routing::CComputeStatus& status, MapReaderServiceProvider& provider, const Track::CWaypoint* from,
                Track::CWaypoint* to, Routing::CAvoids& avoids, Routing::CRouteComputeSettings& settings,
                bool partialRecompute, const RecomputeRoute& oldRoute, int startTime,
                const TrafficAvoidSource& trafficAvoids, EGraph graph = EGraph::Whole);

private:
    void MakeCarCollaborators(Routing::CComputeStatus& status, MapReaderServiceProvider& provider, Track::CWaypoint* to,
                              Routing::CAvoids& avoids, Routing::CRouteComputeSettings& settings, bool partialRecompute,
                              const RecomputeRoute& oldRoute, EGraph graph);
};
}  // namespace RouteCompute::Car
