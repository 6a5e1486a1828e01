/*
 * Searches a walker's leg over the overlay or, when that gives no answer, once over the whole
 * graph with the part's own settings. Either way the outcome lands in the RouteComputeContext that
 * the base class reads. Geometry and junctions are passed on to the pedestrian generators.
 */
#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorPed.h"

#include "Routing/Source/Routing/Common/ComputeExecutors/OverlayLegSearch.h"
#include "Routing/Source/Routing/Common/GeometryGeneration/GeometryGeneration.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/DirectionPedestrian.h"
#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

#include <memory>
#include <optional>

namespace RouteCompute
{
void ComputeExecutorPed::GenerateGeometry(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                          Routing::CTrackWPPartInterface* part, RoadCache& roads)
{
    PedestrianGeometry::ComputeGeometry(mapAccess, status, part, roads);
}

void ComputeExecutorPed::GenerateDirections(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                            Routing::CTrackWPPartInterface* part, RoadCache& roads, size_t partIndex,
                                            bool keepExisting)
{
    DirectionPedestrian::GenerateJunctionInfoList(mapAccess, status, part, roads, partIndex, keepExisting);
}

bool ComputeExecutorPed::ComputeExecutor(RouteComputeContext& context)
{
    // Builds the pedestrian search for whichever settings and graph LegOverOverlay asks for. The
    // captures are references into this call, so the lambda must not outlive it.
    const auto planned = [&](Routing::CRouteComputeSettings& settings, RouteComputeBase::EGraph graph)
    {
        return std::make_unique<Pedestrian::CRoutingPedestrian>(context.status, context.mapAccess,
                                                                context.start.get(), context.target.get(),
                                                                context.part->GetAvoids(), settings, m_trafficAvoids,
                                                                graph);
    };
    // A held false is a final "no route" and is returned as such; only an empty optional leads to
    // the search below.
    if (const std::optional<bool> answer = LegOverOverlay(context, m_pOverlays.get(), planned))
        return *answer;
    Pedestrian::CRoutingPedestrian search(context.status, context.mapAccess, context.start.get(), context.target.get(),
                                          context.part->GetAvoids(), context.part->GetRCSettings(), m_trafficAvoids);
    // Path, counter and arrival time are written straight into the context; the extended info has
    // to be fetched before the local search object is destroyed.
    const bool found = search.ComputeMinPath(context.path, context.searchCounter, context.arrivalTime);
    context.extendedInfo = search.GetForwardComputeRouteExtendedInfo();
    return found;
}

// Refusing here makes Execute clear its partial flag and record PartialRefused, so SetupRecompute
// joins no old elements and the walker's route is searched anew.
bool ComputeExecutorPed::ShouldLaunchPartialRecompute(const PartPtr&, const WaypointPtr&, const WaypointPtr&,
                                                      const RecomputeRoute&)
{
    return false;
}
}  // namespace RouteCompute
