#pragma once

#include "Support/RoutingGraph/DecodedRoadGraph.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <boost/graph/compressed_sparse_row_graph.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace RoutingBenchmark
{
// The decoded graph as Boost Graph holds it: edge_index e is edges[e] of the decoded graph, so the same edge costs
// serve both.
using BoostGraph = boost::compressed_sparse_row_graph<boost::directedS>;

inline BoostGraph ToBoost(const MorvaTest::RoutingGraph::DecodedRoadGraph& graph)
{
    std::vector<std::pair<uint32_t, uint32_t>> edges;
    for (uint32_t from = 0; from < graph.JunctionCount(); ++from)
    {
        for (uint32_t e = graph.firstEdge[from]; e < graph.firstEdge[from + 1]; ++e)
            edges.emplace_back(from, graph.edges[e].to);
    }
    return BoostGraph(boost::edges_are_sorted, edges.begin(), edges.end(), graph.JunctionCount());
}

// dijkstra_shortest_paths from one junction, as far as the target when there is one; unreached junctions cost
// kUnreachable.
inline std::vector<double> BoostCostsFrom(const BoostGraph& graph, const std::vector<double>& edgeCosts, uint32_t from,
                                          std::optional<uint32_t> target = std::nullopt)
{
    // Thrown by the visitor once the target is settled.
    struct Settled
    {
    };
    struct StopAtTarget : boost::default_dijkstra_visitor
    {
        std::optional<uint32_t> target;
        void finish_vertex(uint32_t vertex, const BoostGraph&) const
        {
            if (vertex == target)
                throw Settled();
        }
    };
    std::vector<double> costs(num_vertices(graph));
    try
    {
        boost::dijkstra_shortest_paths(
            graph, from,
            boost::weight_map(boost::make_iterator_property_map(edgeCosts.begin(), get(boost::edge_index, graph)))
                .distance_map(boost::make_iterator_property_map(costs.begin(), get(boost::vertex_index, graph)))
                .visitor(StopAtTarget{{}, target}));
    }
    catch (const Settled&)
    {
    }
    for (double& cost : costs)
    {
        if (cost == std::numeric_limits<double>::max())
            cost = MorvaTest::RoutingGraph::kUnreachable;
    }
    return costs;
}
}  // namespace RoutingBenchmark
