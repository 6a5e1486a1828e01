/*
 * Feeds small hand-made points and lines to the lane-assist geometry functions and compares the
 * results with values worked out by hand. Each test but the last walks a table of cases under
 * SCOPED_TRACE, so a failure names its row. The intersection tests read the computed position only
 * when the function reports a meeting. The hull tests also check who holds the points after the
 * call.
 */
#include "Map/Source/Map/Utils/LaneAssist/LaneAssistGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace
{
using Library::Point2;
using Map::LaneAssist::MakeConvexHull;

TEST(LaneAssistGeometryTest, LaneTexCoordsFollowTheStripsOfTheLaneTexture)
{
    // In 256ths each strip is 16 wide and starts 17 after its neighbour: type 1 runs from 1 to 17,
    // type 2 from 18 to 34. Types 4 and 5 lie in swapped order, 69 to 85 and 52 to 68, so the
    // strip can't be computed from the type alone. Types 0, 7 and above get the empty range 0 to
    // 0.
    const struct
    {
        uint32_t type;
        float u0;
        float u1;
    } cases[] = {
        {0, 0.0f, 0.0f},
        {1, 0.00390625f, 0.06640625f},
        {2, 0.0703125f, 0.1328125f},
        {3, 0.13671875f, 0.19921875f},
        {4, 0.26953125f, 0.33203125f},
        {5, 0.203125f, 0.265625f},
        {6, 0.3359375f, 0.3984375f},
        {7, 0.0f, 0.0f},
        {8, 0.0f, 0.0f},
        {0xFFFFFFFFu, 0.0f, 0.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        const auto [u0, u1] = Map::LaneAssist::_GetLaneTexCoords(c.type);
        // Exact comparison works because multiples of 1/256 have no rounding error in a float.
        EXPECT_EQ(u0, c.u0);
        EXPECT_EQ(u1, c.u1);
    }
}

TEST(LaneAssistGeometryTest, StraightLinesMeetUnlessParallel)
{
    const struct
    {
        Point2 p, dp, q, dq;
        bool meet;
        // The parameters, not the point: x counts steps of dp from p, y steps of dq from q. In the
        // second row 0 + 1.5 * 2 = 3 reaches q's x, and 4 + 2 * (-2) = 0 reaches p's y.
        Point2 tu;
    } cases[] = {
        {{0, 0}, {1, 0}, {1, -1}, {0, 1}, true, {1, 1}},
        {{0, 0}, {2, 0}, {3, 4}, {0, -2}, true, {1.5f, 2}},  // behind and beyond: unbounded parameters
        {{0, 0}, {1, 0}, {0, 1}, {-3, 0}, false, {}},        // parallel
        {{0, 0}, {0, 0}, {1, -1}, {0, 1}, false, {}},        // zero direction
        {{0, 0}, {1, 1e-8f}, {0, 1}, {1, 0}, false, {}},     // within the float epsilon of parallel
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "q " << c.q.x << "," << c.q.y << " dq " << c.dq.x << "," << c.dq.y);
        const auto [meet, tu] = Map::LaneAssist::StraightLineIntersection(c.p, c.dp, c.q, c.dq);
        ASSERT_EQ(meet, c.meet);
        if (meet)
        {
            EXPECT_FLOAT_EQ(tu.x, c.tu.x);
            EXPECT_FLOAT_EQ(tu.y, c.tu.y);
        }
    }
}

TEST(LaneAssistGeometryTest, SegmentsCrossOnlyWithinBothEnds)
{
    // A NaN coordinate has to end as "no crossing", although comparisons with NaN are false.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        const char* name;
        Point2 a1, a2, b1, b2;
        bool cross;
        Point2 at;
    } cases[] = {
        {"cross", {0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},
        {"touch at an end", {0, 0}, {2, 0}, {2, -1}, {2, 1}, true, {2, 0}},
        {"touch at the other's end", {0, 0}, {2, 0}, {1, 0}, {1, 3}, true, {1, 0}},
        {"short of the segment", {0, 0}, {2, 0}, {3, -1}, {3, 1}, false, {}},
        {"collinear overlap", {0, 0}, {2, 0}, {1, 0}, {3, 0}, false, {}},
        {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {}},
        {"NaN", {0, 0}, {2, 0}, {nan, -1}, {1, 1}, false, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto [cross, at] = Map::LaneAssist::SegmentLineIntersection(c.a1, c.a2, c.b1, c.b2);
        ASSERT_EQ(cross, c.cross);
        if (cross)
        {
            EXPECT_FLOAT_EQ(at.x, c.at.x);
            EXPECT_FLOAT_EQ(at.y, c.at.y);
        }
    }
}

//   (0,1) +-----+ (1,1)
//         |  x  |          the inner point (0.5, 0.5) and the near twin of (1, 0) disappear;
//   (0,0) +-----+ (1,0)    the hull runs by decreasing angle around (0, 0) and ends there
TEST(LaneAssistGeometryTest, ConvexHullRunsClockwiseAroundTheLowestPointAndEndsThere)
{
    // In "near twin" (1, 0) is a convex corner itself, so it goes for its nearness to (1.1, 0.05),
    // the point farther from (0, 0).
    const struct
    {
        const char* name;
        std::vector<Point2> points;
        // Must be tested instead of the result's emptiness: "triangle of one twin" is no hull, yet
        // returns the two points left after thinning.
        bool hull;
        std::vector<Point2> expected;
    } cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
        {"inner point", {{1, 1}, {0.5f, 0.5f}, {0, 1}, {1, 0}, {0, 0}}, true, {{0, 1}, {1, 1}, {1, 0}, {0, 0}}},
        {"near twin", {{0, 0}, {1, 0}, {1.1f, 0.05f}, {1, 1}, {0, 1}}, true, {{0, 1}, {1, 1}, {1.1f, 0.05f}, {0, 0}}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, false, {}},
        {"triangle of one twin", {{0, 0}, {3, 0}, {3.05f, 0.05f}}, false, {{3.05f, 0.05f}, {0, 0}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Point2> points = c.points;
        const auto [hull, result] = MakeConvexHull(std::move(points));
        EXPECT_EQ(hull, c.hull);
        EXPECT_EQ(result, c.expected);
        EXPECT_TRUE(points.empty());
    }
}

TEST(LaneAssistGeometryTest, AHullOfFewerThanThreePointsLeavesThemToTheCaller)
{
    std::vector<Point2> points{{0, 0}, {4, 4}};
    const auto [hull, result] = MakeConvexHull(std::move(points));
    EXPECT_FALSE(hull);
    EXPECT_TRUE(result.empty());
    // std::move is only a cast; the points survive because the function returns before taking them
    // over.
    EXPECT_EQ(points, (std::vector<Point2>{{0, 0}, {4, 4}}));
}
}  // namespace
