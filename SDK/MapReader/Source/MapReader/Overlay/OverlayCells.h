#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace MapReader
{
// The routing overlay's cells of one map: its level-0 junctions cut into nested cells, level 1 the finest, each cell
// inside one cell of every level above. Read from the map's overlay file (OverlayCellsBytes.h), then read-only.
//
//   const std::optional<uint32_t> junction = cells.Find(offset);
//   const uint32_t cell = cells.CellOf(*junction, 2);
struct OverlayCells
{
    std::vector<uint32_t> junctionOffsets;  // ascending: the junction records of the level-0 graph file
    std::vector<uint32_t> cells;            // by junction, its level-1 cell
    std::vector<uint32_t> cellCounts;       // by level from 1
    // By level from 1 but the last, by cell: the cell of the next level up.
    std::vector<std::vector<uint32_t>> parents;

    size_t Levels() const { return cellCounts.size(); }
    size_t JunctionCount() const { return junctionOffsets.size(); }
    // The index of the junction record at offset; none for an offset the file does not hold.
    std::optional<uint32_t> Find(uint32_t offset) const;
    // level 1 to Levels().
    uint32_t CellOf(uint32_t junction, size_t level) const;
};
}  // namespace MapReader
