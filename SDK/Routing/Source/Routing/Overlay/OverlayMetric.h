#pragma once

#include "Routing/Source/Routing/Overlay/OverlayTopology.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace RouteCompute::Overlay
{
// A move from one road onto the next at the junction between them: the road it leads to and its cost, the next
// road's own included, in the unit of the metric's compute type.
struct Turn
{
    uint32_t to = 0;
    double cost = 0.0;
};

// The turns out of a node as the metric prices them, appended to turns.
using PriceTurns = std::function<void(uint32_t node, std::vector<Turn>& turns)>;

// The overlay of one metric: every turn of the topology priced, and for each cell of each level its boundary nodes
// and the cheapest cost from each node entering the cell to each node leaving it within the cell (the cell's
// clique), each level's cliques made from the level below. A metric that changes prices again and remakes the
// cliques over the same topology. Read-only once made; shared by the searches of one metric.
//
//   const OverlayMetric metric(topology, [&](uint32_t node, auto& turns) { pricer.TurnsOf(node, turns); });
//   for (const Turn& turn : metric.TurnsFrom(node)) ...
class OverlayMetric
{
public:
    static constexpr uint32_t kNone = OverlayTopology::kNone;

    OverlayMetric(std::shared_ptr<const OverlayTopology> topology, const PriceTurns& price);

    const OverlayTopology& Topology() const { return *m_pTopology; }
    std::span<const Turn> TurnsFrom(uint32_t node) const;
    // Into node: each turn's to is the node it leaves.
    std::span<const Turn> TurnsInto(uint32_t node) const;

    // The node's index among its level's cell's entries (nodes entered from outside the cell) or exits (nodes left
    // for outside it); kNone when it is neither.
    uint32_t EntryIndex(uint32_t node, size_t level) const { return m_levels[level - 1].entryIndex[node]; }
    uint32_t ExitIndex(uint32_t node, size_t level) const { return m_levels[level - 1].exitIndex[node]; }
    std::span<const uint32_t> Entries(uint32_t cell, size_t level) const;
    std::span<const uint32_t> Exits(uint32_t cell, size_t level) const;
    // The cheapest cost within the cell from its entry to its exit; infinite where none leads.
    double Clique(uint32_t cell, size_t level, uint32_t entry, uint32_t exit) const;
    // Whether a turn from node crosses the border of its cell on the level.
    bool Crosses(uint32_t from, uint32_t to, size_t level) const
    {
        return m_pTopology->Cell(from, level) != m_pTopology->Cell(to, level);
    }

    // The cheapest way within the cell of from on the level, from the entry from to the exit to, as nodes after from
    // up to to, each reached by a turn of the road before it.
    std::vector<uint32_t> PathWithin(size_t level, uint32_t from, uint32_t to) const;
    size_t ByteSize() const;

private:
    struct Level
    {
        std::vector<uint32_t> entryIndex;    // by node
        std::vector<uint32_t> exitIndex;     // by node
        std::vector<uint32_t> entriesStart;  // by cell, into entries
        std::vector<uint32_t> entries;
        std::vector<uint32_t> exitsStart;  // by cell, into exits
        std::vector<uint32_t> exits;
        std::vector<size_t> cliqueStart;  // by cell, into cliques: entries x exits, by entry
        std::vector<double> cliques;
    };

    void BuildTurns(const PriceTurns& price);
    void FindBoundaries(size_t level);
    void Customize(size_t level);
    // From the entry, within its cell on the level: costs by state of the level below's graph (nodes of that level's
    // boundaries as entries and exits, or every node on level 1), with the state each was reached from; until the
    // state until is settled, or every state is.
    struct Search;
    void SearchWithin(size_t level, uint32_t entry, Search& search, uint64_t until) const;

    std::shared_ptr<const OverlayTopology> m_pTopology;
    std::vector<uint32_t> m_turnsStart;  // by node, into m_turns
    std::vector<Turn> m_turns;
    std::vector<uint32_t> m_intoStart;  // by node, into m_into
    std::vector<Turn> m_into;
    std::vector<Level> m_levels;  // by level from 1
};
}  // namespace RouteCompute::Overlay
