#include "Routing/Source/Routing/Car/CRoutingCar.h"

#include "Routing/Source/Routing/Car/TruckRoadFilter.h"

#include "Routing/Source/Routing/Common/Adjacency/AdjacentElementFilterManager.h"
#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionAttributePenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionAvoidedElement.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBadShortcutMitigation.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBasicPenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionCarheuristic.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionClosedRoad.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionDeviseFinalCostAndPriority.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionFerry.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionJunctions.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionProhibitedManoeuvre.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionTrafficAvoids.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionTurnPenalty.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionUTurn.h"
#include "Routing/Source/Routing/Common/Costs/ElementCostManager.h"
#include "Routing/Source/Routing/Common/Costs/VehicleAttributePenalizers.h"
#include "Routing/Source/Routing/Common/InverseScouting/InverseScouting.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Restrictions/SearchRestrictions.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace RouteCompute::Car
{
namespace
{
// The closed-road factor weighs the road itself, ahead of the junction and the turn into it: priced thirty times
// over, a turn onto a road closed to through traffic sent routes round a block to enter it straight.
using CarCostManager = ElementCostManager<
    CostFunctionBasicPenalization, CostFunctionBadShortcutMitigationAvoids, CostFunctionBadShortcutMitigationRC4,
    CostFunctionFerry, CostFunctionAvoidedElement, CostFunctionAttributePenalization, CostFunctionClosedRoad,
    CostFunctionJunctions, CostFunctionTurnPenalty, CostFunctionCarheuristic, CostFunctionUTurn,
    CostFunctionProhibitedManoeuvre, CostFunctionTrafficAvoids, CostFunctionDeviseFinalCostAndPriority>;
}  // namespace

CRoutingCar::CRoutingCar(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                         const Track::CWaypoint* from, Track::CWaypoint* to, Routing::CAvoids& avoids,
                         Routing::CRouteComputeSettings& settings, bool partialRecompute,
                         const RecomputeRoute& oldRoute, int startTime, const TrafficAvoidSource& trafficAvoids)
    : RouteComputeBase(status, provider, from, to, avoids, settings, /*acceptInexactTarget=*/true,
                       /*ignoreDirection=*/false, /*bothRoadEnds=*/false, startTime, trafficAvoids)
{
    m_pFront = PriorityFrontFactory::CreatePriorityFront(m_fronts, PriorityFrontFactory::WatchingTarget,
                                                         to->GetCtrlPtProfile().GetReferencePosition(),
                                                         settings.m_routingSettings);
    // Without its endpoints the search does not run; its collaborators would be made around nothing.
    if (!m_bInitialized)
    {
        return;
    }
    MakeCollaborators(
        [&] { MakeCarCollaborators(status, provider, to, avoids, settings, partialRecompute, oldRoute); });
}

void CRoutingCar::MakeCarCollaborators(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                                       Track::CWaypoint* to, Routing::CAvoids& avoids,
                                       Routing::CRouteComputeSettings& settings, bool partialRecompute,
                                       const RecomputeRoute& oldRoute)
{
    if (partialRecompute)
    {
        m_pRestrictionManager = std::make_unique<RecomputeRestrictionManager>(
            RecomputeFirstArrival(provider, to, settings.m_routingSettings),
            TechnicalComputeRestrictions(status, m_pFront),
            RecomputeTargetReached(m_nVisitedVertices, m_logicBundle, oldRoute));
    }
    else
    {
        m_pRestrictionManager = std::make_unique<CarRestrictionManager>(
            CarTargetReached(provider, to, settings.m_routingSettings), TechnicalComputeRestrictions(status, m_pFront));
    }

    const auto& targetRoad = to->GetCtrlPtProfile().GetNAPRoad();
    const bool targetInIpmBlock = targetRoad->GetAttribute().GetAttribute(MapReader::IPMblock) != 0;
    const bool startInIpmBlock = m_logicBundle.m_fromInfo.m_attributes.GetAttribute(MapReader::IPMblock) != 0;
    // The backward search, the walk around the target and the forward search meet many of the same junctions.
    std::shared_ptr<SearchJunctions> junctions = provider.Junctions();
    InverseScouting scouting(provider, m_nVisitedVertices, settings, avoids, m_logicBundle, targetInIpmBlock,
                             junctions.get());
    LoadAdjacentElements loader(std::move(junctions), &m_nVisitedVertices, m_logicBundle, &avoids,
                                Routing::CRouteComputeSettings(settings.m_routingSettings), settings.m_bIgnoreOneWays);
    m_pFilterManager = CreateAdjacentElementFilters(std::move(scouting), std::move(loader),
                                                    TruckRoadFilter(provider, settings.m_routingSettings));

    const uint32_t scale = m_logicBundle.m_nCostScale;
    m_pCostManager = std::make_unique<CarCostManager>(
        FundamentalCostTypeFactory::CreateForComputeType(settings.m_routingSettings.m_eRouteComputeType),
        CostFunctionBasicPenalization(0, /*fixedSpeed=*/false, provider.GetMapServices()),
        CostFunctionBadShortcutMitigationAvoids(avoids), CostFunctionBadShortcutMitigationRC4(provider),
        CostFunctionFerry(provider, scale), CostFunctionAvoidedElement(avoids),
        CostFunctionAttributePenalization(CarAttributePenalizers(), {.target = targetInIpmBlock, .start = startInIpmBlock}),
        CostFunctionClosedRoad(30.0, 1.0),
        CostFunctionJunctions(scale), CostFunctionTurnPenalty(provider),
        CostFunctionCarheuristic(avoids, &m_dClosestDistance, &m_nVisitedVertices),
        CostFunctionUTurn(scale, CostFunctionUTurn::GetDefaultPenalizationMatrix()), CostFunctionProhibitedManoeuvre(),
        CostFunctionTrafficAvoids(avoids), CostFunctionDeviseFinalCostAndPriority());
}
}  // namespace RouteCompute::Car
