#include "Routing/Source/Routing/Overlay/OverlayQuery.h"

#include "Routing/Source/Routing/Overlay/Internal/SearchStates.h"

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

struct Label
{
    double cost = kUnreached;
    uint64_t from = kNoState;
    uint8_t cliqueLevel = 0;  // above 0: reached over a clique of that level
};

// The cells the ends lie in, by level: a node in none of them on a level is searched over that level's cliques.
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
                    std::vector<uint32_t>& cells = m_endCells[level - 1];
                    const uint32_t cell = m_topology.Cell(end.node, level);
                    if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                        cells.push_back(cell);
                }
            }
        }
    }

    // The highest level whose cell of the node holds no end; 0 where its level-1 cell holds one.
    size_t Of(uint32_t node) const
    {
        size_t level = 0;
        while (level < m_topology.Levels())
        {
            const std::vector<uint32_t>& cells = m_endCells[level];
            if (std::find(cells.begin(), cells.end(), m_topology.Cell(node, level + 1)) != cells.end())
                break;
            ++level;
        }
        return level;
    }

private:
    const OverlayTopology& m_topology;
    std::vector<std::vector<uint32_t>> m_endCells;
};

class Side
{
public:
    using Labels = Root::CFlatHashMap<uint64_t, Label, std::hash<uint64_t>>;

    Side(const OverlayMetric& metric, const QueryLevels& levels, bool forward)
        : m_metric(metric), m_levels(levels), m_bForward(forward)
    {
    }

    void Seed(const QueryEnd& end) { Offer(StateOf(end.node, kEntered), end.cost, kNoState, 0); }
    double MinKey() const { return m_queue.empty() ? kUnreached : m_queue.top().first; }
    const Labels& LabelsOf() const { return m_labels; }

    // Settles the next state and offers what follows it; the state settled, none when there was none to settle.
    std::optional<uint64_t> Step()
    {
        while (!m_queue.empty())
        {
            const auto [cost, state] = m_queue.top();
            m_queue.pop();
            if (cost > m_labels.Find(state)->cost)
                continue;
            Expand(state, cost);
            return state;
        }
        return std::nullopt;
    }

private:
    void Offer(uint64_t state, double cost, uint64_t from, uint8_t cliqueLevel)
    {
        Label& label = m_labels[state];
        if (cost < label.cost)
        {
            label = {cost, from, cliqueLevel};
            m_queue.emplace(cost, state);
        }
    }

    void Expand(uint64_t state, double cost)
    {
        const uint32_t node = NodeOfState(state);
        const size_t level = m_levels.Of(node);
        const std::span<const Turn> turns = m_bForward ? m_metric.TurnsFrom(node) : m_metric.TurnsInto(node);
        if (level == 0)
        {
            for (const Turn& turn : turns)
                Offer(StateOf(turn.to, kEntered), cost + turn.cost, state, 0);
            return;
        }
        const uint32_t cell = m_metric.Topology().Cell(node, level);
        if (RoleOf(state) == kEntered)
        {
            const uint32_t at = m_bForward ? m_metric.EntryIndex(node, level) : m_metric.ExitIndex(node, level);
            if (at != OverlayMetric::kNone)
            {
                const std::span<const uint32_t> others =
                    m_bForward ? m_metric.Exits(cell, level) : m_metric.Entries(cell, level);
                for (uint32_t other = 0; other < others.size(); ++other)
                {
                    const double within =
                        m_bForward ? m_metric.Clique(cell, level, at, other) : m_metric.Clique(cell, level, other, at);
                    if (within != kUnreached)
                        Offer(StateOf(others[other], kCliqued), cost + within, state, static_cast<uint8_t>(level));
                }
                return;
            }
        }
        // Over a clique, or into a cell where no clique starts: on by the turns that leave the cell.
        for (const Turn& turn : turns)
        {
            if (m_metric.Crosses(node, turn.to, level) || RoleOf(state) == kEntered)
                Offer(StateOf(turn.to, kEntered), cost + turn.cost, state, 0);
        }
    }

    const OverlayMetric& m_metric;
    const QueryLevels& m_levels;
    const bool m_bForward;
    Labels m_labels{1024};
    using Item = std::pair<double, uint64_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> m_queue;
};

// The cheapest cost at which the other side has reached the node, in either role.
std::pair<double, uint64_t> BestOf(const Side::Labels& labels, uint32_t node)
{
    std::pair<double, uint64_t> best{kUnreached, kNoState};
    for (const ERole role : {kEntered, kCliqued})
    {
        const Label* label = labels.Find(StateOf(node, role));
        if (label != nullptr && label->cost < best.first)
            best = {label->cost, StateOf(node, role)};
    }
    return best;
}

// The nodes of one side's states from the end back to the meeting: unpacked, in travel order.
void Unpack(const OverlayMetric& metric, const Side::Labels& labels, uint64_t meeting, bool forward,
            std::vector<uint32_t>& nodes)
{
    std::vector<uint64_t> chain;
    for (uint64_t state = meeting; state != kNoState; state = labels.Find(state)->from)
        chain.push_back(state);
    if (forward)
        std::reverse(chain.begin(), chain.end());
    // chain in travel order; each step from chain[i - 1] to chain[i] is a turn or a clique.
    nodes.push_back(NodeOfState(chain.front()));
    for (size_t i = 1; i < chain.size(); ++i)
    {
        const uint64_t later = forward ? chain[i] : chain[i - 1];
        const uint8_t cliqueLevel = labels.Find(later)->cliqueLevel;
        const uint32_t node = NodeOfState(chain[i]);
        if (cliqueLevel == 0)
        {
            nodes.push_back(node);
            continue;
        }
        const std::vector<uint32_t> within = metric.PathWithin(cliqueLevel, NodeOfState(chain[i - 1]), node);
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
    uint64_t meetingForward = kNoState;
    uint64_t meetingBackward = kNoState;
    const auto meet = [&](const Side& side, const Side& other, uint64_t state, bool sideIsForward)
    {
        const std::pair<double, uint64_t> there = BestOf(other.LabelsOf(), NodeOfState(state));
        const double total = side.LabelsOf().Find(state)->cost + there.first;
        if (total < best)
        {
            best = total;
            meetingForward = sideIsForward ? state : there.second;
            meetingBackward = sideIsForward ? there.second : state;
        }
    };
    while (forward.MinKey() + backward.MinKey() < best)
    {
        const bool forwardTurn = forward.MinKey() <= backward.MinKey();
        Side& side = forwardTurn ? forward : backward;
        const std::optional<uint64_t> settled = side.Step();
        if (!settled)
            break;
        meet(side, forwardTurn ? backward : forward, *settled, forwardTurn);
    }
    if (best == kUnreached)
        return std::nullopt;
    QueryPath path{best, {}};
    Unpack(metric, forward.LabelsOf(), meetingForward, true, path.nodes);
    std::vector<uint32_t> after;
    Unpack(metric, backward.LabelsOf(), meetingBackward, false, after);
    path.nodes.insert(path.nodes.end(), after.begin() + 1, after.end());
    return path;
}
}  // namespace RouteCompute::Overlay
