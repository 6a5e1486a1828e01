#include "Routing/Source/Routing/Overlay/OverlayMetric.h"

#include "Routing/Source/Routing/Overlay/Internal/SearchStates.h"

#include "Root/Source/Containers/CFlatHashMap.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <queue>
#include <stdexcept>
#include <utility>

namespace RouteCompute::Overlay
{
namespace
{
constexpr double kUnreached = std::numeric_limits<double>::infinity();

struct Label
{
    double cost = kUnreached;
    uint64_t from = kNoState;  // the state it was reached from; none for the start
};
}  // namespace

struct OverlayMetric::Search
{
    Root::CFlatHashMap<uint64_t, Label, std::hash<uint64_t>> labels{256};
    using Item = std::pair<double, uint64_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> queue;

    void Reset()
    {
        labels.Clear();
        queue = {};
    }
    void Offer(uint64_t state, double cost, uint64_t from)
    {
        Label& label = labels[state];
        if (cost < label.cost)
        {
            label = {cost, from};
            queue.emplace(cost, state);
        }
    }
    double CostOf(uint64_t state) const
    {
        const Label* label = labels.Find(state);
        return label != nullptr ? label->cost : kUnreached;
    }
};

OverlayMetric::OverlayMetric(std::shared_ptr<const OverlayTopology> topology, const PriceTurns& price)
    : m_pTopology(std::move(topology)), m_levels(m_pTopology->Levels())
{
    BuildTurns(price);
    for (size_t level = 1; level <= m_levels.size(); ++level)
    {
        FindBoundaries(level);
        Customize(level);
    }
}

void OverlayMetric::BuildTurns(const PriceTurns& price)
{
    const size_t nodes = m_pTopology->NodeCount();
    m_turnsStart.reserve(nodes + 1);
    m_turnsStart.push_back(0);
    std::vector<Turn> turns;
    for (uint32_t node = 0; node < nodes; ++node)
    {
        turns.clear();
        price(node, turns);
        // The cheapest of two ways onto one road (a road read twice at a junction) is the turn.
        std::sort(turns.begin(), turns.end(),
                  [](const Turn& a, const Turn& b) { return a.to != b.to ? a.to < b.to : a.cost < b.cost; });
        turns.erase(std::unique(turns.begin(), turns.end(), [](const Turn& a, const Turn& b) { return a.to == b.to; }),
                    turns.end());
        m_turns.insert(m_turns.end(), turns.begin(), turns.end());
        m_turnsStart.push_back(static_cast<uint32_t>(m_turns.size()));
    }
    m_intoStart.assign(nodes + 1, 0);
    for (const Turn& turn : m_turns)
        ++m_intoStart[turn.to + 1];
    for (size_t node = 0; node < nodes; ++node)
        m_intoStart[node + 1] += m_intoStart[node];
    m_into.resize(m_turns.size());
    std::vector<uint32_t> filled(m_intoStart.begin(), m_intoStart.end() - 1);
    for (uint32_t node = 0; node < nodes; ++node)
    {
        for (const Turn& turn : TurnsFrom(node))
            m_into[filled[turn.to]++] = {node, turn.cost};
    }
}

std::span<const Turn> OverlayMetric::TurnsFrom(uint32_t node) const
{
    return {m_turns.data() + m_turnsStart[node], m_turns.data() + m_turnsStart[node + 1]};
}

std::span<const Turn> OverlayMetric::TurnsInto(uint32_t node) const
{
    return {m_into.data() + m_intoStart[node], m_into.data() + m_intoStart[node + 1]};
}

std::span<const uint32_t> OverlayMetric::Entries(uint32_t cell, size_t level) const
{
    const Level& at = m_levels[level - 1];
    return {at.entries.data() + at.entriesStart[cell], at.entries.data() + at.entriesStart[cell + 1]};
}

std::span<const uint32_t> OverlayMetric::Exits(uint32_t cell, size_t level) const
{
    const Level& at = m_levels[level - 1];
    return {at.exits.data() + at.exitsStart[cell], at.exits.data() + at.exitsStart[cell + 1]};
}

double OverlayMetric::Clique(uint32_t cell, size_t level, uint32_t entry, uint32_t exit) const
{
    const Level& at = m_levels[level - 1];
    const size_t exits = at.exitsStart[cell + 1] - at.exitsStart[cell];
    return at.cliques[at.cliqueStart[cell] + entry * exits + exit];
}

void OverlayMetric::FindBoundaries(size_t level)
{
    const OverlayTopology& topology = *m_pTopology;
    const size_t nodes = topology.NodeCount();
    const uint32_t cells = topology.CellCount(level);
    Level& at = m_levels[level - 1];
    std::vector<bool> entry(nodes, false);
    std::vector<bool> exit(nodes, false);
    for (uint32_t node = 0; node < nodes; ++node)
    {
        for (const Turn& turn : TurnsFrom(node))
        {
            if (Crosses(node, turn.to, level))
            {
                exit[node] = true;
                entry[turn.to] = true;
            }
        }
    }
    const auto number = [&](const std::vector<bool>& marked, std::vector<uint32_t>& index, std::vector<uint32_t>& start,
                            std::vector<uint32_t>& list)
    {
        index.assign(nodes, kNone);
        start.assign(cells + 1, 0);
        for (uint32_t node = 0; node < nodes; ++node)
        {
            if (marked[node])
                ++start[topology.Cell(node, level) + 1];
        }
        for (uint32_t cell = 0; cell < cells; ++cell)
            start[cell + 1] += start[cell];
        list.resize(start.back());
        std::vector<uint32_t> filled(start.begin(), start.end() - 1);
        for (uint32_t node = 0; node < nodes; ++node)
        {
            if (!marked[node])
                continue;
            const uint32_t cell = topology.Cell(node, level);
            index[node] = filled[cell] - start[cell];
            list[filled[cell]++] = node;
        }
    };
    number(entry, at.entryIndex, at.entriesStart, at.entries);
    number(exit, at.exitIndex, at.exitsStart, at.exits);
    at.cliqueStart.assign(cells + 1, 0);
    for (uint32_t cell = 0; cell < cells; ++cell)
        at.cliqueStart[cell + 1] = at.cliqueStart[cell] + size_t{at.entriesStart[cell + 1] - at.entriesStart[cell]} *
                                                              (at.exitsStart[cell + 1] - at.exitsStart[cell]);
    at.cliques.assign(at.cliqueStart.back(), kUnreached);
}

void OverlayMetric::SearchWithin(size_t level, uint32_t entry, Search& search, uint64_t until) const
{
    const OverlayTopology& topology = *m_pTopology;
    const uint32_t cell = topology.Cell(entry, level);
    search.Reset();
    search.Offer(StateOf(entry, kEntered), 0.0, kNoState);
    while (!search.queue.empty())
    {
        const auto [cost, state] = search.queue.top();
        search.queue.pop();
        if (cost > search.CostOf(state))
            continue;
        if (state == until)
            return;
        const uint32_t node = NodeOfState(state);
        if (level == 1)
        {
            for (const Turn& turn : TurnsFrom(node))
            {
                if (topology.Cell(turn.to, 1) == cell)
                    search.Offer(StateOf(turn.to, kEntered), cost + turn.cost, state);
            }
            continue;
        }
        const size_t below = level - 1;
        if (RoleOf(state) == kEntered)
        {
            const uint32_t subcell = topology.Cell(node, below);
            const uint32_t in = EntryIndex(node, below);
            if (in == kNone)
                continue;
            const std::span<const uint32_t> exits = Exits(subcell, below);
            for (uint32_t out = 0; out < exits.size(); ++out)
            {
                const double within = Clique(subcell, below, in, out);
                if (within != kUnreached)
                    search.Offer(StateOf(exits[out], kCliqued), cost + within, state);
            }
            continue;
        }
        for (const Turn& turn : TurnsFrom(node))
        {
            if (Crosses(node, turn.to, below) && topology.Cell(turn.to, level) == cell)
                search.Offer(StateOf(turn.to, kEntered), cost + turn.cost, state);
        }
    }
}

void OverlayMetric::Customize(size_t level)
{
    Level& at = m_levels[level - 1];
    Search search;
    const ERole exitRole = level == 1 ? kEntered : kCliqued;
    for (uint32_t cell = 0; cell < m_pTopology->CellCount(level); ++cell)
    {
        const std::span<const uint32_t> entries = Entries(cell, level);
        const std::span<const uint32_t> exits = Exits(cell, level);
        for (uint32_t in = 0; in < entries.size(); ++in)
        {
            SearchWithin(level, entries[in], search, kNoState);
            for (uint32_t out = 0; out < exits.size(); ++out)
                at.cliques[at.cliqueStart[cell] + size_t{in} * exits.size() + out] =
                    search.CostOf(StateOf(exits[out], exitRole));
        }
    }
}

std::vector<uint32_t> OverlayMetric::PathWithin(size_t level, uint32_t from, uint32_t to) const
{
    Search search;
    const ERole exitRole = level == 1 ? kEntered : kCliqued;
    SearchWithin(level, from, search, StateOf(to, exitRole));
    const Label* label = search.labels.Find(StateOf(to, exitRole));
    if (label == nullptr || label->cost == kUnreached)
        throw std::logic_error("an overlay clique has no way within its cell");
    // The states back to from, then each clique of the level below unpacked in its turn.
    std::vector<uint64_t> states{StateOf(to, exitRole)};
    for (uint64_t state = label->from; state != kNoState; state = search.labels.Find(state)->from)
        states.push_back(state);
    std::reverse(states.begin(), states.end());
    std::vector<uint32_t> path;
    for (size_t i = 1; i < states.size(); ++i)
    {
        const uint32_t node = NodeOfState(states[i]);
        if (level > 1 && RoleOf(states[i]) == kCliqued)
        {
            const std::vector<uint32_t> within = PathWithin(level - 1, NodeOfState(states[i - 1]), node);
            path.insert(path.end(), within.begin(), within.end());
        }
        else
            path.push_back(node);
    }
    return path;
}

size_t OverlayMetric::ByteSize() const
{
    size_t bytes =
        (m_turns.size() + m_into.size()) * sizeof(Turn) + (m_turnsStart.size() + m_intoStart.size()) * sizeof(uint32_t);
    for (const Level& level : m_levels)
        bytes += (level.entryIndex.size() + level.exitIndex.size() + level.entries.size() + level.exits.size() +
                  level.entriesStart.size() + level.exitsStart.size()) *
                     sizeof(uint32_t) +
                 level.cliqueStart.size() * sizeof(size_t) + level.cliques.size() * sizeof(double);
    return bytes;
}
}  // namespace RouteCompute::Overlay
