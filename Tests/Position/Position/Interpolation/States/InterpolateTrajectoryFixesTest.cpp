#include "Position/Source/Position/Interpolation/States/InterpolateTrajectory.h"

#include "Position/Position/Interpolation/States/StateFixtures.h"

#include <gtest/gtest.h>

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
using StateFixtures::FixSpec;
using StateFixtures::kUnits;
using StateFixtures::PathOf;
using StateFixtures::Runtime_t;
using StateFixtures::TestMachine;

// The place a state answers with at t.
Library::DOUBLEPOSITION ShownAt(PositionState& state, int t)
{
    CLocation shown;
    EXPECT_EQ(state.GetPosition(At(t), shown), nullptr);
    return shown.m_position;
}

// A standing fix is the probe: accepted, it makes the state wait.
CLocation Standing(const FixSpec& spec)
{
    FixSpec standing = spec;
    standing.speed = 0.0;
    return Fix(standing);
}

TEST(InterpolateTrajectoryFixes, InvalidAndInaccurateFixesAreIgnored)
{
    struct Case
    {
        const char* name;
        CLocation fix;
        bool accepted;
    };
    const Case cases[] = {
        {"invalid", CLocation(), false},
        {"1500 m", Standing({.time = 2000, .accuracy = 1500.0}), false},
        {"worse", Standing({.time = 2000, .accuracy = 4000.0}), false},
        {"1499.9 m", Standing({.time = 2000, .accuracy = 1499.9}), true},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        InterpolateTrajectory state(&machine, Fix({}), EastRoad(), At(1000));
        const std::unique_ptr<PositionState> next = state.AddLocation(c.fix, EastRoad(), At(2000));
        EXPECT_EQ(next != nullptr, c.accepted);
        if (!next)
        {
            EXPECT_NEAR(ShownAt(state, 3000).lX, 17.9814, kUnits);  // moving on as before
        }
    }
}

TEST(InterpolateTrajectoryFixes, AStandingFixMakesItWaitThere)
{
    TestMachine machine;
    InterpolateTrajectory state(&machine, Fix({}), EastRoad(), At(1000));
    const CLocation slow = Fix({.x = 5, .speed = 0.2 / 3.6, .time = 2000});
    const std::unique_ptr<PositionState> waiting = state.AddLocation(slow, EastRoad(), At(2000));
    ASSERT_NE(waiting, nullptr);
    CLocation shown;
    waiting->GetPosition(At(3000), shown);
    EXPECT_EQ(shown, slow);
}

// In a tunnel fixes come from nowhere useful: only one with a path that starts outside it counts. Also on either
// side of the tick's wrap.
TEST(InterpolateTrajectoryFixes, FixesTakenInATunnelAreIgnored)
{
    struct Case
    {
        const char* name;
        Position::TrajectoryPath path;
        bool accepted;
    };
    const Case cases[] = {
        {"no path", {}, false},
        {"path from the tunnel", PathOf({{20, 0, true}, {500, 0}}), false},
        {"path from outside", PathOf({{20, 0}, {500, 0}}), true},
    };
    const int32_t bases[] = {1000, -300000, std::numeric_limits<int32_t>::max() - 1000};
    TestMachine machine;
    for (const int32_t base : bases)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.name << " at " << base);
            const Runtime_t fixTime = At(base);
            InterpolateTrajectory state(&machine, Fix({.time = base}),
                                        PathOf({{0, 0}, {10, 0, true}, {500, 0, true}, {600, 0}, {10000, 0}}), fixTime);
            CLocation shown;
            state.GetPosition(fixTime + 2000, shown);
            ASSERT_TRUE(state.IsInTunnel(fixTime + 2000));
            const CLocation fix = Standing({.x = 20, .time = (fixTime + 2000).Get()});
            EXPECT_EQ(state.AddLocation(fix, c.path, fixTime + 2000) != nullptr, c.accepted);
        }
    }
}

// The fix lies 11.1 m along the road while 10 m are shown: the motion catches up over the next 1500 ms.
TEST(InterpolateTrajectoryFixes, AFixWithoutAPathIsPlacedOnTheFollowedOne)
{
    struct Case
    {
        const char* name;
        double x;
        bool placed;
    };
    const Case cases[] = {
        {"on the road", 10, true},
        {"at its start", 0, false},
        {"behind it", -50, false},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        InterpolateTrajectory state(&machine, Fix({}), EastRoad(), At(1000));
        const CLocation fix = Fix({.x = c.x, .time = 2000});
        const std::unique_ptr<PositionState> next = state.AddLocation(fix, {}, At(2000));
        EXPECT_EQ(next == nullptr, c.placed);
        if (!c.placed)
            continue;
        // The path now starts at the shown place.
        EXPECT_NEAR(state.GetInterpolatedDebugPoints().front().lX, 8.9907, kUnits);
        EXPECT_NEAR(ShownAt(state, 2000).lX, 8.9907, kUnits);
        // 1.1 m to catch up and 15 m in the span.
        EXPECT_NEAR(ShownAt(state, 3500).lX, 23.4861, kUnits);
        EXPECT_DOUBLE_EQ(state.GetInstantSpeed(At(3500)).value(), 10.0);
    }
}

