#include "Position/Source/Position/Interpolation/States/InterpolateTrajectory.h"

#include "Position/Position/Interpolation/States/StateFixtures.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Patterns/Patterns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Position::CLocation;
using Position::InterpolationState::InterpolateTrajectory;
using Position::InterpolationState::PositionState;
using StateFixtures::At;
using StateFixtures::EastRoad;
using StateFixtures::Fix;
using StateFixtures::kUnits;
using StateFixtures::PathOf;
using StateFixtures::Runtime_t;
using StateFixtures::TestMachine;

void ExpectText(const Root::CString& text, const char* pattern)
{
    EXPECT_TRUE(MorvaTest::MatchesWhole(text.GetBuffer(), pattern)) << text.GetBuffer();
}

TEST(InterpolateTrajectory, MovesAlongThePathAndGivesUpAfterThePredictionTime)
{
    TestMachine machine;
    InterpolateTrajectory state(&machine, Fix({.time = 1000}), EastRoad(), At(1000));

    CLocation shown;
    EXPECT_EQ(state.GetPosition(At(3000), shown), nullptr);
    EXPECT_NEAR(shown.m_position.lX, 17.9814, kUnits);  // 20 m
    EXPECT_DOUBLE_EQ(shown.m_position.lY, 0.0);
    EXPECT_FLOAT_EQ(shown.m_course.Get(), 90.0f);
    // The rest is the fix's: the motion's speed is the instant speed.
    EXPECT_DOUBLE_EQ(shown.m_speed.value(), 10.0);
    EXPECT_EQ(shown.m_runtime, At(1000));
    EXPECT_DOUBLE_EQ(state.GetInstantSpeed(At(3000)).value(), 10.0);

    EXPECT_EQ(state.GetPosition(At(5999), shown), nullptr);
    // 5000 ms after the fix the query still answers with the computed place, then it stays there.
    const std::unique_ptr<PositionState> waiting = state.GetPosition(At(6000), shown);
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->GetName(), Root::CString("waiting for GPS"));
    EXPECT_NEAR(shown.m_position.lX, 44.9534, kUnits);  // 50 m
    CLocation frozen;
    EXPECT_EQ(waiting->GetPosition(At(9000), frozen), nullptr);
    EXPECT_EQ(frozen, shown);
}

TEST(InterpolateTrajectory, OffThePathTheFixsPositionStays)
{
    struct Case
    {
        const char* name;
        Position::TrajectoryPath path;
        double speed;
        int t;
        size_t warnings;
    };
    const Case cases[] = {
        {"before the fix", EastRoad(), 10.0, 500, 0},
        {"beyond the end", PathOf({{0, 0}, {10, 0}}), 10.0, 3000, 0},
        {"one vertex", PathOf({{0, 0}}), 10.0, 3000, 0},
        // Only a state made outside the interpolator moves at such a speed: waiting refuses it.
        {"no number", EastRoad(), std::nan(""), 2000, 1},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CLocation fix = Fix({.x = 3, .y = 4, .speed = c.speed, .time = 1000});
        InterpolateTrajectory state(&machine, fix, c.path, At(1000));
        CLogCapture log;
        CLocation shown;
        EXPECT_EQ(state.GetPosition(At(c.t), shown), nullptr);
        EXPECT_EQ(shown.m_position, fix.m_position);
        EXPECT_EQ(log.Count("W InterpolateTrajectory::GetPosition - vertex position not a number!"), c.warnings);
    }
}

// Both tunnels start 11 m ahead; the first ends at 667.4 m, the second is one segment long and ends at 556.1 m.
//
//   (0,0) ---- (10,0) ===================== (500,0) ========== (600,0) ------------ (10000,0)
//   (0,0) ==================================(500,0) ---------------------------------(10000,0)
//
// The run-time tick wraps into negative values after 24.8 days; tunnels are found on either side of the wrap.
TEST(InterpolateTrajectory, ATunnelCarriesTheVehicleOnUntilPastItsExit)
{
    struct Case
    {
        const char* name;
        Position::TrajectoryPath path;
        int32_t base;  // the fix's time
        int exit;      // ms after it
    };
    const Case cases[] = {
        {"two segments", PathOf({{0, 0}, {10, 0, true}, {500, 0, true}, {600, 0}, {10000, 0}}), 1000, 66735},
        {"after the wrap", PathOf({{0, 0}, {10, 0, true}, {500, 0, true}, {600, 0}, {10000, 0}}), -300000, 66735},
        {"across the wrap", PathOf({{0, 0}, {10, 0, true}, {500, 0, true}, {600, 0}, {10000, 0}}),
         std::numeric_limits<int32_t>::max() - 30000, 66735},
        {"one segment", PathOf({{0, 0, true}, {500, 0}, {10000, 0}}), 1000, 55613},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Runtime_t fixTime = At(c.base);
        InterpolateTrajectory state(&machine, Fix({.time = c.base}), c.path, fixTime);
        CLocation shown;
        EXPECT_EQ(state.GetPosition(fixTime + 2000, shown), nullptr);  // 20 m
        EXPECT_FALSE(state.IsInTunnel(fixTime + 1999));
        EXPECT_TRUE(state.IsInTunnel(fixTime + 2000));
        EXPECT_TRUE(state.IsInTunnel(fixTime + (c.exit - 20)));
        EXPECT_FALSE(state.IsInTunnel(fixTime + (c.exit + 20)));

        // No fix for longer than the prediction time: inside the tunnel it goes on.
        EXPECT_EQ(state.GetPosition(fixTime + 6000, shown), nullptr);
        EXPECT_NEAR(shown.m_position.lX, 53.9441, kUnits);  // 60 m

        EXPECT_EQ(state.GetPosition(fixTime + (c.exit + 100), shown), nullptr);
        EXPECT_FALSE(state.IsInTunnel(fixTime + (c.exit + 100)));
        EXPECT_EQ(state.GetPosition(fixTime + (c.exit + 4950), shown), nullptr);
        EXPECT_NE(state.GetPosition(fixTime + (c.exit + 5050), shown), nullptr);
    }
}

