/*
 * Checks how 2D city outlines become blocks of vertices and indices: heights, terrain, wall and
 * roof order, shading and the limits of a tile. Append adds one building to the blocks of its tile
 * and returns false, leaving them as they were, when it refuses it. Each outline point yields five
 * vertices: bottom and top for the wall arriving, bottom and top for the wall leaving, and one for
 * the roof. Most checks pick vertices by that order, so point p starts at vertex 5 * p.
 */
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/BuildingExtrusion.h"

#include "MapReader/Source/MapReader/City2D/City2D.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using Map::City2DBlocks;
using Rings = MapReader::C2DCity::Rings;

const Library::LONGRECT kTile(740000, 4374000, 741000, 4373000);
// Clockwise, with x to the east and y to the north. North becomes negative z in the vertices, so
// the centre (5, 5) ends up at x 5 and z -5.
const Rings kSquare{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}};

float Flat(int32_t /*x*/, int32_t /*y*/)
{
    return 0.0f;
}

// Starts from empty blocks, so the vertex and index numbers in the result begin at 0. The last
// argument of Append is the ground height at the tile's corner, 0 here to match Flat.
City2DBlocks Extrude(const MapReader::C2DCity& building, uint8_t number = 1,
                     const City2DBlocks::TerrainAt& terrain = Flat)
{
    City2DBlocks blocks;
    EXPECT_TRUE(blocks.Append(building, number, kTile, terrain, 0.0f));
    return blocks;
}

std::pair<float, float> HeightRange(const City2DBlocks& blocks)
{
    // The blocks must not be empty, as both iterators are dereferenced.
    const auto [low, high] = std::minmax_element(blocks.vertices.begin(), blocks.vertices.end(),
                                                 [](const Map::City2DVertex& a, const Map::City2DVertex& b)
                                                 { return a.position.y < b.position.y; });
    return {low->position.y, high->position.y};
}

TEST(BuildingExtrusionTest, HeightsOfTheRecordOrTheDefaultAboveTheGroundLift)
{
    // Record heights are in hundredths and everything is lifted by 0.75. For 300 and 1200 the base
    // is 0.75 + 3 = 3.75 and the roof 3.75 + 12 = 15.75. If either height is -1, both are ignored
    // and the building is 20 high from the lift, up to 20.75.
    const struct
    {
        int bottom;
        int top;
        float base;
        float roof;
    } cases[] = {
        {300, 1200, 3.75f, 15.75f},  // the top above the bottom
        {0, 1200, 0.75f, 12.75f},
        {-1, -1, 0.75f, 20.75f},   // no heights
        {-1, 900, 0.75f, 20.75f},  // one of them missing
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.bottom) + " " + std::to_string(c.top));
        const City2DBlocks blocks = Extrude(MapReader::C2DCity(0, Rings(kSquare), {0, 1, 2, 0, 2, 3}, c.bottom, c.top));
        const auto [low, high] = HeightRange(blocks);
        EXPECT_FLOAT_EQ(low, c.base);
        EXPECT_FLOAT_EQ(high, c.roof);
        EXPECT_FLOAT_EQ(blocks.box.m_ptMin.y, c.base);
        EXPECT_FLOAT_EQ(blocks.box.m_ptMax.y, c.roof);
    }
}

TEST(BuildingExtrusionTest, TerrainRaisesEachPointFromTheTileCornersGround)
{
    // The terrain is asked at world coordinates, so the tile's left edge is taken off to get 0.5
    // of height per unit of x.
    const auto slope = [](int32_t x, int32_t /*y*/) { return static_cast<float>(x - kTile.lLeft) * 0.5f; };
    City2DBlocks blocks;
    ASSERT_TRUE(blocks.Append(MapReader::C2DCity(0, Rings(kSquare), {}, 0, 1000), 1, kTile, slope, 2.0f));
    // The point (10, 0) stands on ground 5, 3 above the corner's 2.
    EXPECT_FLOAT_EQ(blocks.vertices[15].position.y, 0.75f + 3.0f);
    // This height keeps the full ground under the point, 5 + 0.75, without the corner's 2 taken
    // off.
    EXPECT_FLOAT_EQ(blocks.vertices[15].building.y, 5.75f);
}

