/*
 * Searches a car leg in up to three steps and decides when a car recompute may be partial.
 * ComputeExecutor first offers the leg to the overlay, then searches the whole graph with the
 * part's own settings, and last repeats that search on level 0 if the first ran out after
 * climbing. Results go into the shared RouteComputeContext, from which the base class builds the
 * elements. Geometry and junctions are passed on to the motorized generators.
 */
#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorCar.h"

#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Common/ComputeExecutors/OverlayLegSearch.h"
#include "Routing/Source/Routing/Common/GeometryGeneration/GeometryGeneration.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/DirectionMotorized.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace RouteCompute
{
void ComputeExecutorCar::GenerateGeometry(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                          Routing::CTrackWPPartInterface* part, RoadCache& roads)
{
    MotorizedGeometry::ComputeGeometry(mapAccess, status, part, roads);
}

void ComputeExecutorCar::GenerateDirections(MapReaderServiceProvider& mapAccess, Routing::CComputeStatus& status,
                                            Routing::CTrackWPPartInterface* part, RoadCache& roads, size_t partIndex,
                                            bool keepExisting)
{
    DirectionMotorized::GenerateJunctionInfoList(mapAccess, status, part, roads, partIndex, keepExisting);
}

namespace
{
// One car search of the context's leg; ranOutAfterClimbing tells a failure that level 0 alone may mend.
bool SearchLeg(RouteComputeContext& context, const TrafficAvoidSource& trafficAvoids, bool& ranOutAfterClimbing)
{
    // The search works on the part's own avoids and settings, so a change ComputeExecutor makes to
    // those settings takes effect in the next call.
    Car::CRoutingCar search(context.status, context.mapAccess, context.start.get(), context.target.get(),
                            context.part->GetAvoids(), context.part->GetRCSettings(), context.partialRecompute,
                            context.recomputeData, static_cast<int>(context.part->GetFromRequest().GetStartTime()),
                            trafficAvoids);
    const bool found = search.ComputeMinPath(context.path, context.searchCounter, context.arrivalTime);
    context.extendedInfo = search.GetForwardComputeRouteExtendedInfo();
    // A search that found a path leaves this false, so the flag by itself is enough to justify a
    // second attempt.
    ranOutAfterClimbing = !found && search.RanOutAfterClimbing();
    return found;
}

}  // namespace

bool ComputeExecutorCar::ComputeExecutor(RouteComputeContext& context)
{
    // Builds a search for LegOverOverlay with the settings and graph it is given, and never as a
    // partial recompute. It captures by reference, so it must not be used after this call returns.
    const auto planned = [&](Routing::CRouteComputeSettings& settings, RouteComputeBase::EGraph graph)
    {
        return std::make_unique<Car::CRoutingCar>(
            context.status, context.mapAccess, context.start.get(), context.target.get(), context.part->GetAvoids(),
            settings, false, context.recomputeData, static_cast<int>(context.part->GetFromRequest().GetStartTime()),
            m_trafficAvoids, graph);
    };
    // An engaged optional is final even when it holds false; only an empty one lets the leg go on
    // to the whole graph.
    if (const std::optional<bool> answer = LegOverOverlay(context, m_pOverlays.get(), planned))
        return *answer;
    bool ranOutAfterClimbing = false;
    if (SearchLeg(context, m_trafficAvoids, ranOutAfterClimbing))
        return true;
    if (!ranOutAfterClimbing)
        return false;
    // The coarse levels lost the way (a drive that leaves the target behind on local roads far from it): level 0
    // holds every road, so only its search may answer "no route".
    Routing::CRouteComputeSettings& settings = context.part->GetRCSettings();
    // The error of the first attempt is cleared, so that it does not stay in the status when the
    // second one succeeds.
    context.status.ResetError();
    // The settings are held by reference and belong to the part, so the level is saved here and
    // put back whether or not the second search finds a path.
    const Routing::CRouteComputeSettings::EGraphLevels levels = settings.m_eGraphLevels;
    settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Level0;
    const bool found = SearchLeg(context, m_trafficAvoids, ranOutAfterClimbing);
    settings.m_eGraphLevels = levels;  // as the caller had it
    return found;
}

bool ComputeExecutorCar::ShouldLaunchPartialRecompute(const PartPtr& part, const WaypointPtr& start,
                                                      const WaypointPtr& target, const RecomputeRoute& recomputeData)
{
    const Routing::CRouteComputeSettings& settings = part->GetRCSettings();
    const uint32_t configured = settings.m_routingSettings.m_nRecomputeDistance;
    const uint32_t limit = configured != 0 ? configured : kDefaultRecomputeDistance;
    // The comparison is strict: a counter of 2 may still be partial, 3 is refused.
    if (settings.m_nRecomputeCounter > kPartialRecomputeLimit)
    {
        return false;
    }
    const Routing::CComputeRequest& from = start->GetCtrlPtProfile();
    // Without recompute data this stays at the maximum, which exceeds every limit but that same
    // maximum, and the partial recompute is refused.
    uint32_t nearest = std::numeric_limits<uint32_t>::max();
    for (const auto& [road, data] : recomputeData)
    {
        const double metres = Library::Geometry::HaversineDistance(from.GetNAPPosition(), data.m_position);
        // The cast cuts off fractions, so 10000.9 metres counts as 10000 and still meets the
        // default limit.
        nearest = std::min(nearest, static_cast<uint32_t>(metres));
    }
    if (nearest > limit)
    {
        return false;
    }
    // The span is measured in a straight line between the waypoints, not along the road, and
    // exactly 100000 metres is enough.
    return Library::Geometry::HaversineDistance(from.GetReferencePosition(),
                                                target->GetCtrlPtProfile().GetReferencePosition()) >=
           kPartialRecomputeMinimumSpan;
}
}  // namespace RouteCompute
