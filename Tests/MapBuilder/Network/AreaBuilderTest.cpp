/*
 * Cuts outlines, rings and lines into triangles and judges the results by the ground they cover,
 * without fixing which triangles come out. Two helpers work as a pair on the triangle lists: one
 * adds up signed areas, the other requires each triangle to be counter-clockwise, so that no
 * negative area can hide a surplus elsewhere. The last test goes through BuildAreas instead and
 * looks at which inputs survive, their order and the count of those dropped.
 */
#include "MapBuilder/Network/AreaBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
using MapBuilder::GeoPoint;

// A clockwise triangle takes away from this total and an overlap counts twice. Staying with twice
// the area keeps the sum in whole numbers: a triangle of half a square unit adds 1.
int64_t TwiceArea(const std::vector<MapBuilder::Triangle>& triangles)
{
    int64_t area = 0;
    for (const MapBuilder::Triangle& t : triangles)
        area += MapBuilder::TwiceSignedArea({t.begin(), t.end()});
    return area;
}

// Zero is refused as well, so a triangle flattened to a line fails. An empty list passes, so only
// a comparison of areas notices that triangles are absent.
bool AllCounterClockwise(const std::vector<MapBuilder::Triangle>& triangles)
{
    return std::all_of(triangles.begin(), triangles.end(), [](const MapBuilder::Triangle& t)
                       { return MapBuilder::TwiceSignedArea({t.begin(), t.end()}) > 0; });
}

