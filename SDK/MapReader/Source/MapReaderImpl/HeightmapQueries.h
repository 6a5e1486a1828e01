#pragma once

#include "MapReader/Source/MapReader/Heightmap.h"

#include <memory>
#include <vector>

namespace MapReader
{
class CMMFMap;

// The terrain queries of the facade over a list of loaded maps, synchronous on the caller's thread. A map takes
// part when it has a terrain file with a valid header; a level counts only for the files that have it.
//
//   cell (level, x, y): column (x - left) / cell extent, row (y - bottom) / cell extent of the level's rectangle
//   cell table of a level: one u32 per cell, row by row from the bottom row: the cell's file position, 0 for none
//   cell data, tag 0x564A5032: N × N i16 heights; else i32 minimum, i32 maximum, then N × N u8 samples b, each
//   height b × ((maximum - minimum) / 254) + minimum
namespace HeightmapQueries
{
using Maps = std::vector<std::shared_ptr<const CMMFMap>>;

// Copies the first cell found in list order into the inner N × N part of cell's (N + 2) × (N + 2) buffer. A read
// that is pending, fails or comes short ends the walk with NotSynchronouslyAccessible, logged at Error.
HeightmapResult LoadCell(const Maps& maps, int level, int x, int y, IHeightmapCell& cell);
// Whether a map's level covers the point; reads nothing.
bool IsAvailable(const Maps& maps, int level, int x, int y);
// The geometry of the first map's terrain file.
HeightmapDescriptor GetDescriptor(const Maps& maps);
}  // namespace HeightmapQueries
}  // namespace MapReader
