/*
 * Checks how border lines become cells of a world map: WorldBox rounds their extent out to whole
 * cells, CutBorders splits them at the cell edges and BuildWorldBorders does the whole job.
 * Coordinates are in units of 1/100000 degree, so 30 degrees are 3000000.
 */
#include "MapBuilder/Output/WorldBorders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
using MapBuilder::BorderLine;
using MapBuilder::EBorderKind;
using MapBuilder::GeoPoint;

const MapBuilder::BorderLevel& Level(int lod)
{
    return MapBuilder::kBorderLevels[lod];
}

TEST(WorldBordersTest, TheWorldBoxHoldsTheLinesInWhole30DegreeCells)
{
    const std::vector<BorderLine> lines{{1, EBorderKind::Country, {{742000, 4373000}, {-100, 4374000}}}};
    const MapWriter::Bounds box = MapBuilder::WorldBox(lines);
    // The line reaches only 100 units west of zero, yet the box takes the whole cell there: the
    // left edge is rounded down, not towards zero.
    EXPECT_EQ(box.left, -3000000);
    EXPECT_EQ(box.right, 3000000);
    EXPECT_EQ(box.bottom, 3000000);
    EXPECT_EQ(box.top, 6000000);
}

TEST(WorldBordersTest, ALineIsCutAtTheCellEdgesItCrossesIntoPiecesThatMeetThere)
{
    // From cell (0, 0) over the edge x = 10000 into cell (1, 0), then north over y = 10000 into cell (1, 1).
    const std::vector<BorderLine> lines{{1, EBorderKind::State, {{5000, 5000}, {15000, 5000}, {15000, 16000}}}};
    const MapWriter::Bounds box{0, 3000000, 3000000, 0};
    const MapBuilder::BorderCells cells = MapBuilder::CutBorders(lines, Level(0), box);
    // 3000000 units in 300 rows make cells of 10000 units on level 0.
    ASSERT_EQ(cells.rows, 300);
    ASSERT_EQ(cells.cells.size(), 3u);
    // A cell's key is column * 300 + row, so cell (1, 1) is 301. Only cells with a piece have an
    // entry, and at() throws for the others.
    const auto piece = [&cells](size_t column, size_t row) { return cells.cells.at(column * 300 + row).at(0); };
    EXPECT_EQ(piece(0, 0).points, (std::vector<GeoPoint>{{5000, 5000}, {10000, 5000}}));
    // Each crossing point is both the end of one piece and the start of the next, so that no gap
    // shows at the edge.
    EXPECT_EQ(piece(1, 0).points, (std::vector<GeoPoint>{{10000, 5000}, {15000, 5000}, {15000, 10000}}));
    EXPECT_EQ(piece(1, 1).points, (std::vector<GeoPoint>{{15000, 10000}, {15000, 16000}}));
    EXPECT_EQ(piece(1, 1).kind, EBorderKind::State);
}

TEST(WorldBordersTest, StepsTooLongForSixteenBitDeltasGetPointsBetween)
{
    // 0.9 degree in one step, in one cell of level 3.
    const std::vector<BorderLine> lines{{1, EBorderKind::Country, {{100000, 100000}, {190000, 100010}}}};
    const MapBuilder::BorderCells cells =
        MapBuilder::CutBorders(lines, Level(3), MapWriter::Bounds{0, 3000000, 3000000, 0});
    ASSERT_EQ(cells.cells.size(), 1u);
    const std::vector<GeoPoint>& points = cells.cells.begin()->second.at(0).points;
    // The step of 90000 units needs three parts of 30000, as two of 45000 would be over 32767;
    // that makes four points.
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points.front(), (GeoPoint{100000, 100000}));
    EXPECT_EQ(points.back(), (GeoPoint{190000, 100010}));
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_LE(std::abs(points[i].x - points[i - 1].x), 32767);
}

TEST(WorldBordersTest, NoLinesMakeNoWorldMap)
{
    // Without lines there is no extent to take a box from, and the result tests as false.
    EXPECT_FALSE(MapBuilder::BuildWorldBorders({}));
}
}  // namespace
