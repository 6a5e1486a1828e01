#include "Routing/Source/Routing/Common/ComputeExecutors/ComputeExecutorCar.h"

#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Common/GeometryGeneration/GeometryGeneration.h"
#include "Routing/Source/Routing/Common/JunctionGeneration/DirectionMotorized.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Overlay/OverlayLeg.h"
#include "Routing/Source/Routing/Overlay/RouteOverlays.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Geo/Geometry.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <limits>
#include <string>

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
    Car::CRoutingCar search(context.status, context.mapAccess, context.start.get(), context.target.get(),
                            context.part->GetAvoids(), context.part->GetRCSettings(), context.partialRecompute,
                            context.recomputeData, static_cast<int>(context.part->GetFromRequest().GetStartTime()),
                            trafficAvoids);
    const bool found = search.ComputeMinPath(context.path, context.searchCounter, context.arrivalTime);
    context.extendedInfo = search.GetForwardComputeRouteExtendedInfo();
    ranOutAfterClimbing = !found && search.RanOutAfterClimbing();
    return found;
}

// Why a leg is not even planned over the overlay: a recompute that rejoins the old route, or the search's
// debugging records, which only the search over the whole graph keeps. Null when it may be.
const char* RefusalBeforeSetUp(const RouteComputeContext& context)
{
    if (context.partialRecompute)
        return "a partial recompute";
    if (context.part->GetRCSettings().m_routingSettings.GetGenerateExtInfoFlag())
        return "the search's debugging records";
    return nullptr;
}

// Puts the settings' graph levels back as the caller had them.
class LevelsKept
{
public:
    LevelsKept(Routing::CRouteComputeSettings& settings, Routing::CRouteComputeSettings::EGraphLevels levels)
        : m_rSettings(settings), m_eLevels(settings.m_eGraphLevels)
    {
        settings.m_eGraphLevels = levels;
    }
    ~LevelsKept() { m_rSettings.m_eGraphLevels = m_eLevels; }
    LevelsKept(const LevelsKept&) = delete;
    LevelsKept& operator=(const LevelsKept&) = delete;

private:
    Routing::CRouteComputeSettings& m_rSettings;
    const Routing::CRouteComputeSettings::EGraphLevels m_eLevels;
};
}  // namespace

ComputeExecutorCar::EOverlayLeg ComputeExecutorCar::SearchOverOverlay(RouteComputeContext& context)
{
    if (!m_pOverlays)
        return EOverlayLeg::ToSearch;
    std::string refusal;
    if (const char* before = RefusalBeforeSetUp(context))
        refusal = before;
    try
    {
        // The overlay holds level 0: the search kept to its way climbs no level.
        Routing::CRouteComputeSettings& settings = context.part->GetRCSettings();
        const LevelsKept levels(settings, Routing::CRouteComputeSettings::EGraphLevels::Level0);
        if (refusal.empty())
        {
            Car::CRoutingCar search(context.status, context.mapAccess, context.start.get(), context.target.get(),
                                    context.part->GetAvoids(), settings, false, context.recomputeData,
                                    static_cast<int>(context.part->GetFromRequest().GetStartTime()), m_trafficAvoids,
                                    Car::CRoutingCar::EGraph::PlannedWay);
            const std::shared_ptr<const Overlay::OverlayMetric> metric =
                m_pOverlays->MetricFor(context.mapAccess, search);
            if (!metric)
                refusal = "no overlay in the maps";
            else
            {
                const Overlay::OverlayLeg leg = Overlay::RouteOverOverlay(search, *metric, context.path,
                                                                          context.searchCounter, context.arrivalTime);
                if (leg.routed)
                {
                    MORVA_LOG(Info) << "Routing: leg routed over the overlay";
                    return EOverlayLeg::Routed;
                }
                refusal = leg.fallbackReason;
            }
        }
    }
    catch (...)
    {
        refusal = "the overlay failed: " + Library::ErrorText(std::current_exception());
    }
    context.path.clear();
    // A stop asked for (a cancel), or a map that failed to read, ends the computation.
    if (context.status.IsComputeStoped())
        return EOverlayLeg::Stopped;
    MORVA_LOG(Info) << "Routing: leg searched over the whole graph: " << refusal;
    context.status.ResetError();
    return EOverlayLeg::ToSearch;
}

bool ComputeExecutorCar::ComputeExecutor(RouteComputeContext& context)
{
    switch (SearchOverOverlay(context))
    {
    case EOverlayLeg::Routed:
        return true;
    case EOverlayLeg::Stopped:
        return false;
    case EOverlayLeg::ToSearch:
        break;
    }
    bool ranOutAfterClimbing = false;
    if (SearchLeg(context, m_trafficAvoids, ranOutAfterClimbing))
        return true;
    if (!ranOutAfterClimbing)
        return false;
    // The coarse levels lost the way (a drive that leaves the target behind on local roads far from it): level 0
    // holds every road, so only its search may answer "no route".
    Routing::CRouteComputeSettings& settings = context.part->GetRCSettings();
    context.status.ResetError();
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
    if (settings.m_nRecomputeCounter > kPartialRecomputeLimit)
    {
        return false;
    }
    const Routing::CComputeRequest& from = start->GetCtrlPtProfile();
    uint32_t nearest = std::numeric_limits<uint32_t>::max();
    for (const auto& [road, data] : recomputeData)
    {
        const double metres = Library::Geometry::HaversineDistance(from.GetNAPPosition(), data.m_position);
        nearest = std::min(nearest, static_cast<uint32_t>(metres));
    }
    if (nearest > limit)
    {
        return false;
    }
    return Library::Geometry::HaversineDistance(from.GetReferencePosition(),
                                                target->GetCtrlPtProfile().GetReferencePosition()) >=
           kPartialRecomputeMinimumSpan;
}
}  // namespace RouteCompute
