#pragma once

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntries.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Routing
{
class CAvoids;
class CRouteComputeSettings;
}  // namespace Routing

namespace RouteCompute
{
class MapReaderServiceProvider;
class SearchJunctions;
struct AdjacentElementFilteringContext;
struct ElementCostContext;
struct LogicBundle;

// A short backward search from the target, run once while the car search is set up: at most 1300 expansions along
// the roads that lead to the target, priced like the forward search but without an estimate, narrowing to the main
// roads as minor ones fill up. As the first filter of the car's adjacent-element filters it hands the forward
// search's loader its tree, where the loader looks for meetings. It never drops the forward search's candidates: a
// forward branch far from the target after the two have met, or after the target was first reached, may still be the
// cheaper drive, and the search's end (the cheapest arrival taken out of its front) already stops it in time.
//
//   RouteCompute::InverseScouting scouting(provider, toReference, visitedVertices, settings, avoids, logicBundle,
//                                          targetInIPMBlock);
//   AdjacentElementFilterManager<InverseScouting, LoadAdjacentElements> filters(std::move(scouting), ...);
class InverseScouting
{
public:
    // The entries the backward search takes off its front at most, each counted into the forward search's visited.
    static constexpr uint32_t kMaximumRemovals = 1300;

    // Runs the whole backward search. visited is the forward search's expansion counter, which the backward
    // expansions count into. The junctions are read through those the forward search keeps, when given, for it to
    // find them read, else through the provider's. A failed map read throws the map access's std::logic_error.
    InverseScouting(MapReaderServiceProvider& provider, uint32_t& visited,
                    const Routing::CRouteComputeSettings& settings, const Routing::CAvoids& avoids,
                    const LogicBundle& bundle, bool targetInIPMBlock, SearchJunctions* junctions = nullptr);
    InverseScouting(InverseScouting&&) = default;
    InverseScouting& operator=(InverseScouting&&) = default;
    InverseScouting(const InverseScouting&) = delete;
    InverseScouting& operator=(const InverseScouting&) = delete;

    // Hands the forward search the backward front (context.m_pBackwardFront).
    void FilterAdjacentElements(AdjacentElementFilteringContext& context, std::vector<ElementCostContext>& candidates);

private:
    std::vector<std::unique_ptr<PriorityFront>> m_fronts;
    // The tree's entries; forward entries and contexts point into them, so they live as long as the forward search.
    PriorityFrontEntries m_entries;
    PriorityFront* m_pFront = nullptr;
};
}  // namespace RouteCompute
