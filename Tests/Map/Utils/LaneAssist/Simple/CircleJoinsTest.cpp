#include "Map/Source/Map/Utils/LaneAssist/Simple/Internal/CircleJoins.h"

#include <gtest/gtest.h>

namespace
{
using Library::Point2;
using Map::LaneAssistSimple::CircleJoin;

void ExpectNear(const Point2& actual, const Point2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

//   a ---> normal (0, 1), radius 1: the circle's centre lies on the normal's side of a when the target does
TEST(CircleJoinsTest, AnArcLeavesTheStartTowardsTheTarget)
{
    const struct
    {
        const char* name;
        Point2 target;
        bool found, side;
        Point2 centre;
    } cases[] = {
        {"the target on the circle is the tangent point", {1, 1}, true, true, {0, 1}},
        {"straight ahead turns away from the normal", {5, 0}, true, false, {0, -1}},
        {"inside the circle: not found", {0.2f, 0.5f}, false, true, {0, 1}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CircleJoin join = Map::LaneAssistSimple::FindCircleJoin({0, 0}, {0, 1}, c.target, 1.0f);
        EXPECT_EQ(join.m_bFound, c.found);
        EXPECT_EQ(join.m_bSide, c.side);
        ExpectNear(join.m_ptCentre, c.centre);
        if (!c.found)
        {
            EXPECT_EQ(join.m_ptTangent, Point2::Invalid);
            EXPECT_EQ(join.m_fAngle, 0.0f);
            continue;
        }
        // On the circle, and the line on to the target touches it there.
        EXPECT_NEAR((join.m_ptTangent - join.m_ptCentre).Length(), 1.0f, 1e-4f);
        EXPECT_NEAR((join.m_ptTangent - join.m_ptCentre).Dot(c.target - join.m_ptTangent), 0.0f, 1e-4f);
    }
}

//   a           b      two ends on one line, normals to one side: the outer tangent, touching at the ends;
//   a                  b one along and half down, normals up: the circles fall on opposite sides, closer than a
//     b                diameter, and neither end is found
TEST(CircleJoinsTest, TwoEndsJoinByACommonTangent)
{
    const auto [a, b] = Map::LaneAssistSimple::FindCircleJoins({0, 0}, {0, 1}, {10, 0}, {0, 1}, 1.0f);
    EXPECT_TRUE(a.m_bFound && b.m_bFound);
    EXPECT_EQ(a.m_bSide, b.m_bSide);
    ExpectNear(a.m_ptTangent, {0, 0});
    ExpectNear(b.m_ptTangent, {10, 0});

    const auto [c, d] = Map::LaneAssistSimple::FindCircleJoins({0, 0}, {0, 1}, {1, -0.5f}, {0, 1}, 1.0f);
    EXPECT_NE(c.m_bSide, d.m_bSide);
    EXPECT_FALSE(c.m_bFound);
    EXPECT_FALSE(d.m_bFound);
    EXPECT_EQ(c.m_ptTangent, Point2::Invalid);
}
}  // namespace