//   (0,20)+--+(10,20)
//         |  |              an L of area 400 in either winding, with a point on a straight edge: its triangles
//   (0,10)|  +------+(30,10)    cover it, counter-clockwise, on its own points
//         |         |
//    (0,0)+----+----+(30,0)
//            (15,0)
TEST(AreaBuilderTest, ASimplePolygonIsCutIntoTrianglesOfItsOwnPointsInEitherWinding)
{
    std::vector<GeoPoint> shape = {{0, 0}, {15, 0}, {30, 0}, {30, 10}, {10, 10}, {10, 20}, {0, 20}};
    for (int winding = 0; winding < 2; ++winding)
    {
        const std::vector<MapBuilder::Triangle> triangles = MapBuilder::Triangulate(shape);
        EXPECT_EQ(TwiceArea(triangles), 800);
        EXPECT_TRUE(AllCounterClockwise(triangles));
        for (const MapBuilder::Triangle& triangle : triangles)
            for (const GeoPoint& corner : triangle)
                EXPECT_NE(std::find(shape.begin(), shape.end(), corner), shape.end());
        // The first pass runs counter-clockwise, the second clockwise over the same points, so the
        // expected area stays 800.
        std::reverse(shape.begin(), shape.end());
    }
    // A roof takes no outline that crosses itself.
    EXPECT_TRUE(MapBuilder::Triangulate({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).empty());
}

struct AreaCase
{
    const char* what;
    std::vector<std::vector<GeoPoint>> outers;
    std::vector<std::vector<GeoPoint>> inners;
    int64_t twiceArea;
};

//   a bow tie            two outers that overlap      a hole that reaches out of its outer
//   (0,10)  (10,10)      +-----+                      +------+
//      \    /            |  +--|--+                   |   +--|---+
//       \  /             +--|--+  |                   |   |  |   |
//       /  \                +-----+                   |   +--|---+
//      /    \                                         +------+
//   (0,0)   (10,0)
TEST(AreaBuilderTest, RingsAreMadeValidTheOutersJoinedAndTheInnersTakenOut)
{
    const std::vector<GeoPoint> square = {{0, 0}, {30, 0}, {30, 30}, {0, 30}, {0, 0}};
    // The bow tie's signed area as one ring is 0, since its halves wind in opposite directions;
    // 100 is reached only when each half counts as positive: two triangles of 25, doubled. The
    // hole half outside spans 20 to 40 in x, but only its part up to 30 lies in the square, so 100
    // square units go, not 200.
    const AreaCase cases[] = {
        {"a square, closed", {square}, {}, 1800},
        {"a bow tie: two triangles", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, {}, 100},
        {"two overlapping squares", {square, {{10, 10}, {40, 10}, {40, 40}, {10, 40}}}, {}, 2 * (900 + 900 - 400)},
        {"a hole", {square}, {{{10, 10}, {20, 10}, {20, 20}, {10, 20}}}, 2 * (900 - 100)},
        {"a hole half outside", {square}, {{{20, 10}, {40, 10}, {40, 20}, {20, 20}}}, 2 * (900 - 100)},
        {"a line", {{{0, 0}, {10, 0}, {20, 0}}}, {}, 0},
        {"a hole as big as the outer", {square}, {square}, 0},
    };
    for (const AreaCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<MapBuilder::Triangle> triangles = MapBuilder::TriangulateArea(c.outers, c.inners);
        // Where 0 is expected, this and the next check together pass only for an empty list, as
        // each triangle must have an area above zero.
        EXPECT_EQ(TwiceArea(triangles), c.twiceArea);
        EXPECT_TRUE(AllCounterClockwise(triangles));
    }
}

TEST(AreaBuilderTest, ARingOfManyThousandPointsIsCutWhole)
{
    // A coastline's ring: 20,000 points on a circle of radius 100,000 units.
    std::vector<GeoPoint> circle;
    constexpr int kPoints = 20000;
    for (int k = 0; k < kPoints; ++k)
    {
        const double angle = 2.0 * 3.14159265358979 * k / kPoints;
        // Neighbouring points lie about 31 units apart, so rounding to whole units never makes two
        // of them coincide.
        circle.push_back({static_cast<int32_t>(std::lround(100000 * std::cos(angle))),
                          static_cast<int32_t>(std::lround(100000 * std::sin(angle)))});
    }
    const std::vector<MapBuilder::Triangle> triangles = MapBuilder::TriangulateArea({circle}, {});
    EXPECT_EQ(TwiceArea(triangles), 2 * MapBuilder::TwiceSignedArea(circle) / 2);
    EXPECT_GE(triangles.size(), static_cast<size_t>(kPoints - 2));
}

TEST(AreaBuilderTest, AWaterLineIsWidenedToItsMetresAcrossWithRoundEnds)
{
    // 1000 units east along the equator, 11.13 m (10 units) across: 10,000 square units and two half discs.
    const std::vector<MapBuilder::Triangle> equator = MapBuilder::TriangulateLine({{0, 0}, {1000, 0}}, 11.1319);
    const double area = static_cast<double>(TwiceArea(equator)) / 2.0;
    // The half discs have a radius of 5 units and add about 78.5 together. A strip with flat ends
    // would miss by more than the tolerance of 40, which still leaves room for arcs made of
    // straight pieces.
    EXPECT_NEAR(area, 10000.0 + 3.14159 * 25.0, 40.0);
    // At 60 degrees north a unit east is half as long: the same metres take twice the units east.
    const std::vector<MapBuilder::Triangle> north =
        MapBuilder::TriangulateLine({{0, 6000000}, {0, 6001000}}, 11.1319);
    // The line runs north at x = 0, so starting both extremes there is sound, and their difference
    // is the full width: 10 / cos(60°) = 20 units.
    int32_t west = 0;
    int32_t east = 0;
    for (const MapBuilder::Triangle& triangle : north)
        for (const GeoPoint& corner : triangle)
        {
            west = std::min(west, corner.x);
            east = std::max(east, corner.x);
        }
    EXPECT_NEAR(static_cast<double>(east - west), 20.0, 1.0);
    EXPECT_TRUE(MapBuilder::TriangulateLine({{0, 0}}, 10.0).empty());
}

TEST(AreaBuilderTest, AreasWithNothingToDrawAreLeftOutAndCounted)
{
    MapBuilder::Skipped skipped;
    const std::vector<MapBuilder::LandArea> areas = MapBuilder::BuildAreas(
        {{7, 3, {{{0, 0}, {10, 10}, {10, 0}, {0, 10}, {0, 0}}}, {}}, {8, 15, {{{0, 0}, {10, 0}, {20, 0}, {0, 0}}}, {}}},
        {{9, 12.0, {{0, 0}, {500, 0}}}, {10, 3.0, {{5, 5}}}}, skipped);
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0].way, 7);
    EXPECT_EQ(areas[0].kind, 3);
    EXPECT_EQ(areas[1].way, 9);
    EXPECT_EQ(areas[1].kind, MapBuilder::kWaterKind);
    EXPECT_EQ(skipped.areas, 2u);
}
}  // namespace
