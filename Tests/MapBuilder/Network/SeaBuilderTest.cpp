#include "MapBuilder/Network/SeaBuilder.h"
#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Output/LandUse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
using MapBuilder::GeoPoint;

int64_t TwiceArea(const std::vector<MapBuilder::LandArea>& areas)
{
    int64_t area = 0;
    for (const MapBuilder::LandArea& piece : areas)
        for (const MapBuilder::Triangle& triangle : piece.triangles)
            area += MapBuilder::TwiceArea(triangle);
    return area;
}

//   (0,2000) +--------------------------+ (3000,2000)
//            |                          |
//   (0,1000) A------------------------->B (3000,1000)    the coastline A to B: land on its left (north),
//            |          +----+          |                 sea on its right, with an island of 600 x 400 in it
//            |          |isle|          |
//      (0,0) +----------+----+----------+ (3000,0)
TEST(SeaBuilderTest, TheCoastlineIsClosedAlongTheBoxWithTheSeaOnItsRightLessItsIslandsOneAreaPerCell)
{
    const MapBuilder::ExtractBounds box{{0, 0}, {3000, 2000}};
    const MapBuilder::CoastPiece coast{7, {1, 2, 3}, {{30, 1000}, {1500, 1000}, {2990, 1000}}};
    const MapBuilder::CoastPiece isle{
        8, {4, 5, 6, 7, 4}, {{1200, 300}, {1800, 300}, {1800, 700}, {1200, 700}, {1200, 300}}};

    MapBuilder::Skipped skipped;
    const std::vector<MapBuilder::LandArea> sea = MapBuilder::BuildSea({coast, isle}, box, skipped);
    EXPECT_EQ(skipped.areas, 0u);
    EXPECT_EQ(TwiceArea(sea), 2 * (3000 * 1000 - 600 * 400));
    ASSERT_EQ(sea.size(), 3u);
    for (size_t cell = 0; cell < sea.size(); ++cell)
    {
        SCOPED_TRACE(cell);
        EXPECT_EQ(sea[cell].kind, MapBuilder::kOceanKind);
        EXPECT_EQ(sea[cell].way, 7);
        for (const MapBuilder::Triangle& triangle : sea[cell].triangles)
            for (const GeoPoint& p : triangle)
            {
                EXPECT_GE(p.x, static_cast<int32_t>(cell) * 1000);
                EXPECT_LE(p.x, static_cast<int32_t>(cell + 1) * 1000);
                EXPECT_LE(p.y, 1000);
            }
    }

    // Drawn the other way round, the sea lies north.
    MapBuilder::CoastPiece back = coast;
    std::reverse(back.nodes.begin(), back.nodes.end());
    std::reverse(back.points.begin(), back.points.end());
    const std::vector<MapBuilder::LandArea> north = MapBuilder::BuildSea({back}, box, skipped);
    EXPECT_EQ(TwiceArea(north), 2 * 3000 * 1000);
    for (const MapBuilder::LandArea& piece : north)
        for (const MapBuilder::Triangle& triangle : piece.triangles)
            for (const GeoPoint& p : triangle)
                EXPECT_GE(p.y, 1000);
}

TEST(SeaBuilderTest, ACoastlineWithAGapOrWithoutTheBoxGivesNoSeaAndIsCounted)
{
    const MapBuilder::ExtractBounds box{{0, 0}, {30000, 20000}};
    // Ends 10000 units inside the box: beyond the reach of a cut.
    const MapBuilder::CoastPiece gap{7, {1, 2}, {{0, 10000}, {15000, 10000}}};
    MapBuilder::Skipped skipped;
    EXPECT_TRUE(MapBuilder::BuildSea({gap}, box, skipped).empty());
    EXPECT_EQ(skipped.areas, 1u);
    EXPECT_TRUE(MapBuilder::BuildSea({}, box, skipped).empty());
    EXPECT_TRUE(MapBuilder::BuildSea({gap}, std::nullopt, skipped).empty());
    EXPECT_EQ(skipped.areas, 1u);
}

//   (0,30) +-----------------+ (30,30)
//          |  (10,20)+--+    |     a square of 900 with a square hole of 100: 800
//          |         |  |    |
//          |  (10,10)+--+    |
//    (0,0) +-----------------+ (30,0)
//   (0,2000) +--------------------------+ (3000,2000)
//            |                          |
//      A-----|------------------------->|-----B     a coastline from west of the box to east of it, the box
//            |      +----------+        |           crossing an island: the sea south of it, less the island's
//      (0,0) +------|----------|--------+ (3000,0)  part in the box
//                   +----------+
TEST(SeaBuilderTest, ACoastlineAndAnIslandThatRunPastTheBoxAreCutToIt)
{
    const MapBuilder::ExtractBounds box{{0, 0}, {3000, 2000}};
    const MapBuilder::CoastPiece coast{7, {1, 2}, {{-5000, 1000}, {8000, 1000}}};
    const MapBuilder::CoastPiece isle{
        8, {4, 5, 6, 7, 4}, {{1000, -500}, {2000, -500}, {2000, 500}, {1000, 500}, {1000, -500}}};
    MapBuilder::Skipped skipped;
    const std::vector<MapBuilder::LandArea> sea = MapBuilder::BuildSea({coast, isle}, box, skipped);
    EXPECT_EQ(skipped.areas, 0u);
    EXPECT_EQ(TwiceArea(sea), 2 * (3000 * 1000 - 1000 * 500));
}
}  // namespace
