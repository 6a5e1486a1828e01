#include "Map/Source/Map/Utils/PathRibbon/PathRibbon.h"

#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::Point2;
using TVertex = CPathGeometryCollector::TVertex;

struct Ribbon
{
    std::vector<TVertex> vertices;
    std::vector<uint16_t> indices;

    Point2 At(size_t i) const
    {
        const Library::Point3 p = vertices[i].Get<0>();
        return Point2(p.x, p.z);
    }
    Point2 Uv(size_t i) const { return vertices[i].Get<1>(); }
};

struct Options
{
    float width = 2.0f;
    bool roundBegin = false;
    bool roundEnd = false;
    bool perpendicular = false;
    float shift = 0.0f;
};

// Points in metres along them by their planar distances, so that V is easy to read.
Ribbon Build(const std::vector<LONGPOSITION>& positions, const Options& options)
{
    std::vector<CPathPoint> points;
    double distance = 0.0;
    for (size_t i = 0; i < positions.size(); ++i)
    {
        if (i > 0)
            distance += std::hypot(positions[i].lX - positions[i - 1].lX, positions[i].lY - positions[i - 1].lY);
        points.push_back({positions[i], distance});
    }
    CPathGeometryInput input(points);
    input.SetWidth(options.width);
    input.SetRoundBegin(options.roundBegin);
    input.SetRoundEnd(options.roundEnd);
    input.SetPerpendicularCorners(options.perpendicular);
    input.SetShift(options.shift);
    input.PrepareInput();
    Ribbon ribbon;
    CPathGeometryCollector strip(ribbon.vertices, ribbon.indices);
    BuildPathRibbon(input, 1.0f, strip);
    return ribbon;
}

