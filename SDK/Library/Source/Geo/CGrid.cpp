/*
 * Aligns an area to the cell size and enumerates its cells row by row. ForEachCell does the walk
 * for both updates, which collect the cells in the reused vector, and UpdateSorted then orders
 * them by distance. Columns are counted before any longitude is wrapped, so an area across the
 * 180th meridian remains one run of cells.
 */
#include "Library/Source/Geo/CGrid.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/Geometry.h"

#include <algorithm>

namespace Library
{
namespace
{
// Brings a cell's west edge into range by a whole turn rounded to the cell grid, so that cells stay on
// multiples of the cell width even when a turn is not one.
int32_t CellLongitude(int32_t x, int cellWidth)
{
    // With a width of 700000 the remainder of 36000000 is 300000, so the shift is 35700000: a west
    // edge of -18200000 becomes 17500000, still a multiple of 700000.
    const int32_t remainder = GeoUnits::kFullTurn % cellWidth;
    if (x < -GeoUnits::kHalfTurn)
        x = x + GeoUnits::kFullTurn - remainder;
    // A cell that starts exactly on the half turn stays there; only those beyond it move west.
    if (x >= GeoUnits::kHalfTurn + 1)
        x = x + remainder - GeoUnits::kFullTurn;
    return x;
}
}  // namespace

void CGrid::Update(const LONGRECT& area, int cellWidth, int cellHeight)
{
    m_rcRequested = area;
    // Cleared before the validity check, so an invalid area leaves no old cells; m_rcAligned keeps
    // its previous value in that case.
    m_vecCells.clear();
    if (!area.IsValid())
        return;

    m_rcAligned = area.GetAlignedDenormalized(cellWidth, cellHeight);
    ForEachCell(area, cellWidth, cellHeight,
                [this](const LONGRECT& cell)
                {
                    m_vecCells.push_back(cell);
                    return true;
                });
}

void CGrid::ForEachCell(const LONGRECT& area, int cellWidth, int cellHeight,
                        const std::function<bool(const LONGRECT& cell)>& visit)
{
    if (!area.IsValid())
        return;
    const LONGRECT aligned = area.GetAlignedDenormalized(cellWidth, cellHeight);
    const int columns = (aligned.lRight - aligned.lLeft) / cellWidth;
    const int rows = (aligned.lTop - aligned.lBottom) / cellHeight;
    for (int row = 0; row < rows; ++row)
    {
        const int32_t y = aligned.lTop - row * cellHeight;
        for (int column = 0; column < columns; ++column)
        {
            // For one-degree cells from 17900000 to 18200000, the third column starts at 18100000
            // and is wrapped to -17900000.
            const int32_t x = CellLongitude(aligned.lLeft + column * cellWidth, cellWidth);
            // The east edge is computed from the wrapped west edge, so each cell keeps its full
            // width.
            if (!visit(LONGRECT(x, y, x + cellWidth, y - cellHeight)))
                return;
        }
    }
}

void CGrid::UpdateSorted(const LONGPOSITION& pos, const LONGRECT& area, int cellWidth, int cellHeight)
{
    Update(area, cellWidth, cellHeight);
    if (!pos.IsValid())
        return;
    // Squared distances sort in the same order as the distances themselves and need no root.
    std::sort(m_vecCells.begin(), m_vecCells.end(),
              [&pos](const LONGRECT& a, const LONGRECT& b)
              {
                  return Geometry::SquaredEuclideanDistance(pos, a.GetCenter()) <
                         Geometry::SquaredEuclideanDistance(pos, b.GetCenter());
              });
}
}  // namespace Library
