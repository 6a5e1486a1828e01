#pragma once

#include "Routing/Source/Routing/Common/Adjacency/AdjacentElementFilterManager.h"
#include "Routing/Source/Routing/Common/Adjacency/LoadAdjacentElements.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionBasicPenalization.h"
#include "Routing/Source/Routing/Common/Costs/CostFunctionDeviseFinalCostAndPriority.h"
#include "Routing/Source/Routing/Common/Costs/ElementCostManager.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"
#include "Routing/Source/Routing/Common/Restrictions/SearchRestrictions.h"
#include "Routing/Source/Routing/Common/Search/RouteComputeBase.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Source/Routing/Track/Waypoints/CWaypoint.h"

#include <limits>
#include <memory>

namespace RoutingTest
{
// The engine's search loop, adjacency loader (with its graph levels), fundamental cost and target test, and
// nothing else: no penalty, no turn ban, no heuristic (the estimate of the rest is switched off, so the one-queue
// front hands out entries cheapest first), no backward search, and the first arrival ends the search. That is
// Dijkstra run by the engine, which a plain Dijkstra over the same roads must match on the finest level.
//
//   PlainSearch search(status, provider, from, to, avoids, settings, RoutingTest::NoTrafficAvoids());
class PlainSearch final : public RouteCompute::RouteComputeBase
{
public:
    PlainSearch(Routing::CComputeStatus& status, RouteCompute::MapReaderServiceProvider& provider,
                const RouteCompute::Track::CWaypoint* from, RouteCompute::Track::CWaypoint* to,
                Routing::CAvoids& avoids, Routing::CRouteComputeSettings& settings,
                const RouteCompute::TrafficAvoidSource& traffic)
        : RouteComputeBase(status, provider, from, to, avoids, settings, /*acceptInexactTarget=*/false,
                           /*ignoreDirection=*/false, /*bothRoadEnds=*/false, /*startTime=*/0, traffic)
    {
        m_pFront = RouteCompute::PriorityFrontFactory::CreatePriorityFront(
            m_fronts, RouteCompute::PriorityFrontFactory::Plain, to->GetCtrlPtProfile().GetReferencePosition(),
            settings.m_routingSettings);
        if (!m_bInitialized)
            return;
        // Set after the base adjusted the settings to the leg, which resets the factors. The estimate is the
        // factor times the distance for the shortest type and the distance over the factor for the others.
        settings.m_arrToEndFactor.fill(settings.m_routingSettings.m_eRouteComputeType == Routing::Shortest
                                           ? 0.0f
                                           : std::numeric_limits<float>::infinity());
        settings.m_bIgnoreProhibited = true;
        m_pRestrictionManager =
            std::make_unique<FirstArrivalRestrictions>(FirstArrival(provider, to, settings.m_routingSettings),
                                                       RouteCompute::TechnicalComputeRestrictions(status, m_pFront));
        m_pFilterManager = RouteCompute::CreateAdjacentElementFilters(RouteCompute::LoadAdjacentElements(
            &m_nVisitedVertices, provider, m_logicBundle, &avoids, settings, settings.m_bIgnoreOneWays));
        m_pCostManager = std::make_unique<PlainCost>(
            RouteCompute::FundamentalCostTypeFactory::CreateForComputeType(
                settings.m_routingSettings.m_eRouteComputeType),
            RouteCompute::CostFunctionBasicPenalization(0, /*fixedSpeed=*/false, provider.GetMapServices()),
            RouteCompute::CostFunctionDeviseFinalCostAndPriority());
    }

    // Whether the search took any element of a coarser graph level. Far from the target it climbs, and from a
    // coarse junction it reaches only that level's roads until it comes near, so its route may be longer; and as
    // nearness is measured to the target's first end, a target behind a long road of level 0 alone (a 25 km
    // ferry) may not be reached at all without the backward search, which lets the car set-up come down there.
    bool ClimbedAboveLevel0() const
    {
        return m_entries.AnyOf([](const RouteCompute::PriorityFrontEntry& entry)
                               { return entry.GetGraphLevel() != 0; });
    }

private:
    // The first arrival ends the search, also one through a banned turn onto the target road: bans are off.
    using FirstArrival = RouteCompute::TargetReachedRestrictions<1u, 1u, /*prohibitedCountsAsReached=*/true>;
    using FirstArrivalRestrictions =
        RouteCompute::RestrictionManager<FirstArrival, RouteCompute::TechnicalComputeRestrictions>;
    using PlainCost = RouteCompute::ElementCostManager<RouteCompute::CostFunctionBasicPenalization,
                                                       RouteCompute::CostFunctionDeviseFinalCostAndPriority>;
};
}  // namespace RoutingTest
