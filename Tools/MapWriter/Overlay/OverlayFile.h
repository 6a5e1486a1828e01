#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

// The routing overlay file (".ovl"): the map's level-0 junctions cut into nested cells, level 1 the finest. Little
// endian throughout:
//
//   char[4] "MOVL", u16 version (1), u16 L levels (1 to 8), u32 N junctions
//   u32 cell count, by level 1 to L
//   N x (u32 junction record offset in the level-0 graph file, strictly ascending; u32 its level-1 cell)
//   for level 1 to L-1: u32 by cell of the level, the cell of the level above that holds it
//
//   MapWriter::Bytes file = MapWriter::EncodeOverlayFile({{16, 40}, {0, 1}, {2}, {}});
namespace MapWriter
{
inline constexpr char kOverlayMagic[4] = {'M', 'O', 'V', 'L'};
inline constexpr uint16_t kOverlayVersion = 1;
inline constexpr uint16_t kOverlayMostLevels = 8;

struct OverlayPartition
{
    std::vector<uint32_t> junctionOffsets;  // ascending
    std::vector<uint32_t> cells;            // by junction, its level-1 cell
    std::vector<uint32_t> cellCounts;       // by level from 1
    // By level from 1 but the last, by cell: the cell of the next level up.
    std::vector<std::vector<uint32_t>> parents;
};

// Writes the partition as given, lies included (the reader's tests need them); throws std::invalid_argument only
// when the vectors disagree in size.
Bytes EncodeOverlayFile(const OverlayPartition& partition);
}  // namespace MapWriter
