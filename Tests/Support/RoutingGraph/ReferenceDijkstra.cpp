/*
 * Finds cheapest paths over the graph's edge arrays, with the cost of each edge given as a
 * separate vector in the order of the edges. EdgeMetres or EdgeHours makes that vector, and the
 * search runs whole inside the constructor of Dijkstra, which leaves its result in the fields.
 * ShortestPath stops at its target and walks back over the arriving edges, while CostsFrom lets
 * the search run out and takes the costs alone.
 */
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <stdexcept>
#include <utility>

namespace MorvaTest::RoutingGraph
{
namespace
{
constexpr uint32_t kNoEdge = 0xFFFFFFFF;
// Matches no junction index, so a search for it goes on until the front is empty.
constexpr uint32_t kNoTarget = 0xFFFFFFFF;

// Settles junctions cheapest first until the target is settled or none is left; a junction pushed again at a lower
// cost leaves its older entry behind, skipped when it comes up.
struct Dijkstra
{
    // Costs must not be negative: a junction taken from the front counts as final. The target is
    // not checked here, as kNoTarget is allowed.
    Dijkstra(const DecodedRoadGraph& graph, const std::vector<double>& edgeCosts, uint32_t from, uint32_t target)
        : costs(graph.JunctionCount(), kUnreachable), arrivedBy(graph.JunctionCount(), kNoEdge)
    {
        if (edgeCosts.size() != graph.edges.size())
            throw std::invalid_argument("one cost per edge");
        if (from >= graph.JunctionCount())
            throw std::out_of_range("no such junction");
        using Entry = std::pair<double, uint32_t>;
        // std::greater turns the queue into a min-heap; equal costs come up by the lower junction
        // index.
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> front;
        costs[from] = 0;
        front.emplace(0.0, from);
        while (!front.empty())
        {
            const auto [cost, junction] = front.top();
            front.pop();
            // A junction pushed at 9 and then at 5 is settled at 5; its entry of 9 comes up later
            // and is dropped here, before it is counted.
            if (cost > costs[junction])
                continue;
            ++settled;
            if (junction == target)
                return;
            // The edges leaving a junction lie between its entry in firstEdge and the next, so
            // firstEdge needs one entry more than there are junctions.
            for (uint32_t e = graph.firstEdge[junction]; e < graph.firstEdge[junction + 1]; ++e)
            {
                const uint32_t to = graph.edges[e].to;
                const double reached = cost + edgeCosts[e];
                // Strictly less, so the first of two equally cheap ways stays and no junction is
                // pushed twice at one cost.
                if (reached < costs[to])
                {
                    costs[to] = reached;
                    arrivedBy[to] = e;
                    front.emplace(reached, to);
                }
            }
        }
    }

    std::vector<double> costs;
    std::vector<uint32_t> arrivedBy;
    uint32_t settled = 0;
};

// The junction an edge leaves, found by binary search. With firstEdge {0, 2, 2, 5}, edge 2 gives
// index 3 less 1, junction 2; junction 1, which has no edges, is passed over.
uint32_t FromOf(const DecodedRoadGraph& graph, uint32_t edge)
{
    const auto after = std::upper_bound(graph.firstEdge.begin(), graph.firstEdge.end(), edge);
    return static_cast<uint32_t>(after - graph.firstEdge.begin() - 1);
}
}  // namespace

std::vector<double> EdgeMetres(const DecodedRoadGraph& graph)
{
    std::vector<double> metres;
    metres.reserve(graph.edges.size());
    for (const DecodedRoadGraph::Edge& edge : graph.edges)
        metres.push_back(edge.length);
    return metres;
}

std::vector<double> EdgeHours(const DecodedRoadGraph& graph, const std::array<uint8_t, 8>& speedLevels)
{
    std::vector<double> hours;
    hours.reserve(graph.edges.size());
    for (const DecodedRoadGraph::Edge& edge : graph.edges)
    {
        // 500 m at level speed 50 take 500 / 50000 = 0.01 hours. The floor of 1 prevents a
        // division by zero, and at() throws for a category above 7.
        const double metresPerHour = std::max(speedLevels.at(edge.speedCategory) * 1000.0, 1.0);
        hours.push_back(edge.length / metresPerHour);
    }
    return hours;
}

ReferencePath ShortestPath(const DecodedRoadGraph& graph, const std::vector<double>& edgeCosts, uint32_t from,
                           uint32_t to)
{
    if (to >= graph.JunctionCount())
        throw std::out_of_range("no such junction");
    const Dijkstra search(graph, edgeCosts, from, to);
    ReferencePath path;
    path.settled = search.settled;
    if (search.costs[to] == kUnreachable)
        return path;
    path.cost = search.costs[to];
    // Collects the edges from the target back to the start, hence the reversal below. From a
    // junction to itself the loop does not run: no edges, cost 0.
    for (uint32_t at = to; at != from; at = FromOf(graph, search.arrivedBy[at]))
        path.edges.push_back(search.arrivedBy[at]);
    std::reverse(path.edges.begin(), path.edges.end());
    // Summed apart from the cost, which may be in hours.
    for (const uint32_t edge : path.edges)
        path.length += graph.edges[edge].length;
    return path;
}

std::vector<double> CostsFrom(const DecodedRoadGraph& graph, const std::vector<double>& edgeCosts, uint32_t from)
{
    return Dijkstra(graph, edgeCosts, from, kNoTarget).costs;
}
}  // namespace MorvaTest::RoutingGraph
