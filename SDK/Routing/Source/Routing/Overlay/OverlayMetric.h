#pragma once

#include "Routing/Source/Routing/Overlay/OverlayTopology.h"

#include "Root/Source/Containers/CLRUCache.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace RouteCompute::Overlay
{
// A customization given up half way, asked to stop.
struct CustomizationStopped : std::runtime_error
{
    CustomizationStopped() : std::runtime_error("the overlay's customization was stopped") {}
};

// A move from one road onto the next at the junction between them: the road it leads to and its cost, the next
// road's own included, in the unit of the metric's compute type.
struct Turn
{
    uint32_t to = 0;
    float cost = 0.0f;
};

// The turns out of a node as the metric prices them, appended to turns; and what makes one for each worker of a
// customization (each prices its own nodes).
using PriceTurns = std::function<void(uint32_t node, std::vector<Turn>& turns)>;
using MakePriceTurns = std::function<PriceTurns()>;

// The overlay of one metric: every turn of the topology priced, and for each cell of each level the cheapest cost
// from each node that enters the cell (a node of the cell that crosses the level's border) to each node that leaves
// it (one that crosses from the cell), within the cell, that last node's cost included: the cell's clique. Each
// level's cliques are made from the level below's. A metric that changes prices the turns again and remakes the
// cliques over the same topology. Read-only once made, but for the ways within cells it keeps (PathWithin, under a
// lock); shared by the searches of one metric.
//
//   const OverlayMetric metric(topology, [&] { return PriceTurns([&](uint32_t node, auto& turns) { ... }); });
//   for (const Turn& turn : metric.TurnsFrom(node)) ...
class OverlayMetric
{
public:
    static constexpr uint32_t kNone = OverlayTopology::kNone;

    // Customizes on up to two threads; throws what a pricer throws, std::runtime_error where a turn joins two cells,
    // and CustomizationStopped once stop is set.
    OverlayMetric(std::shared_ptr<const OverlayTopology> topology, const MakePriceTurns& makePrice,
                  const std::atomic<bool>* stop = nullptr);

    const OverlayTopology& Topology() const { return *m_pTopology; }
    std::span<const Turn> TurnsFrom(uint32_t node) const;
    // Into node: each turn's to is the node it leaves.
    std::span<const Turn> TurnsInto(uint32_t node) const;

    // The node's index among the entries of the cell it lies in, and among the exits of the cell it leaves, on the
    // level; kNone where it does not cross the level's border.
    uint32_t EntryIndex(uint32_t node, size_t level) const { return m_levels[level - 1].entryIndex[node]; }
    uint32_t ExitIndex(uint32_t node, size_t level) const { return m_levels[level - 1].exitIndex[node]; }
    std::span<const uint32_t> Entries(uint32_t cell, size_t level) const;
    std::span<const uint32_t> Exits(uint32_t cell, size_t level) const;
    // The clique's row of an entry, by exit; infinite where none leads.
    std::span<const float> CliqueRow(uint32_t cell, size_t level, uint32_t entry) const;
    // The clique's cost from an entry to an exit.
    float Clique(uint32_t cell, size_t level, uint32_t entry, uint32_t exit) const;

    // The cheapest way within the cell of from on the level, from the entry from to the exit to, appended to path as
    // the nodes after from up to to, each reached by a turn of the one before. Kept for the next query that crosses
    // the cell so, up to kUnpackedKept ways a level.
    void PathWithin(size_t level, uint32_t from, uint32_t to, std::vector<uint32_t>& path) const;
    // What the customization made: the ways kept by PathWithin are not counted.
    size_t ByteSize() const;

    static constexpr size_t kUnpackedKept = 16384;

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
        std::vector<float> cliques;
        std::vector<uint32_t> childrenStart;  // above level 1, by cell: its first cell of the level below
    };
    // The nodes one cell's search on a level runs over, numbered from 0: on level 1 the nodes that lie in the cell,
    // above it the entries of the cells it holds on the level below.
    struct CellNodes
    {
        size_t level = 1;
        uint32_t cell = 0;
        uint32_t begin = 0;  // in m_cellNodes (level 1) or the level below's entries
        uint32_t count = 0;
        // Above level 1: where each exit of the cells it holds leads, by its index among the level below's exits
        // from the first of them: the place of the node it enters, or past count that of the cell's own exit.
        uint32_t subexitsBegin = 0;
        std::vector<uint32_t> subexitPlaces;
    };
    struct Search;

    void BuildTurns(const MakePriceTurns& makePrice, const std::atomic<bool>* stop);
    // A turn passes at one junction, within its cell on every level: the cliques hold every way between borders only
    // so. Throws where one of the node's turns joins two cells (the topology did not see two maps' junctions as one).
    void CheckTurnsKeepToCells(uint32_t node, std::span<const Turn> turns) const;
    void NumberCells();
    void FindBoundaries(size_t level);
    void Customize(size_t level, const std::atomic<bool>* stop);
    CellNodes NodesOf(uint32_t cell, size_t level) const;
    // The place of a node of the search among the cell's; the node must lie there (on level 1) or enter a cell of
    // the level below there.
    uint32_t PlaceOf(const CellNodes& nodes, uint32_t node) const;
    uint32_t NodeAt(const CellNodes& nodes, uint32_t place) const;
    // From the entry within its cell: the costs of the cell's nodes and of its exits (Search), until the exit until
    // (an index among the cell's exits) is settled, or every node is.
    void SearchWithin(const CellNodes& nodes, uint32_t entry, Search& search, uint32_t until) const;
    // PathWithin with the cell searches' scratch, and the chains of the levels above behind the end of chain.
    void AppendPathWithin(size_t level, uint32_t from, uint32_t to, Search& search, std::vector<uint32_t>& chain,
                          std::vector<uint32_t>& path) const;

    std::shared_ptr<const OverlayTopology> m_pTopology;
    std::vector<uint32_t> m_turnsStart;  // by node, into m_turns
    std::vector<Turn> m_turns;
    std::vector<uint32_t> m_intoStart;  // by node, into m_into
    std::vector<Turn> m_into;
    std::vector<Level> m_levels;  // by level from 1
    // The nodes of each level-1 cell one after another, and each node's place among its cell's.
    std::vector<uint32_t> m_cellNodesStart;  // by level-1 cell
    std::vector<uint32_t> m_cellNodes;
    std::vector<uint32_t> m_placeInCell;  // by node
    // The ways PathWithin found, by level from 1, keyed by from above and to below: the routes of one area cross the
    // same cells by the same main roads, and a search within a cell costs far more than a copy.
    using UnpackedWays = Root::Concurrency::CLRUCache<uint64_t, std::shared_ptr<const std::vector<uint32_t>>>;
    std::vector<std::unique_ptr<UnpackedWays>> m_unpacked;
};
}  // namespace RouteCompute::Overlay