TEST(BuildingExtrusionTest, FiveVerticesAPointSixWallIndicesAnEdgeTheLastEdgeClosingTheRing)
{
    const City2DBlocks blocks = Extrude(MapReader::C2DCity(0, Rings(kSquare), {}, -1, -1));
    ASSERT_EQ(blocks.vertices.size(), 20u);
    ASSERT_EQ(blocks.indices.size(), 24u);
    // The last point's wall: k = 15, the next point is the ring's first (B = 0).
    const std::vector<uint16_t> last(blocks.indices.end() - 6, blocks.indices.end());
    // The triangles are k + 3, B + 1, k + 2 and B + 1, B, k + 2: the leaving pair of the last
    // point joined to the arriving pair of the first.
    EXPECT_EQ(last, (std::vector<uint16_t>{18, 1, 17, 1, 0, 17}));
    // Every vertex carries the centre: the mean x and z of the points, and the top height.
    for (const Map::City2DVertex& v : blocks.vertices)
    {
        EXPECT_FLOAT_EQ(v.centre.x, 5.0f);
        EXPECT_FLOAT_EQ(v.centre.y, 20.75f);
        EXPECT_FLOAT_EQ(v.centre.z, -5.0f);
    }
}

TEST(BuildingExtrusionTest, WallShadesFromTheLightTheBottomsDarkerTheRoofLightest)
{
    EXPECT_EQ(Map::City2DShadeByte(Library::Point3(1.0f, 0.0f, 0.0f)), 244);
    EXPECT_EQ(Map::City2DShadeByte(Library::Point3(-1.0f, 0.0f, 0.0f)), 10);
    // A zero normal gives the middle shade, and the two opposite directions lie equally far from
    // it: 127 + 117 and 127 - 117.
    EXPECT_EQ(Map::City2DShadeByte(Library::Point3(0.0f, 0.0f, 0.0f)), 127);
    // The clockwise square: its edge from (10, 10) to (10, 0) faces east (+x).
    const City2DBlocks blocks = Extrude(MapReader::C2DCity(0, Rings(kSquare), {}, -1, -1));
    // Half a step is added so that the coordinate falls in the middle of shade 244 of 256, not on
    // its border.
    const float east = 244.5f / 256.0f;
    // Point 2 starts at vertex 10, so 12 and 13 are the bottom and top of the wall leaving it and
    // 14 is its roof vertex.
    EXPECT_FLOAT_EQ(blocks.vertices[13].colour.x, east);
    EXPECT_FLOAT_EQ(blocks.vertices[12].colour.x, east - 0.3f);
    EXPECT_FLOAT_EQ(blocks.vertices[14].colour.x, 0.970703125f);
    // The ring's first point takes the shade of the closing edge, which faces south.
    EXPECT_FLOAT_EQ(blocks.vertices[1].colour.x, blocks.vertices[18].colour.x);
}

TEST(BuildingExtrusionTest, ColourRowOfTheTypeAndRowZeroForTypesBeyondTheTable)
{
    const struct
    {
        E2DCityType type;
        float row;
    } cases[] = {{0, 0.5f / 22}, {9, 9.5f / 22}, {21, 21.5f / 22}, {22, 0.5f / 22}, {200, 0.5f / 22}};
    // The 22 rows are numbered 0 to 21 and addressed at their middle, so type 9 gives 9.5 / 22.
    // Type 22 is the first beyond the table and falls back to row 0.
    for (const auto& c : cases)
    {
        const City2DBlocks blocks = Extrude(MapReader::C2DCity(c.type, Rings(kSquare), {}, -1, -1));
        EXPECT_FLOAT_EQ(blocks.vertices[3].colour.y, c.row) << int(c.type);
    }
}

