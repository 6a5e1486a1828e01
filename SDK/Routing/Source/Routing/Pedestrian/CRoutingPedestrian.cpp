#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"

#include "Routing/Source/Routing/Common/Adjacency/AdjacentElementFilterManager.h"
#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"
#include "Routing/Source/Routing/Common/Costs/AvoidedElementFactors.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionAttributePenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionAvoidedElement.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBasicPenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionClosedRoad.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionDeviseFinalCostAndPriority.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionFerry.h"
#include "Routing/Source/Routing/Common/Costs/ElementCostManager.h"
#include "Routing/Source/Routing/Common/Costs/VehicleAttributePenalizers.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Restrictions/SearchRestrictions.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "PAL/System/CLowTime.h"

namespace RouteCompute::Pedestrian
{
namespace
{
constexpr uint8_t kWalkingSpeed = 5;  // km/h
// Unpaved roads are avoided for the wheels (the settings' default avoids them): footpaths are often unpaved, and a
// walker already prices paved ways a tenth dearer. Held to the default, a walk went round gravel paths at twice
// their length.
constexpr uint8_t kWalkersLeaveAside = AvoidedUnpaved;

using PedestrianCostManager = ElementCostManager<CostFunctionBasicPenalization, CostFunctionFerry,
                                                 CostFunctionAvoidedElement, CostFunctionAttributePenalization,
                                                 CostFunctionClosedRoad, CostFunctionDeviseFinalCostAndPriority>;
}  // namespace

CRoutingPedestrian::CRoutingPedestrian(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                                       const Track::CWaypoint* from, Track::CWaypoint* to, Routing::CAvoids& avoids,
                                       Routing::CRouteComputeSettings& settings,
                                       const TrafficAvoidSource& trafficAvoids)
    : RouteComputeBase(status, provider, from, to, avoids, settings, /*acceptInexactTarget=*/false,
                       /*ignoreDirection=*/true, /*bothRoadEnds=*/true,
                       static_cast<int>(CLowTime::TimeGetCurrentTime()), trafficAvoids)
{
    m_pFront = PriorityFrontFactory::CreatePriorityFront(m_fronts, PriorityFrontFactory::Plain,
                                                         to->GetCtrlPtProfile().GetReferencePosition(),
                                                         settings.m_routingSettings);
    // Without its endpoints the search does not run; its collaborators would be made around nothing.
    if (!m_bInitialized)
    {
        return;
    }
    // A map the set-up cannot read leaves the search without collaborators and the status with the reason.
    MakeCollaborators([&] { MakeWalkingCollaborators(status, provider, to, avoids, settings); });
}

void CRoutingPedestrian::MakeWalkingCollaborators(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                                                  Track::CWaypoint* to, Routing::CAvoids& avoids,
                                                  Routing::CRouteComputeSettings& settings)
{
    m_pRestrictionManager = std::make_unique<PedestrianRestrictionManager>(
        PedestrianTargetReached(provider, to, settings.m_routingSettings),
        TechnicalComputeRestrictions(status, m_pFront));
    m_pFilterManager = CreateAdjacentElementFilters(
        LoadAdjacentElements(&m_nVisitedVertices, provider, m_logicBundle, &avoids,
                             Routing::CRouteComputeSettings(settings.m_routingSettings), settings.m_bIgnoreOneWays));
    const uint32_t scale = m_logicBundle.m_nCostScale;
    m_pCostManager = std::make_unique<PedestrianCostManager>(
        FundamentalCostTypeFactory::CreateFundamentalType(FundamentalCostTypeFactory::Shortest),
        CostFunctionBasicPenalization(kWalkingSpeed, /*fixedSpeed=*/true, provider.GetMapServices()),
        CostFunctionFerry(provider, scale), CostFunctionAvoidedElement(avoids, kWalkersLeaveAside),
        CostFunctionAttributePenalization(PedestrianAttributePenalizers(), {}),
        CostFunctionClosedRoad(1.0, 1.5), CostFunctionDeviseFinalCostAndPriority());
}
}  // namespace RouteCompute::Pedestrian
