/*
 * Prices the turns out of an overlay node with the same filters and cost chain a search uses. The
 * constructor sets up the walker's or the car's pair once; TurnsOf then poses as a search standing
 * on the node's road, lets the filters list the roads that follow, finds their nodes and evaluates
 * each one. The list of followers is a member reused between calls, so a pricer serves one thread
 * at a time.
 */
#include "Routing/Source/Routing/Overlay/TurnPricer.h"

#include "Routing/Source/Routing/Car/CarCostChain.h"
#include "Routing/Source/Routing/Car/CarRoadFilters.h"
#include "Routing/Source/Routing/Common/Adjacency/AdjacentElementFilterManager.h"
#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"
#include "Routing/Source/Routing/Common/SearchContexts/AdjacentElementFilteringContext.h"
#include "Routing/Source/Routing/Pedestrian/PedestrianCostChain.h"

namespace RouteCompute::Overlay
{
namespace
{
// The candidate as a search near both ends, at no time of day, would price it.
void NearBothEnds(ElementCostContext& candidate)
{
    candidate.m_dDistanceToTarget = 0.0;
    candidate.m_pDistanceMeasuredTo = nullptr;
    candidate.m_dDistanceToStart = 0.0;
    candidate.m_dStartToTargetDistance = 0.0;
    candidate.m_dRC1ToEndDistance = 0.0;
    candidate.m_bInStartMap = candidate.m_bInTargetMap = true;
    candidate.m_bEntryInStartMap = candidate.m_bEntryInTargetMap = true;
}
}  // namespace

TurnPricer::TurnPricer(MapReaderServiceProvider& provider, const Routing::CRouteComputeSettings& settings,
                       const Routing::CAvoids& avoids, uint32_t costScale, bool endInRoadBlock,
                       std::shared_ptr<const OverlayTopology> topology)
    : m_pTopology(std::move(topology)), m_settings(settings), m_avoids(avoids),
      m_bKeepsViaRoadBans(KeepsViaRoadBans(settings))
{
    m_settings.m_eGraphLevels = Routing::CRouteComputeSettings::EGraphLevels::Level0;
    // The loader and the cost chains are given the member copies, not the arguments, so they do
    // not depend on the caller's objects staying alive.
    LoadAdjacentElements loader(provider.Junctions(), &m_avoids, m_settings.m_bIgnoreOneWays);
    if (m_settings.m_routingSettings.m_eVehicle == Routing::Pedestrian)
    {
        m_pFilters = CreateAdjacentElementFilters(std::move(loader));
        m_pCosts = Pedestrian::MakePedestrianCostChain(provider, m_avoids, costScale);
        return;
    }
    m_pFilters = CreateAdjacentElementFilters(
        Car::CarRoadFilters{std::move(loader), Car::TruckRoadFilter(provider, m_settings.m_routingSettings)});
    m_pCosts = Car::MakeCarCostChain(provider, m_avoids, m_settings,
                                     {costScale, endInRoadBlock, false, &m_dClosestDistance, &m_nVisited});
}

bool TurnPricer::KeepsViaRoadBans(const Routing::CRouteComputeSettings& settings)
{
    return settings.m_routingSettings.m_eVehicle != Routing::Pedestrian && !settings.m_bIgnoreProhibited;
}

TurnPricer::~TurnPricer() = default;

// Appends to turns without clearing it; a node with no end junction adds nothing.
void TurnPricer::TurnsOf(uint32_t node, std::vector<Turn>& turns)
{
    if (m_pTopology->EndJunction(node) == OverlayTopology::kNone)
        return;
    // Zero costs and no entry before it, so no way driven so far enters the price.
    PriorityFrontEntry entry(0.0, 0.0, m_pTopology->ElementOf(node), nullptr, 0, 0, 0, 0.0,
                             PriorityFrontEntry::kNoRC4Stretch, {}, nullptr, nullptr);
    AdjacentElementFilteringContext request;
    request.m_pEntry = &entry;
    request.m_pSettings = &m_settings;
    // As the search loop asks: a prohibited manoeuvre is never driven.
    request.m_bDropProhibited = true;
    m_pFilters->GetAdjacentElements(request, m_followers);
    for (ElementCostContext& follower : m_followers)
    {
        std::optional<uint32_t> next = m_pTopology->NodeOf(follower.Road().Element());
        // The search drops a turn that completes a manoeuvre over a via road, and leaves a walker's alone.
        if (next && m_bKeepsViaRoadBans)
            next = m_pTopology->Next(node, *next);
        // A turn is left out when its road has no node in the topology, or when Next answers kNone
        // for a banned manoeuvre. Next may also lead to another node than NodeOf gave, and the
        // turn then goes to that one.
        if (!next || *next == OverlayTopology::kNone)
            continue;
        // Has to come before the evaluation, which reads the candidate.
        NearBothEnds(follower);
        // No price is filtered out here, not even an infinite one; StartSideReach::Grow tests for
        // that itself.
        turns.push_back({*next, static_cast<float>(m_pCosts->EvaluateNode(follower).first)});
    }
}
}  // namespace RouteCompute::Overlay