TEST(BuildingExtrusionTest, RoofIndicesNameTheFifthVertexOfTheirPointEachLaterRingOneNumberOn)
{
    const Rings rings{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, {{2, 2}, {2, 4}, {4, 4}}};
    const City2DBlocks blocks = Extrude(MapReader::C2DCity(0, Rings(rings), {3, 4, 5, 6}, -1, -1));
    const std::vector<uint16_t> roof(blocks.indices.end() - 4, blocks.indices.end());
    // In the first ring, number 3 gives 3 * 5 + 4 = 19. The second ring counts one further, so 5
    // means point 4, vertex 24, and 6 means point 5, vertex 29. Number 4, between the rings, gives
    // 24 as well.
    EXPECT_EQ(roof, (std::vector<uint16_t>{19, 24, 24, 29}));
}

TEST(BuildingExtrusionTest, BuildingNumbersRunFromOneTo255AndRoundAgainNeverZero)
{
    Map::City2DBuildingCounter numbers;
    // Makes 254 calls, so the next one is the 255th.
    for (int i = 1; i < 255; ++i)
        numbers.Next();
    EXPECT_EQ(numbers.Next(), 255);
    EXPECT_EQ(numbers.Next(), 1);
}

TEST(BuildingExtrusionTest, BadBuildingsRefusedWithALogLineTheOthersOfTheTileKept)
{
    // The height -500 is refused, whereas -1 means a missing height. The x of 2147483647 is the
    // largest 32-bit value, so adding the tile's origin to it would overflow. Roof index 9 lies
    // past the four points.
    const struct
    {
        const char* what;
        MapReader::C2DCity building;
        const char* line;
    } cases[] = {
        {"negative height", MapReader::C2DCity(0, Rings(kSquare), {}, 0, -500), "heights 0 and -500 out of range"},
        {"absurd height", MapReader::C2DCity(0, Rings(kSquare), {}, 0, 2000000000), "out of range"},
        {"point beyond the world", MapReader::C2DCity(0, Rings{{{0, 0}, {0, 10}, {2147483647, 10}}}, {}, -1, -1),
         "an outline point beyond the world"},
        {"roof past the points", MapReader::C2DCity(0, Rings(kSquare), {0, 1, 9}, -1, -1), "roof index 9 names no"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CLogCapture log;
        City2DBlocks blocks;
        // A good building goes in first, so the unchanged 20 vertices and 24 indices show that a
        // refusal leaves nothing half added.
        ASSERT_TRUE(blocks.Append(MapReader::C2DCity(0, Rings(kSquare), {}, -1, -1), 1, kTile, Flat, 0.0f));
        EXPECT_FALSE(blocks.Append(c.building, 2, kTile, Flat, 0.0f));
        EXPECT_EQ(blocks.vertices.size(), 20u);
        EXPECT_EQ(blocks.indices.size(), 24u);
        EXPECT_EQ(log.CountContaining("2D city building refused in"), 1u);
        EXPECT_EQ(log.CountContaining(c.line), 1u);
    }
}

TEST(BuildingExtrusionTest, ATileFullUpToItsIndicesRefusesTheNextBuilding)
{
    // 6000 points make 30000 vertices. Two such buildings reach 60000, and a third would need
    // 90000, more than a 16-bit index can address.
    Rings big(1);
    for (int i = 0; i < 6000; ++i)
        big[0].emplace_back(i, i % 2);
    CLogCapture log;
    City2DBlocks blocks;
    EXPECT_TRUE(blocks.Append(MapReader::C2DCity(0, Rings(big), {}, -1, -1), 1, kTile, Flat, 0.0f));
    EXPECT_TRUE(blocks.Append(MapReader::C2DCity(0, Rings(big), {}, -1, -1), 2, kTile, Flat, 0.0f));
    EXPECT_FALSE(blocks.Append(MapReader::C2DCity(0, Rings(big), {}, -1, -1), 3, kTile, Flat, 0.0f));
    EXPECT_EQ(blocks.vertices.size(), 60000u);
    EXPECT_EQ(log.CountContaining("more than the tile's indices reach"), 1u);
    EXPECT_LE(*std::max_element(blocks.indices.begin(), blocks.indices.end()), 59999);
}
}  // namespace
