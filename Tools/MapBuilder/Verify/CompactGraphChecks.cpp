/*
 * Compares, level by level, two sets of junction offsets: those at which the compact graph has
 * road entries and those the build wrote for junctions with roads of the level. Offsets are the
 * common key, because the compact graph numbers its nodes on its own. Differences are reported
 * with the first offset on either side, and a description of the graph goes to the notes.
 */
#include "MapBuilder/Verify/CompactGraphChecks.h"

#include "Library/Source/Async/CFuture.h"
#include "MapBuilder/Output/Level0Graph.h"
#include "MapBuilder/Output/UpperGraph.h"
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace MapBuilder
{
namespace
{
// Tells whether at least one road meeting at the junction belongs to the graph level.
bool HasRoads(const RoadNetwork& network, uint32_t junction, size_t level)
{
    const std::vector<RoadAtJunction>& roads = network.junctions[junction].roads;
    return std::any_of(roads.begin(), roads.end(),
                       [&](const RoadAtJunction& entry) { return RoadOnGraphLevel(network.roads[entry.road], level); });
}
}  // namespace

void CheckCompactGraph(Verification& verification, MapReader::CompactGraphs& graphs)
{
    const MapReader::CompactGraphs::MapGraphsPtr built = Take(graphs.Get(verification.iso));
    if (!built)
        return verification.Fail("the map has no compact routing graph");
    // Stops at the shorter of the two level counts, so neither the built levels nor the junction
    // offsets are indexed past their end.
    for (size_t level = 0; level < kGraphLevels && level < built->levels.size(); ++level)
    {
        const MapReader::CompactGraph& graph = *built->levels[level];
        std::set<uint32_t> held;
        for (uint32_t node = 0; node < graph.JunctionCount(); ++node)
        {
            // Nodes without entries are left out, to match the written side, which leaves out
            // junctions without roads of the level.
            if (!graph.EntriesOf(node).empty())
                held.insert(graph.nodes[node].offset);
        }
        std::set<uint32_t> written;
        const std::vector<uint32_t>& offsets = verification.map.junctionOffsets[level];
        for (uint32_t junction = 0; junction < offsets.size(); ++junction)
        {
            // An offset of 0 stands for a junction that has no record on this level.
            if (offsets[junction] != 0 && HasRoads(verification.network, junction, level))
                written.insert(offsets[junction]);
        }
        if (held == written)
            continue;
        std::vector<uint32_t> missing;
        // The set differences need sorted ranges, which std::set gives. With 10, 20, 30 written
        // and 10, 30, 40 held, 20 is missing and 40 is extra.
        std::set_difference(written.begin(), written.end(), held.begin(), held.end(), std::back_inserter(missing));
        std::vector<uint32_t> extra;
        std::set_difference(held.begin(), held.end(), written.begin(), written.end(), std::back_inserter(extra));
        verification.Fail("the compact routing graph of level " + std::to_string(level) + " holds " +
                          std::to_string(held.size()) + " junctions, the map " + std::to_string(written.size()) +
                          (missing.empty() ? "" : "; first missing at " + std::to_string(missing.front())) +
                          (extra.empty() ? "" : "; first not written at " + std::to_string(extra.front())));
    }
    // Added even when a level differed, but not when there is no graph at all.
    verification.notes.push_back(MapReader::DescribeCompactGraphs(verification.iso, *built));
}
}  // namespace MapBuilder
