#pragma once

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFront.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntries.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"

#include "Library/Source/Geo/LongPosition.h"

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
// roads as minor ones fill up. The forward search's loader looks for meetings with its tree; as the first filter of
// the car's adjacent-element filters it stops the forward search from spreading away from the target once the two
// have met or the target was reached.
//
//   RouteCompute::InverseScouting scouting(provider, fromReference, toReference, visitedVertices, settings, avoids,
//                                          logicBundle, targetInIPMBlock, 5000000);
//   AdjacentElementFilterManager<InverseScouting, LoadAdjacentElements> filters(std::move(scouting), ...);
class InverseScouting
{
public:
    // Runs the whole backward search. visited is the forward search's expansion counter, which the backward
    // expansions count into; radius (metres) is where a forward search that met the tree stops near the target.
    // The junctions are read through those the forward search keeps, when given, for it to find them read.
    // A failed map read throws the map access's std::logic_error.
    InverseScouting(MapReaderServiceProvider& provider, const Library::LONGPOSITION& from,
                    const Library::LONGPOSITION& to, uint32_t& visited, const Routing::CRouteComputeSettings& settings,
                    const Routing::CAvoids& avoids, const LogicBundle& bundle, bool targetInIPMBlock,
                    unsigned int radius, SearchJunctions* junctions = nullptr);
    InverseScouting(InverseScouting&&) = default;
    InverseScouting& operator=(InverseScouting&&) = default;
    InverseScouting(const InverseScouting&) = delete;
    InverseScouting& operator=(const InverseScouting&) = delete;

    // Either hands the forward search the backward front (context.m_pBackwardFront) or drops every candidate of the
    // expansion and sets context.m_bFilteredAll.
    void FilterAdjacentElements(AdjacentElementFilteringContext& context, std::vector<ElementCostContext>& candidates);
    // The same decision without a candidate list: true where the filter drops all.
    bool ShouldFilterAll(AdjacentElementFilteringContext& context);

private:
    std::vector<std::unique_ptr<PriorityFront>> m_fronts;
    // The tree's entries; forward entries and contexts point into them, so they live as long as the forward search.
    PriorityFrontEntries m_entries;
    PriorityFront* m_pFront = nullptr;
    double m_dRadius;     // metres
    bool m_bMet = false;  // the forward search has expanded an entry that meets the tree
};
}  // namespace RouteCompute