// A new path that continues the followed road is joined onto it; the motion aims at the fix's speed along the
// new path's first segment.
//
//                                         (10000,5000)
//                                              |
//   (0,0) -- (10,0) ------------------------ (10000,0)
TEST(InterpolateTrajectoryFixes, ANewPathOnTheRoadIsJoinedOntoIt)
{
    struct Case
    {
        float course;
        double speed;            // m/s along the path
        const char* adjustment;  // of the fix's speed
    };
    const Case cases[] = {
        {90.0f, 10.0, "[speed=0 km/h]"},
        {30.0f, 5.0, "[speed=-18 km/h]"},  // 60 degrees across
        {Library::Heading::Invalid.Get(), 10.0, "[speed=0 km/h]"},
        {270.0f, 0.0, "[speed=-36 km/h]"},  // against the road
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.course);
        InterpolateTrajectory state(&machine, Fix({}), EastRoad(), At(1000));
        const CLocation fix = Fix({.x = 10, .course = c.course, .time = 2000});
        EXPECT_EQ(state.AddLocation(fix, PathOf({{10, 0}, {10000, 0}, {10000, 5000}}), At(2000)), nullptr);

        const std::vector<Library::DOUBLEPOSITION> points = state.GetInterpolatedDebugPoints();
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[0].lX, 8.9907, kUnits);
        EXPECT_EQ(points[1], Library::DOUBLEPOSITION(10000, 0));
        EXPECT_EQ(points[2], Library::DOUBLEPOSITION(10000, 5000));
        EXPECT_NEAR(state.GetInstantSpeed(At(10000)).value(), c.speed, 1e-5);
        const std::string info = state.GetDiagnosticsInfo().GetBuffer();
        EXPECT_NE(info.find(std::string("adjusted speed: ") + c.adjustment), std::string::npos) << info;
        if (c.speed == 10.0)
        {
            EXPECT_NEAR(ShownAt(state, 3500).lX, 23.4861, kUnits);
        }
    }
}

// A fix on a road beside the followed one, 2.99 or 3 units (3.3 m) north of it, heading north.
//
//   (10,1000)
//       |
//   (10,3)
//   (0,0) -- (10,0) ------------------------ (10000,0)
TEST(InterpolateTrajectoryFixes, ANewPathOffTheRoadReplacesIt)
{
    struct Case
    {
        const char* name;
        Position::TrajectoryPath path;
        float fixCourse;
        float course;  // shown at once
        double y;      // shown 1500 ms later
    };
    const Case cases[] = {
        // Taken as the same road: its point for the present is 1.1 m ahead of the shown one, so the motion
        // catches up, and the course turns later.
        {"2.99 units off", PathOf({{10, 2.99}, {10, 1000}}), 0.0f, 90.0f, 2.99 + 14.4954},
        // Another road: the shown place restarts at its start and turns at once, to the road's heading or,
        // when its first segment is too short to have one, to the fix's course.
        {"3 units off", PathOf({{10, 3}, {10, 1000}}), 0.0f, 0.0f, 3 + 13.4860},
        {"3 units off, short first segment", PathOf({{10, 3}, {10, 6}, {10, 1000}}), 45.0f, 45.0f, 3 + 13.4860},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        InterpolateTrajectory state(&machine, Fix({}), EastRoad(), At(1000));
        const CLocation fix =
            Fix({.x = 10, .y = c.path.GetVertices().front().m_pos.lY, .course = c.fixCourse, .time = 2000});
        EXPECT_EQ(state.AddLocation(fix, c.path, At(2000)), nullptr);
        CLocation shown;
        EXPECT_EQ(state.GetPosition(At(2000), shown), nullptr);
        EXPECT_EQ(shown.m_position, c.path.GetVertices().front().m_pos);
        EXPECT_FLOAT_EQ(shown.m_course.Get(), c.course);
        const Library::DOUBLEPOSITION later = ShownAt(state, 3500);
        EXPECT_NEAR(later.lX, 10.0, kUnits);
        EXPECT_NEAR(later.lY, c.y, kUnits);
    }
}

TEST(InterpolateTrajectoryFixes, AFixThatCannotBePlacedMakesItWait)
{
    struct Case
    {
        const char* name;
        FixSpec fix;
        Position::TrajectoryPath path;
    };
    const Case cases[] = {
        // 10 m since the fix on a path of 5.6 m.
        {"beyond the new path", {.x = 10, .time = 1000}, PathOf({{10, 0}, {15, 0}})},
        {"before the followed path", {.x = -100, .time = 2000}, PathOf({{-100, 0}, {-200, 0}})},
        {"beyond the followed path", {.x = 20000, .time = 2000}, PathOf({{20000, 0}, {30000, 0}})},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        InterpolateTrajectory state(&machine, Fix({}), EastRoad(), At(1000));
        const CLocation fix = Fix(c.fix);
        const std::unique_ptr<PositionState> waiting = state.AddLocation(fix, c.path, At(2000));
        ASSERT_NE(waiting, nullptr);
        CLocation shown;
        waiting->GetPosition(At(2500), shown);
        EXPECT_EQ(shown, fix);
    }
}

// A state made without a path takes the first one that comes and keeps its motion.
TEST(InterpolateTrajectoryFixes, TheFirstPathIsTakenAsItComes)
{
    TestMachine machine;
    InterpolateTrajectory state(&machine, Fix({}), PathOf({{0, 0}}), At(1000));
    EXPECT_EQ(ShownAt(state, 2000), Library::DOUBLEPOSITION(0, 0));
    EXPECT_EQ(state.AddLocation(Fix({.x = 5, .speed = 20.0, .time = 1500}), EastRoad(), At(1500)), nullptr);
    EXPECT_NEAR(ShownAt(state, 3000).lX, 17.9814, kUnits);  // still 10 m/s from 1000
    EXPECT_DOUBLE_EQ(state.GetInstantSpeed(At(3000)).value(), 10.0);
    CLocation shown;
    state.GetPosition(At(3000), shown);
    EXPECT_DOUBLE_EQ(shown.m_speed.value(), 20.0);  // the held fix's
}
}  // namespace
