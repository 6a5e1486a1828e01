#include "MapBuilder/Network/AreaBuilder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
using MapBuilder::GeoPoint;

int64_t TwiceArea(const std::vector<MapBuilder::Triangle>& triangles)
{
    int64_t area = 0;
    for (const MapBuilder::Triangle& t : triangles)
        area += std::llabs(static_cast<int64_t>(t[1].x - t[0].x) * (t[2].y - t[0].y) -
                           static_cast<int64_t>(t[1].y - t[0].y) * (t[2].x - t[0].x));
    return area;
}

//   (0,20)+--+(10,20)
//         |  |              an L of area 400 in either winding, with a point on a straight edge: four triangles
//   (0,10)|  +------+(30,10)
//         |         |
//    (0,0)+----+----+(30,0)
//            (15,0)
TEST(AreaBuilderTest, ASimplePolygonIsCutIntoTrianglesCoveringItsAreaInEitherWinding)
{
    std::vector<GeoPoint> shape = {{0, 0}, {15, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 20}, {0, 20}};
    const std::vector<MapBuilder::Triangle> counter = MapBuilder::Triangulate(shape);
    EXPECT_EQ(counter.size(), 4u);
    EXPECT_EQ(TwiceArea(counter), 800);
    std::reverse(shape.begin(), shape.end());
    EXPECT_EQ(TwiceArea(MapBuilder::Triangulate(shape)), 800);
}

TEST(AreaBuilderTest, OutlinesThatCrossThemselvesOrHaveNoAreaGiveNoTrianglesAndAreCounted)
{
    const std::vector<std::vector<GeoPoint>> refused = {
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}},                  // a bow tie
        {{0, 0}, {10, 0}, {20, 0}},                            // a line
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 0}, {5, 5}},  // an edge that runs back along another
    };
    for (const std::vector<GeoPoint>& outline : refused)
        EXPECT_TRUE(MapBuilder::Triangulate(outline).empty());

    MapBuilder::Skipped skipped;
    const std::vector<MapBuilder::LandArea> areas = MapBuilder::BuildAreas(
        {{7, 3, {{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}}, {8, 15, {{0, 0}, {10, 0}, {0, 10}, {0, 0}}}}, skipped);
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_EQ(areas[0].way, 8);
    EXPECT_EQ(areas[0].kind, 15);
    EXPECT_EQ(skipped.areas, 1u);
}
}  // namespace