// The road turns north at 22.2 m: the vehicle reaches the corner 2224 ms after the fix.
//
//              (20,1000)
//                  |
//   (0,0) ------ (20,0)
TEST(InterpolateTrajectory, TheCourseTurnsToTheNextSegmentWithinAQuarterSecond)
{
    TestMachine machine;
    InterpolateTrajectory state(&machine, Fix({.time = 1000}), PathOf({{0, 0}, {20, 0}, {20, 1000}}), At(1000));
    struct Step
    {
        int t;
        float course;
    };
    // Eased: half way through the turn is half the turn.
    const Step steps[] = {{2000, 90.0f}, {3300, 90.0f}, {3425, 45.0f}, {3550, 0.0f}, {4000, 0.0f}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.t);
        CLocation shown;
        EXPECT_EQ(state.GetPosition(At(step.t), shown), nullptr);
        EXPECT_NEAR(shown.m_course.Get(), step.course, 1e-3);
    }
}

// The road north along the meridian of Greenwich has the heading 0 exactly. The difference is taken as plain
// numbers, so 359.5 is far from 0 although the turn is half a degree.
TEST(InterpolateTrajectory, ACourseChangeOfOneDegreeOrLessIsNotAnimated)
{
    struct Case
    {
        float course;
        float at2100;  // eased: 35% of the turn after 40% of its time
        float at2300;
    };
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f},
        {1.5f, 0.982f, 0.0f},
        {359.5f, 359.673f, 0.0f},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.course);
        InterpolateTrajectory state(&machine, Fix({.course = c.course, .time = 2000}), PathOf({{0, 0}, {0, 10000}}),
                                    At(2000));
        CLocation shown;
        state.GetPosition(At(2000), shown);
        EXPECT_FLOAT_EQ(shown.m_course.Get(), c.course);
        state.GetPosition(At(2100), shown);
        EXPECT_NEAR(shown.m_course.Get(), c.at2100, 0.01);
        state.GetPosition(At(2300), shown);
        EXPECT_NEAR(shown.m_course.Get(), c.at2300, 1e-4);
    }
}

TEST(InterpolateTrajectory, DiagnosticsShowThePathTheMotionAndTheTunnel)
{
    TestMachine machine;
    const Runtime_t now = Runtime_t::Now();
    InterpolateTrajectory open(&machine, Fix({.time = (now - 2000).Get()}), EastRoad(), now);
    ExpectText(open.GetDiagnosticsInfo(), "trajectory: length=11122.6 \\(2 points\\) , lifetime=\\[t=2[0-9]+ ms\\] ms\n"
                                          "speed: \\[speed=36 km/h\\]\n"
                                          "adjusted speed: \\[speed=0 km/h\\]\n"
                                          "acceleration: 0 m/s2\n");
    EXPECT_EQ(open.GetName(), Root::CString("trajectory interpolation"));

    InterpolateTrajectory tunnel(&machine, Fix({.time = now.Get()}), PathOf({{0, 0, true}, {500, 0}, {10000, 0}}), now);
    CLocation shown;
    tunnel.GetPosition(now, shown);
    ExpectText(tunnel.GetDiagnosticsInfo(),
               "trajectory: length=11122.6 \\(3 points\\) , lifetime=\\[t=[0-9]+ ms\\] ms\n"
               "speed: \\[speed=36 km/h\\]\n"
               "adjusted speed: \\[speed=0 km/h\\]\n"
               "acceleration: 0 m/s2\n"
               "vehicle is in tunnel: [0-9.e-]+ sec\n"
               "             exit in: 5[0-9.]+ sec\n");

    const std::vector<Library::DOUBLEPOSITION> points = tunnel.GetInterpolatedDebugPoints();
    EXPECT_EQ(points, (std::vector<Library::DOUBLEPOSITION>{{0, 0}, {500, 0}, {10000, 0}}));
}
}  // namespace
