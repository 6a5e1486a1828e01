#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// The decoded content of a height map ".hmp" (the file itself is block-compressed: HeightMapContainer). All
// values i32 little-endian unless said otherwise.
//
//   header, 48 bytes:
//     0 left  4 bottom  8 right  12 top   the map's rectangle (1e-5 degree), bottom before top
//    16 columns  20 rows                  level 0's grid of cells (at least 1 each)
//    24 cellSize                          samples per cell side: 16, 64 or 128
//    28 spacing                           of level 0's samples in 1e-5 degree: 240
//    32 levels                            1 to 5
//    36 sharedBlocks  40 sharedBlockSize  the shared prefix blocks of the image-coded blocks
//    44 tag                               u32 0x564A5032 (this layout); 0x434F434B: the older layout
//   level records, 28 bytes each, for levels 1 to levels - 1:
//     left, top, right, bottom, columns, rows, cellTableOffset
//   the shared prefix blocks, one after the other
//   level 0's cell table (at 48 + 28 × (levels - 1) + sharedBlocks × sharedBlockSize), then the other levels'
//   tables: one u32 per cell, row by row, the offset of the cell's data or 0 for a cell without data
//   the cells' data: cellSize × cellSize i16 heights each (PackHeights)
//
// In the older layout only the first 28 bytes of the header count: level 0's cell table follows at 28, and its
// cells hold an 8-byte record and cellSize × cellSize bytes.
namespace MapWriter
{
struct HeightMapLayout
{
    static constexpr uint32_t kTag = 0x564A5032;
    static constexpr uint32_t kOlderTag = 0x434F434B;
    static constexpr size_t kHeaderSize = 48;
    static constexpr size_t kOlderHeaderSize = 28;
    static constexpr size_t kLevelRecordSize = 28;
    static constexpr int32_t kSpacing = 240;
};

struct HeightMapLevel
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t columns = 1;
    int32_t rows = 1;
    // Row by row: cell (column, row) is cells[row × columns + column]; a cell without data has none.
    std::vector<std::optional<Bytes>> cells;
};

struct HeightMap
{
    // Level 0 first; its rectangle and grid are the header's.
    std::vector<HeightMapLevel> levels;
    int32_t cellSize = 16;
    int32_t spacing = HeightMapLayout::kSpacing;
    uint32_t tag = HeightMapLayout::kTag;
    // All of one size.
    std::vector<Bytes> sharedPrefixBlocks;

    // Written into the header instead of the true values (counts and sizes that no file holds).
    std::optional<int32_t> levelCount;
    std::optional<int32_t> sharedBlockCount;
    std::optional<int32_t> sharedBlockSize;
};

// A cell's heights as the file stores them.
Bytes PackHeights(const std::vector<int16_t>& heights);

// A cell of the older layout: i32 minimum, i32 maximum, then the u8 samples.
Bytes PackScaledSamples(int32_t minimum, int32_t maximum, const std::vector<uint8_t>& samples);

// Throws std::invalid_argument for a map without levels, shared blocks of different sizes, or more than one
// level or any shared block in the older layout.
Bytes EncodeHeightMap(const HeightMap& map);
}  // namespace MapWriter
