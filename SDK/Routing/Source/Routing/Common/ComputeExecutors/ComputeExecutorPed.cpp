#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorPed.h"

#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"

namespace RouteCompute
{
bool ComputeExecutorPed::ComputeExecutor(RouteComputeContext& context)
{
    Pedestrian::CRoutingPedestrian search(context.status, context.mapAccess, context.start.get(), context.target.get(),
                                          context.part->GetAvoids(), context.part->GetRCSettings(), m_trafficAvoids);
    const bool found = search.ComputeMinPath(context.path, context.searchCounter, context.arrivalTime);
    context.extendedInfo = search.GetForwardComputeRouteExtendedInfo();
    return found;
}

bool ComputeExecutorPed::ShouldLaunchPartialRecompute(const PartPtr&, const WaypointPtr&, const WaypointPtr&,
                                                      const RecomputeRoute&)
{
    return false;
}
}  // namespace RouteCompute
