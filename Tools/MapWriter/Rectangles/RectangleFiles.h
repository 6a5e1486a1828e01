#pragma once

#include "MapWriter/Rectangles/AreaHeader.h"
#include "MapWriter/Rectangles/LevelHeader.h"
#include "MapWriter/Rectangles/LevelIndex.h"
#include "MapWriter/Rectangles/MapRectangle.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The content of road-level and area files as far as their headers and rectangles go.
//
//   road-level file:  lead bytes (the map header record at the start of an ".l2g" file), zeros up to the level
//                     header offset, the 16-byte level header, the rectangles, then the rectangle index (its
//                     position becomes the level header's treePosition)
//   area file:        the 48-byte area header, the cell table (at its cellTablePosition, else right behind the
//                     header), then the rectangles of the non-empty cells in cell order
namespace MapWriter
{
struct WrittenRectangleFile
{
    Bytes content;
    std::vector<PlacedRectangle> rectangles;     // in the order of the model
    std::map<std::string, uint32_t> indexLists;  // WrittenLevelIndex::lists of a level file's index
};

struct LevelFile
{
    Bytes lead;
    uint32_t levelHeaderOffset = 0;  // as the map header record gives it; at least the lead's size
    LevelHeader header;
    std::vector<MapRectangle> rectangles;
    std::optional<LevelIndex> index;
};

struct AreaFile
{
    // columns and rows are written as given; cellTablePosition 0 puts the table right behind the header.
    AreaHeader header;
    // The rectangles of the cells that hold one, by cell index: column by column, cell (column, row) is index
    // column × rows + row. The others are empty: a grid is held as large as its content, not its cells.
    std::map<size_t, MapRectangle> cells;
    // The cells of the table: columns × rows, unless given (a file that lies about its grid).
    std::optional<size_t> tableCells;

    size_t TableCells() const;
};

// Throws std::invalid_argument when the lead runs past the level header offset.
WrittenRectangleFile EncodeLevelFile(const LevelFile& file);
// Throws std::invalid_argument when a given cell table position lies inside the header, and for a rectangle of a
// cell past the table.
WrittenRectangleFile EncodeAreaFile(const AreaFile& file);
}  // namespace MapWriter
