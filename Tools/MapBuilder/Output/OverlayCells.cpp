/*
 * Turns the road network into nested groups of junctions by repeated graph cutting. Junctions with
 * a level-0 record are first renumbered by record offset, and that dense index stands for a
 * junction in the neighbour lists, the cuts and the cell tables. The junction count fixes the
 * number of levels, then the cutting runs from the coarsest level down, each pass taking the cells
 * of the pass before as its input. At the end the indexes become record offsets again, stored
 * beside each junction's finest cell and the parent links between levels.
 */
#include "MapBuilder/Output/OverlayCells.h"

#include <metis.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace MapBuilder
{
namespace
{
// The junctions with a record, in record order, and their neighbours by that order, each once.
struct JunctionGraph
{
    std::vector<uint32_t> junctions;  // network indexes, by ascending record offset
    std::vector<std::vector<uint32_t>> neighbours;
};

// Level-0 offsets {0, 300, 100} give junctions {2, 1}: junction 2 gets index 0, junction 1 index 1
// and junction 0 none. Each road enters the lists of both its ends, because METIS needs a
// symmetric graph.
JunctionGraph GraphOf(const RoadNetwork& network, const std::vector<uint32_t>& level0Offsets)
{
    JunctionGraph graph;
    for (uint32_t junction = 0; junction < level0Offsets.size(); ++junction)
    {
        if (level0Offsets[junction] != 0)
            graph.junctions.push_back(junction);
    }
    std::sort(graph.junctions.begin(), graph.junctions.end(),
              [&](uint32_t a, uint32_t b) { return level0Offsets[a] < level0Offsets[b]; });
    std::vector<uint32_t> indexOf(level0Offsets.size(), UINT32_MAX);
    for (uint32_t index = 0; index < graph.junctions.size(); ++index)
        indexOf[graph.junctions[index]] = index;
    graph.neighbours.resize(graph.junctions.size());
    for (const Road& road : network.roads)
    {
        if (road.from >= indexOf.size() || road.to >= indexOf.size())
            continue;
        const uint32_t from = indexOf[road.from];
        const uint32_t to = indexOf[road.to];
        // Ends without a record have no index to link, and METIS takes no vertex as its own
        // neighbour, so loops go too.
        if (from == UINT32_MAX || to == UINT32_MAX || from == to)
            continue;
        graph.neighbours[from].push_back(to);
        graph.neighbours[to].push_back(from);
    }
    for (std::vector<uint32_t>& around : graph.neighbours)
    {
        // Parallel roads between two junctions collapse into one link and so weigh no more in a
        // cut than a single road.
        std::sort(around.begin(), around.end());
        around.erase(std::unique(around.begin(), around.end()), around.end());
    }
    return graph;
}

// Levels count from 1: 64, 512, then 4096 junctions.
uint32_t CellSizeOf(size_t level)
{
    uint32_t size = kOverlayFinestCell;
    for (size_t i = 1; i < level; ++i)
        size *= kOverlayCellGrowth;
    return size;
}

// Cuts the members (indexes into the graph) into parts; part[i] for members[i].
std::vector<idx_t> Cut(const JunctionGraph& graph, const std::vector<uint32_t>& members, idx_t parts)
{
    std::vector<idx_t> part(members.size(), 0);
    if (parts <= 1)
        return part;
    // METIS numbers the vertices of a call from 0, so members get local numbers; -1 marks
    // junctions of other cells, whose links are left out below.
    std::vector<idx_t> local(graph.junctions.size(), -1);
    for (size_t i = 0; i < members.size(); ++i)
        local[members[i]] = static_cast<idx_t>(i);
    // The neighbours of vertex i lie in adjncy from xadj[i] up to, but not including, xadj[i + 1],
    // hence the leading 0.
    std::vector<idx_t> xadj{0};
    std::vector<idx_t> adjncy;
    for (const uint32_t member : members)
    {
        for (const uint32_t neighbour : graph.neighbours[member])
        {
            if (local[neighbour] >= 0)
                adjncy.push_back(local[neighbour]);
        }
        xadj.push_back(static_cast<idx_t>(adjncy.size()));
    }
    idx_t vertices = static_cast<idx_t>(members.size());
    idx_t constraints = 1;
    idx_t cut = 0;
    idx_t options[METIS_NOPTIONS];
    METIS_SetDefaultOptions(options);
    options[METIS_OPTION_SEED] = 2026;
    const int result = METIS_PartGraphKway(&vertices, &constraints, xadj.data(), adjncy.data(), nullptr, nullptr,
                                           nullptr, &parts, nullptr, nullptr, options, &cut, part.data());
    if (result != METIS_OK)
        throw std::runtime_error("METIS could not cut the road graph into overlay cells (error " +
                                 std::to_string(result) + ")");
    return part;
}
}  // namespace

MapWriter::OverlayPartition CutIntoOverlayCells(const RoadNetwork& network, const std::vector<uint32_t>& level0Offsets)
{
    const JunctionGraph graph = GraphOf(network, level0Offsets);
    const size_t count = graph.junctions.size();
    size_t levels = 1;
    // The second level comes at 8 * 512 = 4096 junctions, the third at 8 * 4096 = 32768.
    while (count >= kOverlayTopCells * size_t{CellSizeOf(levels + 1)} && levels < MapWriter::kOverlayMostLevels)
        ++levels;

    // From the top: each cell of a level cut into the cells of the level below.
    std::vector<std::vector<uint32_t>> cellOf(levels + 1, std::vector<uint32_t>(count, 0));  // by level, by member
    std::vector<uint32_t> cellCounts(levels + 1, 0);
    std::vector<std::vector<uint32_t>> parents(levels + 1);
    std::vector<std::vector<uint32_t>> cells{std::vector<uint32_t>(count)};  // the whole graph, one cell above the top
    std::iota(cells[0].begin(), cells[0].end(), 0u);
    for (size_t level = levels; level >= 1; --level)
    {
        std::vector<std::vector<uint32_t>> finer;
        for (uint32_t upper = 0; upper < cells.size(); ++upper)
        {
            const std::vector<uint32_t>& members = cells[upper];
            // Rounded to the nearest count: at level 1, 95 members stay one cell and 96 make two.
            // The minimum of one keeps a small cell from asking for zero parts.
            const auto parts =
                static_cast<idx_t>(std::max<size_t>(1, (members.size() + CellSizeOf(level) / 2) / CellSizeOf(level)));
            const std::vector<idx_t> part = Cut(graph, members, parts);
            // Parts METIS left empty get no cell.
            std::vector<uint32_t> numbered(static_cast<size_t>(parts), UINT32_MAX);
            for (size_t i = 0; i < members.size(); ++i)
            {
                uint32_t& cell = numbered[static_cast<size_t>(part[i])];
                // A cell gets its number when its first member turns up, and its parent in the
                // same step, so parents[level] stays parallel to finer.
                if (cell == UINT32_MAX)
                {
                    cell = static_cast<uint32_t>(finer.size());
                    finer.emplace_back();
                    parents[level].push_back(upper);
                }
                finer[cell].push_back(members[i]);
                cellOf[level][members[i]] = cell;
            }
        }
        cellCounts[level] = static_cast<uint32_t>(finer.size());
        cells = std::move(finer);
    }

    MapWriter::OverlayPartition partition;
    for (size_t member = 0; member < count; ++member)
    {
        partition.junctionOffsets.push_back(level0Offsets[graph.junctions[member]]);
        partition.cells.push_back(cellOf[1][member]);
    }
    partition.cellCounts.assign(cellCounts.begin() + 1, cellCounts.end());
    // The top level's parent is the whole graph, which is no cell of the partition, so its links
    // are left out; entry 0 holds the parents of level 1's cells.
    for (size_t level = 1; level < levels; ++level)
        partition.parents.push_back(std::move(parents[level]));
    return partition;
}
}  // namespace MapBuilder
