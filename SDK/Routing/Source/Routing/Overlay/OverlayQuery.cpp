#include "Routing/Source/Routing/Overlay/OverlayQuery.h"

#include "Root/Source/Containers/CFlatHashMap.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

namespace RouteCompute::Overlay
{
namespace
{
constexpr double kUnreached = std::numeric_limits<double>::infinity();
constexpr uint32_t kNoNode = OverlayTopology::kNone;

struct Label
{
    double cost = kUnreached;
    uint32_t from = kNoNode;
    uint8_t cliqueLevel = 0;  // above 0: reached over a clique of that level
};

// The cells the ends lie in and leave, by level. The query runs over every road of a cell of level 1 that holds an
// end, and elsewhere over the cliques of the highest level whose cell holds none: a node goes on over the clique of
// the cell it lies in, and backwards over that of the cell it leaves.
class QueryLevels
{
public:
    QueryLevels(const OverlayMetric& metric, const std::vector<QueryEnd>& sources, const std::vector<QueryEnd>& targets)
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

    // The highest level whose cell holds no end; 0 where the level-1 cell holds one. Forwards the node's own cell,
    // backwards the cell it leaves.
    size_t Of(uint32_t node, bool forward) const
    {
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

private:
    void Add(size_t level, uint32_t cell)
    {
        std::vector<uint32_t>& cells = m_endCells[level - 1];
        if (std::find(cells.begin(), cells.end(), cell) == cells.end())
            cells.push_back(cell);
    }

    const OverlayTopology& m_topology;
    std::vector<std::vector<uint32_t>> m_endCells;
};

class Side
{
public:
    using Labels = Root::CFlatHashMap<uint32_t, Label, std::hash<uint32_t>>;

    Side(const OverlayMetric& metric, const QueryLevels& levels, bool forward)
        : m_metric(metric), m_levels(levels), m_bForward(forward)
    {
    }

    void Seed(const QueryEnd& end) { Offer(end.node, end.cost, kNoNode, 0); }
    double MinKey() const { return m_queue.empty() ? kUnreached : m_queue.top().first; }
    const Labels& LabelsOf() const { return m_labels; }

    // Settles the next node and offers what follows it; the node settled, none when there was none to settle.
    std::optional<uint32_t> Step()
    {
        while (!m_queue.empty())
        {
            const auto [cost, node] = m_queue.top();
            m_queue.pop();
            if (cost > m_labels.Find(node)->cost)
                continue;
            Expand(node, cost);
            return node;
        }
        return std::nullopt;
    }

private:
    void Offer(uint32_t node, double cost, uint32_t from, uint8_t cliqueLevel)
    {
        Label& label = m_labels[node];
        if (cost < label.cost)
        {
            label = {cost, from, cliqueLevel};
            m_queue.emplace(cost, node);
        }
    }

    void Expand(uint32_t node, double cost)
    {
        const size_t level = m_levels.Of(node, m_bForward);
        const uint32_t at = level == 0   ? OverlayMetric::kNone
                            : m_bForward ? m_metric.EntryIndex(node, level)
                                         : m_metric.ExitIndex(node, level);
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
                if (row[exit] != std::numeric_limits<float>::infinity())
                    Offer(exits[exit], cost + row[exit], node, byClique);
            }
            return;
        }
        const uint32_t cell = topology.CellFrom(node, level);
        const std::span<const uint32_t> entries = m_metric.Entries(cell, level);
        for (uint32_t entry = 0; entry < entries.size(); ++entry)
        {
            const float within = m_metric.Clique(cell, level, entry, at);
            if (within != std::numeric_limits<float>::infinity())
                Offer(entries[entry], cost + within, node, byClique);
        }
    }

    const OverlayMetric& m_metric;
    const QueryLevels& m_levels;
    const bool m_bForward;
    Labels m_labels{1024};
    using Item = std::pair<double, uint32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> m_queue;
};

// The nodes of one side from its end to the meeting (forwards) or from the meeting to its end (backwards), in
// travel order, each clique unpacked into its roads.
void Unpack(const OverlayMetric& metric, const Side::Labels& labels, uint32_t meeting, bool forward,
            std::vector<uint32_t>& nodes)
{
    std::vector<uint32_t> chain;
    for (uint32_t node = meeting; node != kNoNode; node = labels.Find(node)->from)
        chain.push_back(node);
    if (forward)
        std::reverse(chain.begin(), chain.end());
    nodes.push_back(chain.front());
    for (size_t i = 1; i < chain.size(); ++i)
    {
        // The step's label is the later node's forwards, the earlier one's backwards: the node reached by it.
        const uint8_t cliqueLevel = labels.Find(forward ? chain[i] : chain[i - 1])->cliqueLevel;
        if (cliqueLevel == 0)
        {
            nodes.push_back(chain[i]);
            continue;
        }
        const std::vector<uint32_t> within = metric.PathWithin(cliqueLevel, chain[i - 1], chain[i]);
        nodes.insert(nodes.end(), within.begin(), within.end());
    }
}
}  // namespace

std::optional<QueryPath> FindOverlayPath(const OverlayMetric& metric, const std::vector<QueryEnd>& sources,
                                         const std::vector<QueryEnd>& targets)
{
    const QueryLevels levels(metric, sources, targets);
    Side forward(metric, levels, true);
    Side backward(metric, levels, false);
    for (const QueryEnd& source : sources)
        forward.Seed(source);
    for (const QueryEnd& target : targets)
        backward.Seed(target);
    double best = kUnreached;
    uint32_t meeting = kNoNode;
    while (forward.MinKey() + backward.MinKey() < best)
    {
        const bool forwardTurn = forward.MinKey() <= backward.MinKey();
        Side& side = forwardTurn ? forward : backward;
        const std::optional<uint32_t> settled = side.Step();
        if (!settled)
            break;
        const Label* there = (forwardTurn ? backward : forward).LabelsOf().Find(*settled);
        const double total = side.LabelsOf().Find(*settled)->cost + (there != nullptr ? there->cost : kUnreached);
        if (total < best)
        {
            best = total;
            meeting = *settled;
        }
    }
    if (best == kUnreached)
        return std::nullopt;
    QueryPath path{best, {}};
    Unpack(metric, forward.LabelsOf(), meeting, true, path.nodes);
    std::vector<uint32_t> after;
    Unpack(metric, backward.LabelsOf(), meeting, false, after);
    path.nodes.insert(path.nodes.end(), after.begin() + 1, after.end());
    return path;
}
}  // namespace RouteCompute::Overlay
