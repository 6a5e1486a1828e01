#include "Position/Source/Position/Interpolation/Kinematics.h"

#include "Position/Position/Interpolation/States/StateFixtures.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

namespace
{
using Library::SpeedT;
using Library::Timestamp::Runtime_t;
using Position::Kinematics;
using StateFixtures::At;

const char kIterationWarning[] = "VehicleInterpolation: Too high iterations in motion kinematics interpolation module. "
                                 "iterations = ";

TEST(Kinematics, StartsAtConstantSpeedFromDistanceZero)
{
    const Kinematics motion(At(1000), SpeedT<double>(10.0));
    EXPECT_DOUBLE_EQ(motion.CalcDistance(At(1500)), 5.0);
    EXPECT_DOUBLE_EQ(motion.CalcDistance(At(1000)), 0.0);
    EXPECT_DOUBLE_EQ(motion.CalcCurrentSpeed(At(4000)).value(), 10.0);
    EXPECT_EQ(motion.CalDuration(25.0), At(3500));
}

// From rest to 10 m/s over 10 m in 2 s: 2.5 m in the first second at 5 m/s², 7.5 m in the next, also at 5 m/s².
TEST(Kinematics, AccelerationGoldenFigures)
{
    CLogCapture log;
    Kinematics motion(At(0), SpeedT<double>(0.0));
    motion.Setup(At(0), At(2000), SpeedT<double>(0.0), SpeedT<double>(10.0), 10.0, 0.0);

    struct Case
    {
        int t;
        double distance;
        double speed;
        double acceleration;
    };
    const Case cases[] = {
        {-100, 0.025, -0.5, 0.0},  // the first phase, backwards
        {0, 0.0, 0.0, 5.0},       {500, 0.625, 2.5, 5.0},  {1000, 2.5, 5.0, 5.0},
        {1500, 5.625, 7.5, 5.0},  {2000, 10.0, 10.0, 5.0}, {3000, 20.0, 10.0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(motion.CalcDistance(At(c.t)), c.distance, 1e-9);
        EXPECT_NEAR(motion.CalcCurrentSpeed(At(c.t)).value(), c.speed, 1e-9);
        EXPECT_NEAR(motion.CalcCurrentAcceleration(At(c.t)), c.acceleration, 1e-9);
    }
    EXPECT_EQ(motion.CalDuration(0.625), At(500));
    EXPECT_EQ(motion.CalDuration(2.5), At(1000));
    EXPECT_EQ(motion.CalDuration(5.625), At(1500));
    EXPECT_EQ(motion.CalDuration(20.0), At(3000));
    EXPECT_EQ(log.CountContaining(kIterationWarning), 0u);
}

TEST(Kinematics, ASegmentThatFitsConstantSpeedHasNoAcceleration)
{
    CLogCapture log;
    Kinematics motion(At(0), SpeedT<double>(10.0));
    motion.Setup(At(0), At(2000), SpeedT<double>(10.0), SpeedT<double>(10.0), 20.0, 0.0);
    EXPECT_EQ(motion.CalcCurrentAcceleration(At(500)), 0.0);
    EXPECT_EQ(motion.CalcCurrentAcceleration(At(1500)), 0.0);
    EXPECT_DOUBLE_EQ(motion.CalcDistance(At(-500)), -5.0);
    EXPECT_DOUBLE_EQ(motion.CalcDistance(At(1500)), 15.0);
    EXPECT_EQ(motion.CalDuration(5.0), At(500));
    EXPECT_EQ(log.CountContaining(kIterationWarning), 0u);
}

TEST(Kinematics, DecelerationToAStopHoldsTheEndTime)
{
    Kinematics motion(At(0), SpeedT<double>(10.0));
    motion.Setup(At(0), At(2000), SpeedT<double>(10.0), SpeedT<double>(0.0), 10.0, 0.0);
    EXPECT_NEAR(motion.CalcDistance(At(2000)), 10.0, 0.01);
    EXPECT_EQ(motion.CalcCurrentSpeed(At(2600)).value(), 0.0);
    EXPECT_EQ(motion.CalDuration(50.0), At(2000));
    EXPECT_EQ(motion.CalDuration(10.0), At(2000));
}

// The bisection over the first phase's distance: how many steps each fit takes, and which of them warn.
TEST(Kinematics, HardFitsWarnWithTheirIterationCount)
{
    struct Case
    {
        double vEnd;
        double distance;
        const char* warning;  // null for none
    };
    const Case cases[] = {
        {2.0, 200.0, nullptr},            // stops at step 13
        {1.0, 200.0, "iterations = 14"},  // stops at step 14, still a warning
        {30.0, 10.0, "iterations = 20"},  // no fit within [0, distance]: never stops
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.vEnd);
        CLogCapture log;
        Kinematics motion(At(0), SpeedT<double>(0.0));
        motion.Setup(At(0), At(2000), SpeedT<double>(0.0), SpeedT<double>(c.vEnd), c.distance, 0.0);
        EXPECT_EQ(log.CountContaining(kIterationWarning), c.warning ? 1u : 0u);
        if (c.warning)
        {
            EXPECT_EQ(log.CountContaining(c.warning), 1u);
        }
        EXPECT_EQ(motion.CalcCurrentSpeed(At(2000)).value(), c.vEnd);
    }
}

// After a turn back the fix lies behind the shown position: the segment fits a distance below 0 as any other (the
// first phase's 1.5 m back, then the rest), ends on the fix and warns of nothing.
TEST(Kinematics, AVehicleShownAheadOfItsFixComesBackToIt)
{
    CLogCapture log;
    Kinematics motion(At(0), SpeedT<double>(10.0));
    motion.Setup(At(0), At(2000), SpeedT<double>(10.0), SpeedT<double>(12.0), -2.0, 0.0);
    EXPECT_NEAR(motion.CalcDistance(At(1000)), -1.5, 0.01);
    EXPECT_NEAR(motion.CalcDistance(At(1999)), -2.0, 0.02);
    EXPECT_EQ(log.CountContaining(kIterationWarning), 0u);
}

// A segment without duration is a jump to its distance: no bisection over phases that would divide by zero, and
// no warning about it.
TEST(Kinematics, ASegmentWithoutDurationJumps)
{
    CLogCapture log;
    Kinematics motion(At(0), SpeedT<double>(0.0));
    motion.Setup(At(5000), At(5000), SpeedT<double>(12.0), SpeedT<double>(12.0), 0.0, 0.0);
    EXPECT_DOUBLE_EQ(motion.CalcDistance(At(5000)), 0.0);
    EXPECT_DOUBLE_EQ(motion.CalcDistance(At(6000)), 12.0);
    EXPECT_DOUBLE_EQ(motion.CalcCurrentSpeed(At(5500)).value(), 12.0);
    EXPECT_EQ(motion.CalDuration(24.0), At(7000));
    EXPECT_EQ(motion.CalcCurrentAcceleration(At(5000)), 0.0);
    EXPECT_EQ(log.CountContaining(kIterationWarning), 0u);
}

// Run-time ticks wrap into negative values after about 24.8 days; a segment across the wrap moves on.
TEST(Kinematics, ASegmentAcrossTheTickWrap)
{
    const Runtime_t start = At(INT32_MAX - 500);
    Kinematics motion(start, SpeedT<double>(0.0));
    motion.Setup(start, start + 2000, SpeedT<double>(0.0), SpeedT<double>(10.0), 10.0, 0.0);
    EXPECT_NEAR(motion.CalcDistance(start + 1500), 5.625, 1e-9);
    EXPECT_EQ(motion.CalDuration(5.625), start + 1500);
}
}  // namespace
