/*
 * Collects the junctions with at least one outgoing edge, then draws ordered pairs of them from a
 * seeded generator.
 */
#include "Support/RoutingGraph/JunctionPairs.h"

#include <random>
#include <stdexcept>

namespace MorvaTest::RoutingGraph
{
std::vector<std::pair<uint32_t, uint32_t>> RandomPairs(const DecodedRoadGraph& graph, size_t count, uint32_t seed)
{
    std::vector<uint32_t> leavable;
    for (uint32_t junction = 0; junction < graph.JunctionCount(); ++junction)
    {
        if (graph.firstEdge[junction] < graph.firstEdge[junction + 1])
            leavable.push_back(junction);
    }
    // With one candidate the loop below would reject its draws forever, and with none the modulo
    // would divide by zero.
    if (leavable.size() < 2)
        throw std::invalid_argument("fewer than two junctions to pair");
    // mt19937 gives the same numbers everywhere; the standard distributions differ between libraries.
    std::mt19937 random(seed);
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    while (pairs.size() < count)
    {
        const uint32_t from = leavable[random() % leavable.size()];
        const uint32_t to = leavable[random() % leavable.size()];
        // Equal draws are dropped, but a pair may repeat.
        if (from != to)
            pairs.emplace_back(from, to);
    }
    return pairs;
}
}  // namespace MorvaTest::RoutingGraph
