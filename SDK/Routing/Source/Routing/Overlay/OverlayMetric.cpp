/*
 * Prices the turns between roads, then condenses them into tables of the cheapest cost from a
 * cell's entries to its exits, level by level. The constructor does it all in a fixed order:
 * turns, cell numbering, then per level the boundary lists and the searches that fill the tables.
 * Level 1 searches the turns themselves; a higher level searches the tables of the level below, so
 * levels must be built from the bottom up. Queries afterwards read spans of these flat arrays, and
 * PathWithin turns a table's cost back into nodes by repeating the searches downwards, keeping the
 * ways it has unpacked.
 */
#include "Routing/Source/Routing/Overlay/OverlayMetric.h"

#include "Routing/Source/Routing/Overlay/Internal/CostHeap.h"
#include "Routing/Source/Routing/Overlay/Internal/ParallelWork.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace RouteCompute::Overlay
{
namespace
{
// A double infinity cast to float stays infinity, so a cost the search never set arrives in the
// table equal to this value.
constexpr float kUnreached = std::numeric_limits<float>::infinity();
// Serves three ends: the predecessor of a search's start, an exit to stop at that no exit matches,
// and the start of a cell in which no child has been found yet.
constexpr uint32_t kNoPlace = 0xFFFFFFFF;
}  // namespace

// A cell's search: the costs by place (the cell's nodes, then its exits), the place each was reached from, and a
// heap of (cost, place).
struct OverlayMetric::Search
{
    // Sums are kept in double while searching and rounded to float once, when a row of the table
    // is stored.
    std::vector<double> costs;
    std::vector<uint32_t> from;
    CostHeap heap;

    void Reset(size_t count)
    {
        costs.assign(count, std::numeric_limits<double>::infinity());
        from.assign(count, kNoPlace);
        heap.Clear();
    }
    // Keeps a place's cost if it is cheaper than the one known. The heap has no decrease operation
    // here: the older, dearer pair stays in it and SearchWithin skips it when it surfaces. The
    // strict comparison keeps the first of two equal ways and turns away an infinite cost.
    void Offer(uint32_t place, double cost, uint32_t reachedFrom)
    {
        if (cost < costs[place])
        {
            costs[place] = cost;
            from[place] = reachedFrom;
            heap.Push({cost, place});
        }
    }
};

namespace
{
// A null flag means the build cannot be stopped. Relaxed order is enough, as the flag's value is
// all that is read here.
void ThrowIfStopped(const std::atomic<bool>* stop)
{
    if (stop != nullptr && stop->load(std::memory_order_relaxed))
        throw CustomizationStopped();
}
}  // namespace

// m_levels is sized through m_pTopology, since the parameter has been moved from by then;
// m_pTopology must therefore be declared before m_levels.
OverlayMetric::OverlayMetric(std::shared_ptr<const OverlayTopology> topology, const MakePriceTurns& makePrice,
                             const std::atomic<bool>* stop)
    : m_pTopology(std::move(topology)), m_levels(m_pTopology->Levels())
{
    // Both must come before the loop: the searches of level 1 read the turns, and NodesOf reads
    // the cell numbering.
    BuildTurns(makePrice, stop);
    NumberCells();
    for (size_t level = 1; level <= m_levels.size(); ++level)
    {
        // Sizes this level's tables, which Customize then fills; the next round's Customize reads
        // them as the level below.
        FindBoundaries(level);
        Customize(level, stop);
        m_unpacked.push_back(std::make_unique<UnpackedWays>(kUnpackedKept));
    }
}

void OverlayMetric::BuildTurns(const MakePriceTurns& makePrice, const std::atomic<bool>* stop)
{
    // In runs of nodes, each run's turns priced by one worker, then put together in node order.
    constexpr size_t kRun = 4096;
    // The number of runs is rounded up: 4096 nodes make 1 run, 4097 make 2. Without nodes there
    // are 0 runs, yet the worker count stays at least 1.
    const size_t nodes = m_pTopology->NodeCount();
    const size_t runs = (nodes + kRun - 1) / kRun;
    const size_t workers = std::min(CustomizationWorkers(), std::max<size_t>(runs, 1));
    // One pricer per worker, all made here before the work starts, so that no two workers call the
    // same one.
    std::vector<PriceTurns> prices;
    for (size_t worker = 0; worker < workers; ++worker)
        prices.push_back(makePrice());
    std::vector<std::vector<Turn>> runTurns(runs);
    // A node belongs to exactly one run, so workers write to different elements of counts and
    // runTurns and need no lock.
    std::vector<uint32_t> counts(nodes, 0);
    ForEachOnWorkers(runs, workers,
                     [&](size_t worker, size_t run)
                     {
                         ThrowIfStopped(stop);
                         std::vector<Turn> turns;
                         for (size_t node = run * kRun; node < std::min(nodes, (run + 1) * kRun); ++node)
                         {
                             turns.clear();
                             prices[worker](static_cast<uint32_t>(node), turns);
                             // The cheapest of two ways onto one road (a road read twice at a junction) is the turn.
                             std::sort(turns.begin(), turns.end(),
                                       [](const Turn& a, const Turn& b)
                                       { return a.to != b.to ? a.to < b.to : a.cost < b.cost; });
                             // The sort put the cheapest turn onto a road first among its equals,
                             // and unique keeps the first: turns (7, 3.0), (5, 2.0), (7, 1.5)
                             // become (5, 2.0), (7, 1.5).
                             turns.erase(std::unique(turns.begin(), turns.end(),
                                                     [](const Turn& a, const Turn& b) { return a.to == b.to; }),
                                         turns.end());
                             CheckTurnsKeepToCells(static_cast<uint32_t>(node), turns);
                             counts[node] = static_cast<uint32_t>(turns.size());
                             runTurns[run].insert(runTurns[run].end(), turns.begin(), turns.end());
                         }
                     });
    // Running sums with one element more than there are nodes, so a node's turns lie between its
    // own start and the next: counts 2, 0, 3 give 0, 2, 2, 5, and the middle node has an empty
    // range.
    m_turnsStart.assign(nodes + 1, 0);
    for (size_t node = 0; node < nodes; ++node)
        m_turnsStart[node + 1] = m_turnsStart[node] + counts[node];
    m_turns.reserve(m_turnsStart.back());
    // Runs are joined in ascending order, whichever worker finished first, because m_turnsStart
    // assumes node order. The swap releases a run's memory at once, where clear would keep its
    // capacity.
    for (std::vector<Turn>& turns : runTurns)
    {
        m_turns.insert(m_turns.end(), turns.begin(), turns.end());
        std::vector<Turn>().swap(turns);
    }
    // The same turns grouped by the node they lead to: count per target, sum up, then place each
    // turn at its target's next free slot.
    m_intoStart.assign(nodes + 1, 0);
    for (const Turn& turn : m_turns)
        ++m_intoStart[turn.to + 1];
    for (size_t node = 0; node < nodes; ++node)
        m_intoStart[node + 1] += m_intoStart[node];
    m_into.resize(m_turns.size());
    // A copy serves as write positions, so that m_intoStart keeps the starts while the slots fill
    // up.
    std::vector<uint32_t> filled(m_intoStart.begin(), m_intoStart.end() - 1);
    for (uint32_t node = 0; node < nodes; ++node)
    {
        for (const Turn& turn : TurnsFrom(node))
            m_into[filled[turn.to]++] = {node, turn.cost};
    }
}

// Makes sure a turn's target starts from the cell its source lies in, on all levels. SearchWithin
// relies on this: it takes a target that is no exit for a node of the same cell and uses its place
// there unchecked.
void OverlayMetric::CheckTurnsKeepToCells(uint32_t node, std::span<const Turn> turns) const
{
    const OverlayTopology& topology = *m_pTopology;
    for (const Turn& turn : turns)
    {
        for (size_t level = 1; level <= topology.Levels(); ++level)
        {
            if (topology.Cell(node, level) != topology.CellFrom(turn.to, level))
                throw std::runtime_error("an overlay turn leaves the cell of its junction");
        }
    }
}

// The span points into the metric's own array and is valid only as long as that is. A node without
// turns gives an empty span.
std::span<const Turn> OverlayMetric::TurnsFrom(uint32_t node) const
{
    return {m_turns.data() + m_turnsStart[node], m_turns.data() + m_turnsStart[node + 1]};
}

// In these entries the field to holds the node the turn comes from, not the one it leads to.
std::span<const Turn> OverlayMetric::TurnsInto(uint32_t node) const
{
    return {m_into.data() + m_intoStart[node], m_into.data() + m_intoStart[node + 1]};
}

// Levels count from 1 and are stored from 0, here and throughout; level 0 has no tables and must
// not be passed.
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

// A cell's table lies row by row, one row per entry: with 3 exits, the row of entry 2 starts 6
// floats after the cell's start. The entry is its index within the cell, not a node.
std::span<const float> OverlayMetric::CliqueRow(uint32_t cell, size_t level, uint32_t entry) const
{
    const Level& at = m_levels[level - 1];
    const size_t exits = at.exitsStart[cell + 1] - at.exitsStart[cell];
    return {at.cliques.data() + at.cliqueStart[cell] + entry * exits, exits};
}

// Infinity means that the exit cannot be reached from the entry within the cell.
float OverlayMetric::Clique(uint32_t cell, size_t level, uint32_t entry, uint32_t exit) const
{
    return CliqueRow(cell, level, entry)[exit];
}

void OverlayMetric::NumberCells()
{
    const OverlayTopology& topology = *m_pTopology;
    const size_t nodes = topology.NodeCount();
    if (m_levels.empty())
        return;
    // Groups the nodes by their level 1 cell; a node's place is its rank among the nodes of that
    // cell, in ascending node order.
    m_cellNodesStart.assign(topology.CellCount(1) + 1, 0);
    for (uint32_t node = 0; node < nodes; ++node)
        ++m_cellNodesStart[topology.Cell(node, 1) + 1];
    for (uint32_t cell = 0; cell < topology.CellCount(1); ++cell)
        m_cellNodesStart[cell + 1] += m_cellNodesStart[cell];
    m_cellNodes.resize(nodes);
    m_placeInCell.resize(nodes);
    std::vector<uint32_t> filled(m_cellNodesStart.begin(), m_cellNodesStart.end() - 1);
    for (uint32_t node = 0; node < nodes; ++node)
    {
        const uint32_t cell = topology.Cell(node, 1);
        m_placeInCell[node] = filled[cell] - m_cellNodesStart[cell];
        m_cellNodes[filled[cell]++] = node;
    }
    // The builder numbers the cells within a cell one after another.
    for (size_t level = 2; level <= m_levels.size(); ++level)
    {
        std::vector<uint32_t>& start = m_levels[level - 1].childrenStart;
        std::vector<uint32_t> last(topology.CellCount(level), 0);
        // The highest value marks a cell without children and loses against any child in the min
        // below.
        start.assign(topology.CellCount(level) + 1, kNoPlace);
        for (uint32_t node = 0; node < nodes; ++node)
        {
            const uint32_t cell = topology.Cell(node, level);
            const uint32_t child = topology.Cell(node, level - 1);
            start[cell] = std::min(start[cell], child);
            last[cell] = std::max(last[cell], child + 1);
        }
        start.back() = topology.CellCount(level - 1);
        // Runs backwards so that a cell without children can take the next one's start, already
        // settled, and so gets an empty range. With children 0 to 2, none, and 3 to 4, the starts
        // become 0, 3, 3, 5. For the others, the last child must end where the next cell starts,
        // or the range would take in another cell's children.
        for (uint32_t cell = topology.CellCount(level); cell-- > 0;)
        {
            if (start[cell] == kNoPlace)
                start[cell] = start[cell + 1];
            else if (last[cell] != start[cell + 1])
                throw std::runtime_error("the overlay's cells on a level do not follow one another within their cell");
        }
    }
}

void OverlayMetric::FindBoundaries(size_t level)
{
    const OverlayTopology& topology = *m_pTopology;
    const size_t nodes = topology.NodeCount();
    const uint32_t cells = topology.CellCount(level);
    Level& at = m_levels[level - 1];
    // A node that crosses enters the cell it lies in and leaves the cell of the junction it leaves.
    const auto number =
        [&](auto cellOf, std::vector<uint32_t>& index, std::vector<uint32_t>& start, std::vector<uint32_t>& list)
    {
        // Nodes that do not cross keep kNone, which is how SearchWithin tells an inner node from
        // an exit.
        index.assign(nodes, kNone);
        start.assign(cells + 1, 0);
        for (uint32_t node = 0; node < nodes; ++node)
        {
            if (topology.Crosses(node, level))
                ++start[cellOf(node) + 1];
        }
        for (uint32_t cell = 0; cell < cells; ++cell)
            start[cell + 1] += start[cell];
        list.resize(start.back());
        std::vector<uint32_t> filled(start.begin(), start.end() - 1);
        for (uint32_t node = 0; node < nodes; ++node)
        {
            if (!topology.Crosses(node, level))
                continue;
            const uint32_t cell = cellOf(node);
            // The index counts from 0 within the cell, and the list holds the nodes cell by cell,
            // so start plus index finds the node again.
            index[node] = filled[cell] - start[cell];
            list[filled[cell]++] = node;
        }
    };
    // A crossing node is numbered twice: as an entry of the cell it lies in and as an exit of the
    // one it comes from.
    number([&](uint32_t node) { return topology.Cell(node, level); }, at.entryIndex, at.entriesStart, at.entries);
    number([&](uint32_t node) { return topology.CellFrom(node, level); }, at.exitIndex, at.exitsStart, at.exits);
    at.cliqueStart.assign(cells + 1, 0);
    // One operand is widened to size_t first, so the product of entries and exits is not computed
    // in 32 bits.
    for (uint32_t cell = 0; cell < cells; ++cell)
        at.cliqueStart[cell + 1] = at.cliqueStart[cell] + size_t{at.entriesStart[cell + 1] - at.entriesStart[cell]} *
                                                              (at.exitsStart[cell + 1] - at.exitsStart[cell]);
    at.cliques.assign(at.cliqueStart.back(), kUnreached);
}

// Describes what a search in the cell runs over. On level 1 these are the cell's nodes; above, the
// entries of its child cells, which form one stretch of the lower level's list because the
// children are numbered consecutively.
OverlayMetric::CellNodes OverlayMetric::NodesOf(uint32_t cell, size_t level) const
{
    CellNodes nodes{level, cell, 0, 0, 0, {}};
    if (level == 1)
    {
        nodes.begin = m_cellNodesStart[cell];
        nodes.count = m_cellNodesStart[cell + 1] - nodes.begin;
        return nodes;
    }
    const Level& below = m_levels[level - 2];
    const uint32_t first = m_levels[level - 1].childrenStart[cell];
    const uint32_t last = m_levels[level - 1].childrenStart[cell + 1];
    nodes.begin = below.entriesStart[first];
    nodes.count = below.entriesStart[last] - nodes.begin;
    nodes.subexitsBegin = below.exitsStart[first];
    // Translates the children's exits into places of this search. An exit that lands in the same
    // cell is an entry of a sibling and gets that entry's place; one that leaves the cell gets a
    // place after all the nodes. PlaceOf subtracts nodes.begin, so that must be set before.
    for (uint32_t exit = below.exitsStart[first]; exit < below.exitsStart[last]; ++exit)
    {
        const uint32_t node = below.exits[exit];
        nodes.subexitPlaces.push_back(m_pTopology->Cell(node, level) == cell ? PlaceOf(nodes, node)
                                                                             : nodes.count + ExitIndex(node, level));
    }
    return nodes;
}

// Holds only for nodes of this cell, and above level 1 only for those that enter a child cell.
// With begin at 10, a child whose entries start at 14 and index 2 there, the place is 6.
uint32_t OverlayMetric::PlaceOf(const CellNodes& nodes, uint32_t node) const
{
    if (nodes.level == 1)
        return m_placeInCell[node];
    const size_t below = nodes.level - 1;
    const Level& at = m_levels[below - 1];
    return at.entriesStart[m_pTopology->Cell(node, below)] + at.entryIndex[node] - nodes.begin;
}

// The inverse of PlaceOf, for places below nodes.count; the places behind them stand for exits and
// have no node in these lists.
uint32_t OverlayMetric::NodeAt(const CellNodes& nodes, uint32_t place) const
{
    if (nodes.level == 1)
        return m_cellNodes[nodes.begin + place];
    return m_levels[nodes.level - 2].entries[nodes.begin + place];
}

// Dijkstra's search from one entry to the cell's exits, leaving costs and predecessors in search
// for the caller. It needs costs that are not negative. With until set to an exit's index it ends
// once that exit's cost is final, and other places may then hold costs that are not; with kNoPlace
// it runs until the heap is empty.
void OverlayMetric::SearchWithin(const CellNodes& nodes, uint32_t entry, Search& search, uint32_t until) const
{
    const OverlayTopology& topology = *m_pTopology;
    const size_t level = nodes.level;
    const uint32_t cell = nodes.cell;
    const uint32_t exits = static_cast<uint32_t>(Exits(cell, level).size());
    search.Reset(size_t{nodes.count} + exits);
    // The entry starts at 0, so a table's cost holds what is paid after entering, up to and
    // including the turn onto the exit.
    search.Offer(PlaceOf(nodes, entry), 0.0, kNoPlace);
    while (!search.heap.Empty())
    {
        const auto [cost, place] = search.heap.Top();
        search.heap.Pop();
        // A pair left over from before the place got cheaper; the cheaper one has been handled
        // already.
        if (cost > search.costs[place])
            continue;
        // Places from nodes.count on are exits: with 50 nodes, place 53 is exit 3. Nothing is
        // searched beyond them, so a way never leaves the cell and comes back.
        if (place >= nodes.count)
        {
            if (place - nodes.count == until)
                return;
            continue;
        }
        const uint32_t node = NodeAt(nodes, place);
        if (level == 1)
        {
            // On within the cell, or out of it by one of its exits, where the search stops: a turn keeps to the cell
            // of its junction, so the node it leads to leaves the cell exactly where it crosses the level's border.
            for (const Turn& turn : TurnsFrom(node))
            {
                const uint32_t exit = ExitIndex(turn.to, 1);
                search.Offer(exit == kNone ? m_placeInCell[turn.to] : nodes.count + exit, cost + turn.cost, place);
            }
            continue;
        }
        // Over the clique of the cell it enters on the level below.
        const size_t below = level - 1;
        const uint32_t subcell = topology.Cell(node, below);
        const std::span<const float> row = CliqueRow(subcell, below, EntryIndex(node, below));
        // subexitPlaces lists the exits of all children in one run; from the subcell's offset on,
        // places[out] belongs to the same exit as row[out].
        const uint32_t* places =
            nodes.subexitPlaces.data() + (m_levels[below - 1].exitsStart[subcell] - nodes.subexitsBegin);
        for (size_t out = 0; out < row.size(); ++out)
        {
            if (row[out] != kUnreached)
                search.Offer(places[out], cost + row[out], place);
        }
    }
}

// Fills the level's tables, cell by cell on several workers. A cell writes to its own stretch of
// cliques and reads only the finished level below, so no lock is needed; each worker reuses one
// Search for its cells.
void OverlayMetric::Customize(size_t level, const std::atomic<bool>* stop)
{
    Level& at = m_levels[level - 1];
    const size_t workers = CustomizationWorkers();
    std::vector<Search> searches(workers);
    ForEachOnWorkers(m_pTopology->CellCount(level), workers,
                     [&](size_t worker, size_t item)
                     {
                         ThrowIfStopped(stop);
                         const auto cell = static_cast<uint32_t>(item);
                         const CellNodes nodes = NodesOf(cell, level);
                         const std::span<const uint32_t> entries = Entries(cell, level);
                         const size_t exits = Exits(cell, level).size();
                         Search& search = searches[worker];
                         for (uint32_t in = 0; in < entries.size(); ++in)
                         {
                             // One full search gives the entry's whole row, as the exits' costs
                             // follow the nodes' in search.costs.
                             SearchWithin(nodes, entries[in], search, kNoPlace);
                             float* row = at.cliques.data() + at.cliqueStart[cell] + size_t{in} * exits;
                             for (size_t out = 0; out < exits; ++out)
                                 row[out] = static_cast<float>(search.costs[nodes.count + out]);
                         }
                     });
}

// Appends the nodes after from up to and including to, so ways can be joined without repeating the
// node between them. The pair must be an entry and an exit of the same cell on this level.
void OverlayMetric::PathWithin(size_t level, uint32_t from, uint32_t to, std::vector<uint32_t>& path) const
{
    UnpackedWays& unpacked = *m_unpacked[level - 1];
    // Both nodes fit side by side in 64 bits, from in the upper half, so different pairs, and the
    // two directions of a pair, get different keys.
    const uint64_t key = uint64_t{from} << 32 | to;
    std::optional<std::shared_ptr<const std::vector<uint32_t>>> way = unpacked.Lookup(key);
    if (!way)
    {
        Search search;
        std::vector<uint32_t> chain;
        std::vector<uint32_t> nodes;
        AppendPathWithin(level, from, to, search, chain, nodes);
        way = unpacked.Insert(key, std::make_shared<const std::vector<uint32_t>>(std::move(nodes)));
    }
    path.insert(path.end(), (*way)->begin(), (*way)->end());
}

void OverlayMetric::AppendPathWithin(size_t level, uint32_t from, uint32_t to, Search& search,
                                     std::vector<uint32_t>& chain, std::vector<uint32_t>& path) const
{
    const CellNodes nodes = NodesOf(m_pTopology->Cell(from, level), level);
    const uint32_t target = nodes.count + ExitIndex(to, level);
    SearchWithin(nodes, from, search, target - nodes.count);
    // Reached when asked for a pair whose table cost is infinite; callers must pass only pairs
    // with a finite one.
    if (search.costs[target] == std::numeric_limits<double>::infinity())
        throw std::logic_error("an overlay clique has no way within its cell");
    // The nodes back to from, then, above level 1, each clique of the level below unpacked in its turn.
    const size_t begin = chain.size();
    // The exit is added by hand, since NodeAt knows no exit places. The walk back then ends at
    // from, whose predecessor is kNoPlace, and reversing gives from, the nodes between, to.
    chain.push_back(to);
    for (uint32_t place = search.from[target]; place != kNoPlace; place = search.from[place])
        chain.push_back(NodeAt(nodes, place));
    std::reverse(chain.begin() + static_cast<std::ptrdiff_t>(begin), chain.end());
    // The first node, from, is left out: it either ended the piece before or is known to the
    // caller.
    if (level == 1)
        path.insert(path.end(), chain.begin() + static_cast<std::ptrdiff_t>(begin) + 1, chain.end());
    else
    {
        // The search and the chain's tail serve the level below once this level's chain is read.
        const size_t end = chain.size();
        // Goes by index and a fixed end because the calls push to the same chain and may move its
        // storage. A chain A, B, C unpacks A to B, then B to C, each within one child cell, and
        // each call cuts the chain back to where it found it.
        for (size_t i = begin + 1; i < end; ++i)
            AppendPathWithin(level - 1, chain[i - 1], chain[i], search, chain, path);
    }
    chain.resize(begin);
}

// Counts the elements in the flat arrays, not their spare capacity; the topology and the kept
// unpacked ways are not included.
size_t OverlayMetric::ByteSize() const
{
    size_t bytes =
        (m_turns.size() + m_into.size()) * sizeof(Turn) + (m_turnsStart.size() + m_intoStart.size()) * sizeof(uint32_t);
    bytes += (m_cellNodesStart.size() + m_cellNodes.size() + m_placeInCell.size()) * sizeof(uint32_t);
    for (const Level& level : m_levels)
        bytes += (level.entryIndex.size() + level.exitIndex.size() + level.entries.size() + level.exits.size() +
                  level.entriesStart.size() + level.exitsStart.size() + level.childrenStart.size()) *
                     sizeof(uint32_t) +
                 level.cliqueStart.size() * sizeof(size_t) + level.cliques.size() * sizeof(float);
    return bytes;
}
}  // namespace RouteCompute::Overlay
