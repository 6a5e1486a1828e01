/*
 * Sets up a walking search on top of RouteComputeBase, which gets the endpoints and the fixed
 * choices for walking. The constructor makes the priority front first and then, if the base found
 * its endpoints, the restrictions, the adjacency filters and the cost chain. These collaborators
 * share the front, the logic bundle and the map provider, so the order of construction matters.
 */
#include "Routing/Source/Routing/Pedestrian/CRoutingPedestrian.h"

#include "Routing/Source/Routing/Pedestrian/PedestrianCostChain.h"

#include "Routing/Source/Routing/Common/Adjacency/AdjacentElementFilterManager.h"
#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Restrictions/SearchRestrictions.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include "PAL/System/CLowTime.h"

namespace RouteCompute::Pedestrian
{
// The departure time is the current time, taken once at construction. The graph choice is not
// handed to the base; here it only selects how the level thresholds are loaded.
CRoutingPedestrian::CRoutingPedestrian(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                                       const Track::CWaypoint* from, Track::CWaypoint* to, Routing::CAvoids& avoids,
                                       Routing::CRouteComputeSettings& settings,
                                       const TrafficAvoidSource& trafficAvoids, EGraph graph)
    : RouteComputeBase(status, provider, from, to, avoids, settings, /*acceptInexactTarget=*/false,
                       /*ignoreDirection=*/true, /*bothRoadEnds=*/true,
                       static_cast<int>(CLowTime::TimeGetCurrentTime()), trafficAvoids)
{
    // Made before the check below and from the target's reference position, so the target waypoint
    // must not be null.
    m_pFront = PriorityFrontFactory::CreatePriorityFront(m_fronts, PriorityFrontFactory::Plain,
                                                         to->GetCtrlPtProfile().GetReferencePosition(),
                                                         settings.m_routingSettings);
    // Without its endpoints the search does not run; its collaborators would be made around nothing.
    if (!m_bInitialized)
    {
        return;
    }
    // A map the set-up cannot read leaves the search without collaborators and the status with the reason.
    MakeCollaborators([&] { MakeWalkingCollaborators(status, provider, to, avoids, settings, graph); });
}

// Needs m_pFront and the base's m_logicBundle to be ready. The loader gets settings built from the
// routing settings alone, with the one-way choice passed separately, so other fields of the
// caller's settings do not reach it. It also gets the address of m_nVisitedVertices, which ties
// whatever keeps that pointer to the lifetime of this search.
void CRoutingPedestrian::MakeWalkingCollaborators(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                                                  Track::CWaypoint* to, Routing::CAvoids& avoids,
                                                  Routing::CRouteComputeSettings& settings, EGraph graph)
{
    // Two conditions are combined: one for reaching the target and one for technical limits, which
    // works on the same front as the search.
    m_pRestrictionManager = std::make_unique<PedestrianRestrictionManager>(
        PedestrianTargetReached(provider, to, settings.m_routingSettings),
        TechnicalComputeRestrictions(status, m_pFront));
    // Kept to a planned way a walk reads no thresholds of the levels: it keeps to level 0 wherever it goes.
    m_pFilterManager = CreateAdjacentElementFilters(
        LoadAdjacentElements(provider.Junctions(), &m_nVisitedVertices, m_logicBundle, &avoids,
                             Routing::CRouteComputeSettings(settings.m_routingSettings), settings.m_bIgnoreOneWays,
                             graph != EGraph::PlannedWay ? LoadAdjacentElements::EThresholds::AroundTarget
                                                         : LoadAdjacentElements::EThresholds::Defaults));
    // The cost scale comes from the same logic bundle that the adjacency loader received, so a
    // change to the bundle has to be made before both are built.
    m_pCostManager = MakePedestrianCostChain(provider, avoids, m_logicBundle.m_nCostScale);
}
}  // namespace RouteCompute::Pedestrian
