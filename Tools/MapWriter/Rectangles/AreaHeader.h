#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>

// The first 48 bytes of an area file: 8 bytes that no reader keeps, then AREAFILEHEADER (40 bytes, i32 each
// unless said otherwise) with the grid of area cells laid over the map's bounding box:
//
//    8  columns            0: no area cells
//   12  rows               0: no area cells
//   16  cellWidth, 20 cellHeight      used at every legacy level but 9
//   24                     8 bytes, not read
//   32  level9CellWidth, 36 level9CellHeight   a width of 0 or less: no cells at level 9
//   40  cellTablePosition  u32: the cell table, one u32 per cell, column by column (column × rows + row), each
//                          the position of the cell's rectangle header or 0xFFFFFFFF for an empty cell
//   44                     4 bytes, not read here (levels 0 and 9 of a map without united rectangles: the position
//                          of the city-centre block's length word, EncodeAnnouncedCityCenterFile)
namespace MapWriter
{
struct AreaHeaderLayout
{
    static constexpr size_t kSize = 48;
    static constexpr size_t kRecordAt = 8;
    static constexpr uint32_t kEmptyCell = 0xFFFFFFFFu;
};

struct AreaHeader
{
    int32_t columns = 0;
    int32_t rows = 0;
    int32_t cellWidth = 0;
    int32_t cellHeight = 0;
    int32_t level9CellWidth = 0;
    int32_t level9CellHeight = 0;
    uint32_t cellTablePosition = 0;
};

Bytes EncodeAreaHeader(const AreaHeader& header);
}  // namespace MapWriter
