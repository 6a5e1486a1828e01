/*
 * Assembles the parts of a car search on top of RouteComputeBase. The constructor makes the
 * priority front and, once the base has its endpoints, the restrictions that end the search, the
 * filters that supply neighbouring roads and the chain that prices them. A partial recompute
 * changes the restrictions, while the graph kind changes the loader's thresholds and decides
 * whether a backward search is added. The parts share the search's visited count, logic bundle and
 * front, so the front has to exist before the rest.
 */
#include "Routing/Source/Routing/Car/CRoutingCar.h"

#include "Routing/Source/Routing/Car/CarCostChain.h"
#include "Routing/Source/Routing/Car/CarRoadFilters.h"

#include "Routing/Source/Routing/Common/Adjacency/AdjacentElementFilterManager.h"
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
CRoutingCar::CRoutingCar(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                         const Track::CWaypoint* from, Track::CWaypoint* to, Routing::CAvoids& avoids,
                         Routing::CRouteComputeSettings& settings, bool partialRecompute,
                         const RecomputeRoute& oldRoute, int startTime, const TrafficAvoidSource& trafficAvoids,
                         EGraph graph)
    : RouteComputeBase(status, provider, from, to, avoids, settings, /*acceptInexactTarget=*/true,
                       /*ignoreDirection=*/false, /*bothRoadEnds=*/false, startTime, trafficAvoids)
{
    // The target is read here, ahead of the check below, so to must not be null even when the
    // set-up has failed.
    m_pFront = PriorityFrontFactory::CreatePriorityFront(m_fronts, PriorityFrontFactory::WatchingTarget,
                                                         to->GetCtrlPtProfile().GetReferencePosition(),
                                                         settings.m_routingSettings);
    // Without its endpoints the search does not run; its collaborators would be made around nothing.
    if (!m_bInitialized)
    {
        return;
    }
    // The lambda captures the constructor's arguments by reference and so has to run before the
    // constructor returns.
    MakeCollaborators(
        [&] { MakeCarCollaborators(status, provider, to, avoids, settings, partialRecompute, oldRoute, graph); });
}

void CRoutingCar::MakeCarCollaborators(Routing::CComputeStatus& status, MapReaderServiceProvider& provider,
                                       Track::CWaypoint* to, Routing::CAvoids& avoids,
                                       Routing::CRouteComputeSettings& settings, bool partialRecompute,
                                       const RecomputeRoute& oldRoute, EGraph graph)
{
    if (partialRecompute)
    {
        // Both kinds of search share the technical restrictions. A recompute has its own arrival
        // check and adds the comparison with the old route, which needs the visited count and the
        // logic bundle.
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
    // The target's flag goes to the backward search and to the cost chain, the start's to the cost
    // chain alone.
    const bool targetInIpmBlock = targetRoad->GetAttribute().GetAttribute(MapReader::IPMblock) != 0;
    const bool startInIpmBlock = m_logicBundle.m_fromInfo.m_attributes.GetAttribute(MapReader::IPMblock) != 0;
    // The backward search, the walk around the target and the forward search meet many of the same junctions.
    std::shared_ptr<SearchJunctions> junctions = provider.Junctions();
    // True for every graph but PlannedWay. Whole thus gets the thresholds around the target and a
    // backward search, PlannedWay the defaults and no backward search, and any other value the
    // thresholds around the target without a backward search.
    const bool whole = graph != EGraph::PlannedWay;
    // The loader's compute settings are built from the routing settings alone, and the one-way
    // flag is passed beside them. The visited count goes in by address, so the loader can follow
    // it as the search runs.
    LoadAdjacentElements loader(junctions, &m_nVisitedVertices, m_logicBundle, &avoids,
                                Routing::CRouteComputeSettings(settings.m_routingSettings), settings.m_bIgnoreOneWays,
                                whole ? LoadAdjacentElements::EThresholds::AroundTarget
                                      : LoadAdjacentElements::EThresholds::Defaults);
    CarRoadFilters roads{std::move(loader), TruckRoadFilter(provider, settings.m_routingSettings)};
    if (graph == EGraph::Whole)
    {
        // The scouting gets a bare pointer: another owner has to keep the junctions alive once
        // this function's shared_ptr is gone.
        InverseScouting scouting(provider, m_nVisitedVertices, settings, avoids, m_logicBundle, targetInIpmBlock,
                                 junctions.get());
        m_pFilterManager = CreateAdjacentElementFilters(std::move(scouting), std::move(roads));
    }
    else
    {
        m_pFilterManager = CreateAdjacentElementFilters(std::move(roads));
    }

    // The closest distance and the visited count are handed over as addresses of this search's
    // members, so the chain must not be used after the search is gone.
    m_pCostManager = MakeCarCostChain(
        provider, avoids, settings,
        {m_logicBundle.m_nCostScale, targetInIpmBlock, startInIpmBlock, &m_dClosestDistance, &m_nVisitedVertices});
}
}  // namespace RouteCompute::Car