void ExpectNear(const Point2& actual, const Point2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// (0, 0) ===== (100, 0), width 2: on the plane y grows to the south, so the left side is at -1.
TEST(PathRibbonTest, AStraightLineIsTwoSquarePairs)
{
    const Ribbon ribbon = Build({{0, 0}, {100, 0}}, {});
    ASSERT_EQ(ribbon.vertices.size(), 4u);
    EXPECT_EQ(ribbon.indices, (std::vector<uint16_t>{0, 1, 2, 3}));
    ExpectNear(ribbon.At(0), Point2(-50, -1));
    ExpectNear(ribbon.At(1), Point2(-50, 1));
    ExpectNear(ribbon.At(2), Point2(50, -1));
    ExpectNear(ribbon.At(3), Point2(50, 1));
    // U across from the left side; V the distance times 1 / (1 + the power of two above width 2).
    const float v = 100.0f / 3.0f;
    const Point2 uvs[] = {{0, 0}, {1, 0}, {0, v}, {1, v}};
    for (size_t i = 0; i < 4; ++i)
        ExpectNear(ribbon.Uv(i), uvs[i]);

    // A shift of one half width moves the whole ribbon to the right side.
    const Ribbon shifted = Build({{0, 0}, {100, 0}}, {.shift = 1.0f});
    ExpectNear(shifted.At(0), Point2(-50, 0));
    ExpectNear(shifted.At(1), Point2(-50, 2));
}

TEST(PathRibbonTest, RoundCapsAreHalfDiscsOfEightSectors)
{
    const Ribbon ribbon = Build({{0, 0}, {100, 0}}, {.roundBegin = true, .roundEnd = true});
    ASSERT_EQ(ribbon.vertices.size(), 44u);
    ASSERT_EQ(ribbon.indices.size(), 44u);
    // The first cap bulges backwards from the right side (+1 on this plane) round to the left one.
    ExpectNear(ribbon.At(0), Point2(-50, 1));
    ExpectNear(ribbon.At(18), Point2(-50, -1));
    for (size_t pair = 0; pair < 10; ++pair)
    {
        SCOPED_TRACE(pair);
        const Point2 rim = ribbon.At(2 * pair);
        ExpectNear(ribbon.At(2 * pair + 1), Point2(-50, 0));
        EXPECT_NEAR((rim - Point2(-50, 0)).Length(), 1.0f, 1e-4f);
        EXPECT_LE(rim.x, -50.0f + 1e-4f);
        EXPECT_FLOAT_EQ(ribbon.Uv(2 * pair).x, pair < 5 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(ribbon.Uv(2 * pair + 1).x, 0.5f);
    }
    ExpectNear(ribbon.At(8), Point2(-51, 0));  // the tip, twice
    ExpectNear(ribbon.At(10), Point2(-51, 0));
    for (size_t pair = 0; pair < 10; ++pair)
    {
        const Point2 rim = ribbon.At(24 + 2 * pair + 1);
        EXPECT_GE(rim.x, 50.0f - 1e-4f);
        EXPECT_NEAR((rim - Point2(50, 0)).Length(), 1.0f, 1e-4f);
    }
}

TEST(PathRibbonTest, ASinglePointWithBothCapsIsADot)
{
    const Ribbon dot = Build({{7, 7}}, {.roundBegin = true, .roundEnd = true});
    EXPECT_EQ(dot.vertices.size(), 10u * 2 + 2 + 10u * 2);
}

// The joins by the turn at the middle point B of A --- B --- C, width 2 (half width 1):
//
//   straight      60 degrees        right angle         hairpin (C on A)
//   A---B---C         C             C                   A=C------B
//                    /              |
//                A---B          A---B
TEST(PathRibbonTest, TheJoinFollowsTheTurn)
{
    const struct
    {
        const char* name;
        std::vector<LONGPOSITION> points;
        bool perpendicular;
        size_t verticesAtTheMiddle;
        size_t indices;
    } cases[] = {
        {"straight", {{0, 0}, {100, 0}, {200, 0}}, false, 2, 6},
        {"straight, perpendicular corners", {{0, 0}, {100, 0}, {200, 0}}, true, 2, 6},
        {"60 degrees, mitred", {{0, 0}, {100, 0}, {150, 87}}, false, 2, 6},
        {"60 degrees, perpendicular corners", {{0, 0}, {100, 0}, {150, 87}}, true, 6, 10},
        {"right angle, long segments: mitre and round", {{0, 0}, {100, 0}, {100, 100}}, false, 10, 14},
        {"right angle, a short segment: bevel", {{0, 0}, {100, 0}, {100, 1}}, false, 8, 16},
        {"hairpin, straight back: bevel", {{0, 0}, {100, 0}, {0, 0}}, false, 8, 16},
        {"170 degrees, long segments: mitre on the bisector", {{0, 0}, {1000, 0}, {15, 174}}, false, 10, 14},
        {"170 degrees, a short segment: bevel", {{0, 0}, {1000, 0}, {995, 1}}, false, 8, 16},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Ribbon ribbon = Build(c.points, {.perpendicular = c.perpendicular});
        EXPECT_EQ(ribbon.vertices.size(), 2 + c.verticesAtTheMiddle + 2);
        EXPECT_EQ(ribbon.indices.size(), c.indices);
        for (size_t i = 0; i < ribbon.vertices.size(); ++i)
        {
            EXPECT_TRUE(std::isfinite(ribbon.At(i).x) && std::isfinite(ribbon.At(i).y)) << i;
            EXPECT_LE(ribbon.indices.empty() ? 0 : ribbon.indices.back(), ribbon.vertices.size());
        }
    }
}

// A---B          the 60-degree mitre at B reaches 1 / cos 30 of the half width from B, on the bisector.
//      \.
//       C
TEST(PathRibbonTest, AMitreLiesOnTheBisector)
{
    const Ribbon ribbon = Build({{0, 0}, {100, 0}, {150, 87}}, {});
    const Point2 b = ribbon.At(2) * 0.5f + ribbon.At(3) * 0.5f;
    EXPECT_NEAR((ribbon.At(2) - b).Length(), 1.0f / std::cos(3.14159265f / 6.0f), 2e-3f);
    // The path turns left, and the left point lies inside the turn (to the north: lower y on this plane).
    EXPECT_LT(ribbon.At(2).y, b.y);
}

// A closed ring A-B-C-D-A: four corners of 90 degrees, the ends meet at A where the ribbon starts square.
TEST(PathRibbonTest, AClosedRingTurnsAtEveryCorner)
{
    const Ribbon ring = Build({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, {});
    EXPECT_EQ(ring.vertices.size(), 2 + 3 * 10 + 2);
    for (size_t i = 0; i < ring.vertices.size(); ++i)
        EXPECT_LE(std::fabs(ring.At(i).x), 52.0f) << i;
}
}  // namespace
