/*
 * Splits rectangles into fixed-size cells with CGrid and compares the result, cell by cell and in
 * order, with hand-worked lists. Update fills m_vecCells in row order, UpdateSorted fills the same
 * vector by distance from a position, and ForEachCell hands the cells to a callback without
 * needing a grid object. Rectangles are written left, top, right, bottom, with top the larger
 * number. A grid is reused within several tests, so these also check that a new call replaces the
 * earlier cells.
 */
#include "Library/Source/Geo/CGrid.h"
#include "Library/Source/Geo/Geometry.h"

#include "Support/Library/GeoPrinters.h"

#include <gtest/gtest.h>

#include <vector>

using Library::CGrid;
using Library::LONGPOSITION;
using Library::LONGRECT;

//   300 +-----+-----+        area {100, 250, 250, 0} widened to {100, 300, 300, 0}
//       |  0  |  1  |        cells 100 x 100, numbered in the order they come
//   200 +-----+-----+
//       |  2  |  3  |
//   100 +-----+-----+
//       |  4  |  5  |
//     0 +-----+-----+
//      100   200   300
TEST(CGrid, CellsComeNorthRowFirst)
{
    CGrid grid;
    // Top 250 and right 250 are not multiples of 100, so both move outward to 300; left 100 and
    // bottom 0 already lie on the grid and stay.
    grid.Update(LONGRECT(100, 250, 250, 0), 100, 100);
    EXPECT_EQ(grid.m_rcAligned, LONGRECT(100, 300, 300, 0));
    const std::vector<LONGRECT> expected = {
        {100, 300, 200, 200}, {200, 300, 300, 200}, {100, 200, 200, 100},
        {200, 200, 300, 100}, {100, 100, 200, 0},   {200, 100, 300, 0},
    };
    EXPECT_EQ(grid.m_vecCells, expected);
}

//   179E   180   179W        one-degree cells across the meridian keep lLeft within +-180 degrees
//    | 0  | 1  |  2 |
TEST(CGrid, CellsAcrossTheMeridianStayInRangeAndOnTheGrid)
{
    CGrid grid;
    // Left 17950000 aligns down to 17900000 and right 18150000 up to 18200000, which gives three
    // cells. The third would start at 18100000 and becomes -17900000, while a left edge of exactly
    // 18000000 is kept. Right edges may pass 180 degrees.
    grid.Update(LONGRECT(17950000, 100000, 18150000, 0), 100000, 100000);
    const std::vector<LONGRECT> oneDegree = {
        {17900000, 100000, 18000000, 0},
        {18000000, 100000, 18100000, 0},
        {-17900000, 100000, -17800000, 0},
    };
    EXPECT_EQ(grid.m_vecCells, oneDegree);

    // 70-degree cells: a turn is not a multiple, yet cells stay on multiples of 70 degrees.
    grid.Update(LONGRECT(-18000000, 10, -10000000, 0), 7000000, 10);
    // Aligning -18000000 down gives -21000000. A full turn added to that is 15000000, which is no
    // multiple of 7000000, so the cell is expected at 14000000.
    const std::vector<LONGRECT> seventyDegrees = {
        {14000000, 10, 21000000, 0},
        {-14000000, 10, -7000000, 0},
    };
    EXPECT_EQ(grid.m_vecCells, seventyDegrees);
}

TEST(CGrid, InvalidAreaLeavesNoCells)
{
    CGrid grid;
    // Fill the grid first: without these nine cells the emptiness check below would pass even if
    // Update left old content in place.
    grid.Update(LONGRECT(0, 300, 300, 0), 100, 100);
    ASSERT_EQ(grid.m_vecCells.size(), 9u);
    grid.Update(LONGRECT::Invalid, 100, 100);
    EXPECT_TRUE(grid.m_vecCells.empty());
    // The requested area is stored as given, even when it yields no cells.
    EXPECT_EQ(grid.m_rcRequested, LONGRECT::Invalid);
}

//   +---+---+---+
//   |   |   |   |
//   +---+---+---+
//   |   |   |   |
//   +---+---+---+
//   |   |   | x |     x = (250, 50): its own cell first, then outward
//   +---+---+---+
TEST(CGrid, SortedCellsComeNearestFirst)
{
    CGrid grid;
    const LONGPOSITION pos(250, 50);
    grid.UpdateSorted(pos, LONGRECT(0, 300, 300, 0), 100, 100);
    // Fatal on purpose, since front() and back() need a vector that is not empty.
    ASSERT_EQ(grid.m_vecCells.size(), 9u);
    EXPECT_EQ(grid.m_vecCells.front(), LONGRECT(200, 100, 300, 0));
    // The centre (50, 250) is 200 away on both axes, a squared distance of 80000, and no other
    // cell is that far.
    EXPECT_EQ(grid.m_vecCells.back(), LONGRECT(0, 300, 100, 200));
    // Neighbours may be equally far: centres (150, 50) and (250, 150) both give 10000. Hence "less
    // or equal", which leaves the order of ties open.
    for (std::size_t i = 1; i < grid.m_vecCells.size(); ++i)
        EXPECT_LE(Library::Geometry::SquaredEuclideanDistance(pos, grid.m_vecCells[i - 1].GetCenter()),
                  Library::Geometry::SquaredEuclideanDistance(pos, grid.m_vecCells[i].GetCenter()));

    grid.UpdateSorted(LONGPOSITION::Invalid, LONGRECT(0, 300, 300, 0), 100, 100);
    EXPECT_EQ(grid.m_vecCells.front(), LONGRECT(0, 300, 100, 200));  // row order
}

// The cells of the first picture, visited in Update's order until the visitor says stop.
TEST(CGrid, VisitedCellsComeInUpdatesOrderUntilTheVisitorStops)
{
    const LONGRECT area(100, 250, 250, 0);
    CGrid grid;
    grid.Update(area, 100, 100);
    std::vector<LONGRECT> visited;
    CGrid::ForEachCell(area, 100, 100,
                       [&](const LONGRECT& cell)
                       {
                           visited.push_back(cell);
                           return true;
                       });
    EXPECT_EQ(visited, grid.m_vecCells);

    // Leftover cells from the first pass would make the visitor below stop at once.
    visited.clear();
    CGrid::ForEachCell(area, 100, 100,
                       [&](const LONGRECT& cell)
                       {
                           visited.push_back(cell);
                           // The cell is recorded before the answer is given, so the one that ends
                           // the walk is still in the list: the second push makes the size 2 and
                           // returns false.
                           return visited.size() < 2;
                       });
    EXPECT_EQ(visited, (std::vector<LONGRECT>{{100, 300, 200, 200}, {200, 300, 300, 200}}));
}
