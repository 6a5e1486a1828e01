/*
 * Searches one side of a query in order of cost, over single turns near the ends and cell cliques
 * elsewhere. QueryLevels first gathers the cells of the ends of both sides, so that either
 * direction tests against the same set. Each Step takes the cheapest queued node, and Expand
 * passes what follows it to Offer, the one place that writes labels and queues nodes; a side not
 * seeded has nothing to step.
 */
#include "Routing/Source/Routing/Overlay/Internal/QuerySides.h"

#include <algorithm>
#include <span>

namespace RouteCompute::Overlay
{
QueryLevels::QueryLevels(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                         const std::vector<QueryEnd>& targets)
    : m_topology(metric.Topology()), m_endCells(m_topology.Levels())
{
    for (const std::vector<QueryEnd>* ends : {&sources, &targets})
    {
        for (const QueryEnd& end : *ends)
        {
            for (size_t level = 1; level <= m_topology.Levels(); ++level)
            {
                Add(level, m_topology.Cell(end.node, level));
                Add(level, m_topology.CellFrom(end.node, level));
            }
        }
    }
}

size_t QueryLevels::Of(uint32_t node, bool forward) const
{
    // Climbs until the next level's cell holds an end: if the cells of levels 1 and 2 hold none
    // but that of level 3 does, the result is 2.
    size_t level = 0;
    while (level < m_topology.Levels())
    {
        const uint32_t cell = forward ? m_topology.Cell(node, level + 1) : m_topology.CellFrom(node, level + 1);
        const std::vector<uint32_t>& cells = m_endCells[level];
        if (std::find(cells.begin(), cells.end(), cell) != cells.end())
            break;
        ++level;
    }
    return level;
}

void QueryLevels::Add(size_t level, uint32_t cell)
{
    std::vector<uint32_t>& cells = m_endCells[level - 1];
    if (std::find(cells.begin(), cells.end(), cell) == cells.end())
        cells.push_back(cell);
}

QuerySide::QuerySide(const OverlayMetric& metric, const QueryLevels& levels, bool forward, double bound,
                     const QueryLabels* other)
    : m_metric(metric), m_levels(levels), m_bForward(forward), m_dBound(bound), m_pOther(other)
{
}

std::optional<uint32_t> QuerySide::Step()
{
    while (!m_queue.Empty())
    {
        const auto [cost, node] = m_queue.Top();
        m_queue.Pop();
        // A node offered again is queued twice, not moved: queued at 9 and then at 7, it settles
        // at 7 and its item at 9 is dropped here. Find is never null, as Offer writes the label
        // before it queues the node.
        if (cost > m_labels.Find(node)->cost)
            continue;
        Expand(node, cost);
        return node;
    }
    return std::nullopt;
}

void QuerySide::Offer(uint32_t node, double cost, uint32_t from, uint8_t cliqueLevel)
{
    if (m_pOther != nullptr)
    {
        // Refused before a label is made, since callers read a label as reached. With a bound of
        // 100 and 60 on the other side, a cost of 40 passes and 45 does not.
        const QueryLabel* there = m_pOther->Find(node);
        if (there == nullptr || there->cost + cost > m_dBound)
            return;
    }
    else if (cost > m_dBound)
        return;
    QueryLabel& label = m_labels[node];
    if (cost < label.cost)
    {
        label = {cost, from, cliqueLevel};
        m_queue.Push({cost, node});
    }
}

void QuerySide::Expand(uint32_t node, double cost)
{
    const size_t level = m_levels.Of(node, m_bForward);
    const uint32_t at = level == 0   ? OverlayMetric::kNone
                        : m_bForward ? m_metric.EntryIndex(node, level)
                                     : m_metric.ExitIndex(node, level);
    // A node that is no entry (backwards, no exit) of its cell has no place in the clique and goes
    // on by turns.
    if (at == OverlayMetric::kNone)
    {
        for (const Turn& turn : m_bForward ? m_metric.TurnsFrom(node) : m_metric.TurnsInto(node))
            Offer(turn.to, cost + turn.cost, node, 0);
        return;
    }
    const OverlayTopology& topology = m_metric.Topology();
    const auto byClique = static_cast<uint8_t>(level);
    if (m_bForward)
    {
        const uint32_t cell = topology.Cell(node, level);
        const std::span<const float> row = m_metric.CliqueRow(cell, level, at);
        const std::span<const uint32_t> exits = m_metric.Exits(cell, level);
        for (size_t exit = 0; exit < row.size(); ++exit)
        {
            // Infinity marks a pair with no way; offered on an unbounded side, it would pass the
            // bound and leave a label on an unreached node.
            if (row[exit] != std::numeric_limits<float>::infinity())
                Offer(exits[exit], cost + row[exit], node, byClique);
        }
        return;
    }
    // Backwards the exit is fixed and the entries vary, so the costs are read one by one, not as a
    // row.
    const uint32_t cell = topology.CellFrom(node, level);
    const std::span<const uint32_t> entries = m_metric.Entries(cell, level);
    for (uint32_t entry = 0; entry < entries.size(); ++entry)
    {
        const float within = m_metric.Clique(cell, level, entry, at);
        if (within != std::numeric_limits<float>::infinity())
            Offer(entries[entry], cost + within, node, byClique);
    }
}
}  // namespace RouteCompute::Overlay
