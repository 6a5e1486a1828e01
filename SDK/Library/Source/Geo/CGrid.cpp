#include "Library/Source/Geo/CGrid.h"

#include "Library/Source/Geo/GeoUnits.h"
#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cstddef>

namespace Library
{
namespace
{
// Brings a cell's west edge into range by a whole turn rounded to the cell grid, so that cells stay on
// multiples of the cell width even when a turn is not one.
int32_t CellLongitude(int32_t x, int cellWidth)
{
    const int32_t remainder = GeoUnits::kFullTurn % cellWidth;
    if (x < -GeoUnits::kHalfTurn)
        x = x + GeoUnits::kFullTurn - remainder;
    if (x >= GeoUnits::kHalfTurn + 1)
        x = x + remainder - GeoUnits::kFullTurn;
    return x;
}
}  // namespace

void CGrid::Update(const LONGRECT& area, int cellWidth, int cellHeight)
{
    m_rcRequested = area;
    m_vecCells.clear();
    if (!area.IsValid())
        return;

    m_rcAligned = area.GetAlignedDenormalized(cellWidth, cellHeight);
    const int columns = (m_rcAligned.lRight - m_rcAligned.lLeft) / cellWidth;
    const int rows = (m_rcAligned.lTop - m_rcAligned.lBottom) / cellHeight;
    if (rows < 1 || columns < 1)
        return;
    m_vecCells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));

    for (int row = 0; row < rows; ++row)
    {
        const int32_t y = m_rcAligned.lTop - row * cellHeight;
        for (int column = 0; column < columns; ++column)
        {
            const int32_t x = CellLongitude(m_rcAligned.lLeft + column * cellWidth, cellWidth);
            m_vecCells.emplace_back(x, y, x + cellWidth, y - cellHeight);
        }
    }
}

void CGrid::UpdateSorted(const LONGPOSITION& pos, const LONGRECT& area, int cellWidth, int cellHeight)
{
    Update(area, cellWidth, cellHeight);
    if (!pos.IsValid())
        return;
    std::sort(m_vecCells.begin(), m_vecCells.end(),
              [&pos](const LONGRECT& a, const LONGRECT& b)
              {
                  return Geometry::SquaredEuclideanDistance(pos, a.GetCenter()) <
                         Geometry::SquaredEuclideanDistance(pos, b.GetCenter());
              });
}
}  // namespace Library
