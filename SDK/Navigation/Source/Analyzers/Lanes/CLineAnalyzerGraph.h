#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The lane graph of one route highlight: a node per lane of the route roads, an edge per lane connection, weighted
// by the cost of the lanes crossed.
//
//   Navigation::CLineAnalyzerGraph graph;
//   graph.Add({{1, 0.5f}});   // node 0 leads to node 1
//   graph.Add({});
//   std::vector<size_t> prev(graph.GetSize());
//   const float cost = graph.ShortestPath(0, 1, prev);   // 0.5, prev[1] == 0
namespace Navigation
{
class CLineAnalyzerGraph
{
public:
    struct edge
    {
        uint32_t m_to;
        float m_weight;  // not negative
    };

    // Appends a node with these outgoing edges.
    void Add(const std::vector<edge>& edges) { m_nodes.push_back(edges); }
    size_t GetSize() const { return m_nodes.size(); }
    // Dijkstra's search from from to to: the cost, FLT_MAX when to is not reached. prev holds one entry per node and
    // is only written: each node the search improves gets its predecessor. Of equal costs the route found first
    // stays.
    float ShortestPath(size_t from, size_t to, std::vector<size_t>& prev) const;

private:
    std::vector<std::vector<edge>> m_nodes;
};
}  // namespace Navigation
