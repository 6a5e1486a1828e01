/*
 * Checks the turn record: how its angle maps to a danger level, which fields decide equality, and
 * what a default turn holds. The Turn helper fixes all inputs but angle and distance, so two calls
 * with the same arguments give equal turns unless the angle is NaN. Tests then change public
 * fields one at a time to see which of them matter.
 */
#include "Navigation/Source/Analyzers/Results/CTurnInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using Navigation::CTurnInfo;

CTurnInfo Turn(float angle, double distance)
{
    return CTurnInfo(Library::LONGPOSITION(742790, 4373960), CTurnInfo::Right, angle, 40.0f, 35.0f,
                     Library::SpeedT<double>(9.5), 2, false, distance,
                     {Library::LONGPOSITION(742790, 4373960), Library::LONGPOSITION(742800, 4373970)});
}

TEST(CTurnInfoTest, TheDangerLevelBoundsBelongToTheLowerLevel)
{
    // The steps lie at 20, 50 and 70 degrees, and each bound still counts as the level below: 50.0
    // gives 1 and 50.1 gives 2.
    const struct
    {
        float angle;
        int32_t level;
    } cases[] = {{0.0f, 0}, {20.0f, 0}, {20.5f, 1}, {50.0f, 1}, {50.1f, 2}, {70.0f, 2}, {70.1f, 3}, {180.0f, 3}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(Turn(c.angle, 100.0).GetDangerTurnType(), c.level);
    }
}

TEST(CTurnInfoTest, PositionAndGeometryTakeNoPartInEquality)
{
    CTurnInfo moved = Turn(45.0f, 100.0);
    moved.m_position = Library::LONGPOSITION(1, 2);
    moved.m_geometry.clear();
    // The distance from the start is left out of equality as well, unlike the distance passed to
    // the constructor.
    moved.m_distanceFromStart = 5000.0;
    EXPECT_TRUE(moved == Turn(45.0f, 100.0));
    EXPECT_FALSE(moved != Turn(45.0f, 100.0));
}

TEST(CTurnInfoTest, DistancesAreEqualOnlyWithinTheDoubleEpsilonOfTheirSum)
{
    // The next double after 100 is about 1.4e-14 away, while epsilon times the sum of 200 allows
    // about 4.4e-14. The 0.001 of the next line is far outside.
    EXPECT_EQ(Turn(45.0f, 100.0), Turn(45.0f, std::nextafter(100.0, 200.0)));
    EXPECT_NE(Turn(45.0f, 100.0), Turn(45.0f, 100.001));
    // At zero the tolerance is zero too, so the comparison has to accept a difference equal to it.
    EXPECT_EQ(Turn(45.0f, 0.0), Turn(45.0f, -0.0));
}

TEST(CTurnInfoTest, EveryComparedFieldTellsTwoTurnsApart)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A NaN angle makes a turn unequal even to one built from the same arguments.
    EXPECT_NE(Turn(nan, 100.0), Turn(nan, 100.0));
    const CTurnInfo base = Turn(45.0f, 100.0);
    CTurnInfo changed[6] = {base, base, base, base, base, base};
    changed[0].m_eDirection = CTurnInfo::Left;
    changed[1].m_length = 41.0f;
    changed[2].m_radius = 36.0f;
    changed[3].m_speed = Library::SpeedT<double>(9.6);
    changed[4].m_parts = 3;
    changed[5].m_bMerged = true;
    for (const CTurnInfo& other : changed)
        EXPECT_TRUE(other != base);
}

TEST(CTurnInfoTest, TheDefaultTurnHasNoPositionAndNoShape)
{
    const CTurnInfo turn;
    EXPECT_FALSE(turn.m_position.IsValid());
    // An unset position is marked by the smallest 32-bit value, so 0 remains an ordinary
    // coordinate.
    EXPECT_EQ(turn.m_position.lX, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(turn.m_eDirection, CTurnInfo::Left);
    EXPECT_EQ(turn.m_angle, 0.0f);
    EXPECT_EQ(turn.m_speed.value(), 0.0);
    EXPECT_EQ(turn.m_parts, 0u);
    EXPECT_FALSE(turn.m_bMerged);
    EXPECT_TRUE(turn.m_geometry.empty());
    EXPECT_EQ(turn.GetDangerTurnType(), 0);
}
}  // namespace
