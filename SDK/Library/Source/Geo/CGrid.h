#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <functional>
#include <vector>

namespace Library
{
// Cuts a geographic area into cells aligned to a fixed cell size, for layers that load their data cell by
// cell. The cell vector is reused between updates, which come every frame while the view moves.
//
//   CGrid grid;
//   grid.UpdateSorted(vehicle, visibleArea, 100000, 100000);   // one-degree cells, nearest first
//   for (const LONGRECT& cell : grid.m_vecCells)
//       Load(cell);
class CGrid
{
public:
    // Cells in row-major order, north row first and west to east; none for an invalid area. Cell sizes must
    // not be 0.
    void Update(const LONGRECT& area, int cellWidth, int cellHeight);
    // The cells Update would list, in its order, one at a time without storing them, while visit returns true.
    static void ForEachCell(const LONGRECT& area, int cellWidth, int cellHeight,
                            const std::function<bool(const LONGRECT& cell)>& visit);
    // As Update, then nearest cell centre first when pos is valid (equal distances in no defined order).
    void UpdateSorted(const LONGPOSITION& pos, const LONGRECT& area, int cellWidth, int cellHeight);

    std::vector<LONGRECT> m_vecCells;
    LONGRECT m_rcRequested;
    LONGRECT m_rcAligned;
};
}  // namespace Library
