#pragma once

#include "MapReader/Source/MapReader/Overlay/OverlayCells.h"

#include <cstdint>
#include <memory>
#include <span>

// The routing overlay file (".ovl"), little endian throughout:
//
//   0    char[4]  "MOVL"
//   4    u16      version, 1
//   6    u16      L, the levels: 1 to 8
//   8    u32      N, the junctions
//   12   u32[L]   the cell count of each level from 1; none is 0 unless N is, and none exceeds N
//   ...  N x (u32 junction record offset, strictly ascending; u32 its level-1 cell, below the level's count)
//   ...  for level 1 to L-1: u32 by cell of the level, its cell on the level above, below that level's count
//
// The file is exactly that long. Every count is checked against the bytes there before it sizes anything.
namespace MapReader
{
enum class EOverlayFileError
{
    None,
    ShortFile,  // shorter than its header and counts say
    BadMagic,
    UnknownVersion,
    BadLevels,      // no level, or more than 8
    BadCellCounts,  // a level without cells over junctions, or more cells than junctions
    LongFile,       // bytes after the last table
    UnorderedJunctions,
    CellOutOfRange,  // a junction's cell, or a cell's parent, past its level's count
};

// What the error says of the file, to follow "the routing overlay file ".
const char* DescribeOverlayFileError(EOverlayFileError error);

struct OverlayCellsRead
{
    std::shared_ptr<const OverlayCells> cells;  // null unless error is None
    EOverlayFileError error = EOverlayFileError::None;
};

OverlayCellsRead ReadOverlayCells(std::span<const uint8_t> bytes);
}  // namespace MapReader
