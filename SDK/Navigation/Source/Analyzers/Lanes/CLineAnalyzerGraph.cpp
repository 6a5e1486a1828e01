/*
 * Finds the cheapest lane-to-lane route through the graph, with an ordered set as the priority
 * queue in which an open node stands once, under its current cost.
 */
#include "Navigation/Source/Analyzers/Lanes/CLineAnalyzerGraph.h"

#include <cfloat>
#include <set>
#include <utility>

namespace Navigation
{
float CLineAnalyzerGraph::ShortestPath(size_t from, size_t to, std::vector<size_t>& prev) const
{
    if (from >= m_nodes.size() || to >= m_nodes.size() || prev.size() < m_nodes.size())
        return FLT_MAX;
    std::vector<float> dist(m_nodes.size(), FLT_MAX);
    dist[from] = 0.0f;
    std::set<std::pair<float, size_t>> open{{0.0f, from}};
    while (!open.empty())
    {
        const size_t u = open.begin()->second;
        open.erase(open.begin());
        if (u == to)
            return dist[to];
        for (const edge& e : m_nodes[u])
        {
            const float alt = dist[u] + e.m_weight;
            const size_t v = e.m_to;
            if (v >= m_nodes.size() || !(alt < dist[v]))
                continue;
            // The old entry must go before dist[v] changes, since the set finds it by that cost;
            // for a node not yet open the erase does nothing.
            open.erase({dist[v], v});
            dist[v] = alt;
            prev[v] = u;
            open.insert({alt, v});
        }
    }
    return FLT_MAX;
}
}  // namespace Navigation
