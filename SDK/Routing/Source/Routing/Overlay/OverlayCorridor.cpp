#include "Routing/Source/Routing/Overlay/OverlayCorridor.h"

#include "Routing/Source/Routing/Overlay/Internal/QuerySides.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <utility>

namespace RouteCompute::Overlay
{
namespace
{
// The cliques' costs are floats: a node whose drive costs the bound must not be lost to their rounding.
constexpr double kCliqueRounding = 1e-6;

using Costs = Root::CFlatHashMap<uint32_t, double, std::hash<uint32_t>>;

double CostAt(const Costs& costs, uint32_t node)
{
    const double* cost = costs.Find(node);
    return cost != nullptr ? *cost : kUnreachedCost;
}

// The level-0 nodes of one cell of the query's cliques that a drive within bound passes: a search over the cell's
// roads forwards from its entries at their costs from the sources, then backwards from its exits at their costs on to
// the targets, kept to the nodes whose two costs are within the bound. A drive that passes the cell enters it last
// by one of its entries and leaves it first by one of its exits, so the costs within are the whole graph's.
class CellCorridor
{
public:
    CellCorridor(const OverlayMetric& metric, double bound) : m_metric(metric), m_dBound(bound) {}

    void Add(size_t level, uint32_t cell, const QueryLabels& fromSources, const QueryLabels& toTargets,
             std::vector<uint32_t>& nodes)
    {
        const OverlayTopology& topology = m_metric.Topology();
        const auto inCell = [&](uint32_t node) { return topology.Cell(node, level) == cell; };
        double cheapestExit = kUnreachedCost;
        for (const uint32_t exit : m_metric.Exits(cell, level))
        {
            if (const QueryLabel* on = toTargets.Find(exit))
                cheapestExit = std::min(cheapestExit, on->cost);
        }
        m_forward.Clear();
        for (const uint32_t entry : m_metric.Entries(cell, level))
        {
            const QueryLabel* from = fromSources.Find(entry);
            if (from != nullptr && toTargets.Find(entry) != nullptr)
                Offer(m_forward, entry, from->cost);
        }
        Run(m_forward,
            [&](uint32_t node, double cost)
            {
                for (const Turn& turn : m_metric.TurnsFrom(node))
                {
                    if (inCell(turn.to) && cost + turn.cost + cheapestExit <= m_dBound)
                        Offer(m_forward, turn.to, cost + turn.cost);
                }
            });
        m_backward.Clear();
        const auto offerBack = [&](uint32_t node, double cost)
        {
            if (inCell(node) && CostAt(m_forward, node) + cost <= m_dBound)
                Offer(m_backward, node, cost);
        };
        for (const uint32_t exit : m_metric.Exits(cell, level))
        {
            if (const QueryLabel* on = toTargets.Find(exit))
            {
                for (const Turn& turn : m_metric.TurnsInto(exit))
                    offerBack(turn.to, turn.cost + on->cost);
            }
        }
        Run(m_backward,
            [&](uint32_t node, double cost)
            {
                nodes.push_back(node);
                for (const Turn& turn : m_metric.TurnsInto(node))
                    offerBack(turn.to, cost + turn.cost);
            });
    }

private:
    void Offer(Costs& costs, uint32_t node, double cost)
    {
        if (cost >= CostAt(costs, node))
            return;
        costs[node] = cost;
        m_heap.emplace_back(cost, node);
        std::push_heap(m_heap.begin(), m_heap.end(), std::greater<>());
    }

    template <typename Settle> void Run(const Costs& costs, const Settle& settle)
    {
        while (!m_heap.empty())
        {
            std::pop_heap(m_heap.begin(), m_heap.end(), std::greater<>());
            const auto [cost, node] = m_heap.back();
            m_heap.pop_back();
            if (cost <= CostAt(costs, node))
                settle(node, cost);
        }
    }

    const OverlayMetric& m_metric;
    const double m_dBound;
    Costs m_forward{256};
    Costs m_backward{256};
    std::vector<std::pair<double, uint32_t>> m_heap;
};
}  // namespace

std::vector<uint32_t> CorridorWithin(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                                     const std::vector<QueryEnd>& targets, double bound)
{
    const double within = bound * (1.0 + kCliqueRounding);
    const QueryLevels levels(metric, sources, targets);
    QuerySide forward(metric, levels, true, within);
    for (const QueryEnd& source : sources)
        forward.Seed(source);
    while (forward.Step())
    {
    }
    // The way back kept to the nodes the way out reached within the bound: a node on the cheapest way on from a node
    // of the corridor is of it too.
    QuerySide backward(metric, levels, false, within, &forward.Labels());
    for (const QueryEnd& target : targets)
        backward.Seed(target);
    std::vector<uint32_t> nodes;
    std::vector<std::pair<size_t, uint32_t>> cells;  // level, cell: those of the query's cliques the corridor passes
    while (const std::optional<uint32_t> settled = backward.Step())
    {
        const uint32_t node = *settled;
        const size_t level = levels.Of(node, true);
        if (level == 0 || metric.EntryIndex(node, level) == OverlayMetric::kNone)
            nodes.push_back(node);
        else
            cells.emplace_back(level, metric.Topology().Cell(node, level));
    }
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    CellCorridor cellCorridor(metric, within);
    for (const auto& [level, cell] : cells)
        cellCorridor.Add(level, cell, forward.Labels(), backward.Labels(), nodes);
    return nodes;
}
}  // namespace RouteCompute::Overlay
