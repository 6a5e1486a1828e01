#include "MapBuilder/Output/OverlayCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace
{
//   o---o---o-- ... --o     a grid of side x side junctions 100 units apart, each joined to its right and upper
//   |   |   |         |     neighbours; junction (x, y) is number y * side + x, its level-0 record at 16 + 40 times
//   o---o---o-- ... --o     its number
MapBuilder::RoadNetwork GridOf(uint32_t side)
{
    MapBuilder::RoadNetwork network;
    for (uint32_t y = 0; y < side; ++y)
    {
        for (uint32_t x = 0; x < side; ++x)
            network.junctions.push_back({int64_t{y} * side + x, {int32_t(x) * 100, int32_t(y) * 100}, {}});
    }
    const auto join = [&](uint32_t from, uint32_t to)
    {
        MapBuilder::Road road;
        road.from = from;
        road.to = to;
        road.points = {network.junctions[from].position, network.junctions[to].position};
        network.roads.push_back(road);
    };
    for (uint32_t y = 0; y < side; ++y)
    {
        for (uint32_t x = 0; x < side; ++x)
        {
            if (x + 1 < side)
                join(y * side + x, y * side + x + 1);
            if (y + 1 < side)
                join(y * side + x, (y + 1) * side + x);
        }
    }
    return network;
}

std::vector<uint32_t> OffsetsOf(const MapBuilder::RoadNetwork& network)
{
    std::vector<uint32_t> offsets;
    for (uint32_t junction = 0; junction < network.junctions.size(); ++junction)
        offsets.push_back(16 + 40 * junction);
    return offsets;
}

// 70 x 70 junctions: level 1 in cells of about 64, level 2 (of eight cells or more) of about 512, each inside one
// cell of the level above, cut where few roads cross; the same cells on every run.
TEST(OverlayCellsTest, CutsTheGraphIntoNestedCellsOfTheirSizeAlongFewRoads)
{
    const MapBuilder::RoadNetwork network = GridOf(70);
    const MapWriter::OverlayPartition cells = MapBuilder::CutIntoOverlayCells(network, OffsetsOf(network));
    ASSERT_EQ(cells.cellCounts.size(), 2u);
    ASSERT_EQ(cells.junctionOffsets, OffsetsOf(network));
    ASSERT_EQ(cells.parents.size(), 1u);
    ASSERT_EQ(cells.parents[0].size(), cells.cellCounts[0]);
    // 4,900 junctions: ten cells of about 490, each cut into eight.
    EXPECT_EQ(cells.cellCounts[1], 10u);
    EXPECT_EQ(cells.cellCounts[0], 80u);

    std::map<uint32_t, size_t> sizes;
    for (const uint32_t cell : cells.cells)
        ++sizes[cell];
    for (const auto& [cell, size] : sizes)
    {
        SCOPED_TRACE(cell);
        EXPECT_LT(cell, cells.cellCounts[0]);
        EXPECT_LE(size, 64u * 13 / 10);
        EXPECT_LT(cells.parents[0][cell], cells.cellCounts[1]);
    }
    size_t crossing = 0;
    for (const MapBuilder::Road& road : network.roads)
        crossing += cells.cells[road.from] != cells.cells[road.to];
    // A grid's best cells of 64 are squares of 8 by 8, 16 of whose roads cross to each side: an eighth of the roads.
    EXPECT_LT(crossing, network.roads.size() / 6);
    EXPECT_EQ(MapBuilder::CutIntoOverlayCells(network, OffsetsOf(network)).cells, cells.cells);
}

// A junction without a level-0 record has no cell; a map of a few junctions has one level of one cell.
TEST(OverlayCellsTest, LeavesOutJunctionsWithoutARecordAndKeepsOneCellForAFew)
{
    MapBuilder::RoadNetwork network = GridOf(3);
    std::vector<uint32_t> offsets = OffsetsOf(network);
    offsets[4] = 0;
    const MapWriter::OverlayPartition cells = MapBuilder::CutIntoOverlayCells(network, offsets);
    EXPECT_EQ(cells.junctionOffsets.size(), 8u);
    EXPECT_EQ(std::count(cells.junctionOffsets.begin(), cells.junctionOffsets.end(), offsets[4]), 0);
    EXPECT_EQ(cells.cellCounts, std::vector<uint32_t>{1});
    EXPECT_EQ(std::set<uint32_t>(cells.cells.begin(), cells.cells.end()), std::set<uint32_t>{0});
}
}  // namespace
