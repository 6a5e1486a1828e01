#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

#include <vector>

// The visibility grid of an area file: AREAFILEHEADER lays columns × rows cells over the map's box (column 0 at
// its west edge, row 0 at its south edge; the cell size of legacy level 9 for level 9, the other one otherwise),
// and the grid at its grid position holds one i32 per cell, column by column (column × rows + row): the position
// of the cell's rectangle header in the same file, or -1 for an empty cell.
//
// The cells that meet a query are those whose column and row bands meet it (touching edges meet; longitudes are
// arcs, so a query across the 180-degree meridian meets the cells on both sides), the top row included. Each
// column that has such cells is read with one read of its rows in range, parsed on pool; columns west to east,
// rows south to north. A grid that would reach past the file, or a read that fails or comes short, fails with
// Library::CFile::read_error; an empty grid, a cell size not above 0 or a query below its own bottom give none.
namespace MapReader::AreaVisibility
{
struct Request
{
    int legacyLevel = 0;
    Library::LONGRECT query;
    Library::LONGRECT mapBox;
    Library::CIso iso;
};

// Each selected cell as a MapRectangle: the map's code, in m_nIndex the position its column was read from plus
// its row plus 1, its header position in m_dwOffset, the cell in m_rect (its top held at the map box's top where
// it would reach 90.00001 degrees or more), no tile code and no names.
Library::CFuture<std::vector<MapRectangle>> ReadCells(const Request& request, const CMapFileInfo::AreaHeaderPtr& header,
                                                      Library::IExecutor& pool);
}  // namespace MapReader::AreaVisibility
