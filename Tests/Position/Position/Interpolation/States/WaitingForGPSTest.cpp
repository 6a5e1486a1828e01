/*
 * Drives the waiting state on its own, with a TestMachine in place of the interpolator. The answer
 * to a fix is the returned pointer: null keeps the state, anything else is its successor. After a
 * null, Shown asks the same state what it holds, which tells a refused fix from one taken without
 * a successor.
 */
#include "Position/Source/Position/Interpolation/States/WaitingForGPS.h"

#include "Position/Position/Interpolation/States/StateFixtures.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Position::CLocation;
using Position::InterpolationState::PositionState;
using Position::InterpolationState::WaitingForGPS;
using namespace StateFixtures;

// The held location as a query answers it.
CLocation Shown(PositionState& state)
{
    CLocation shown;
    // The query time lies far after the fixes, so a state that ended its waiting with age would
    // fail here.
    EXPECT_EQ(state.GetPosition(At(99999), shown), nullptr);
    return shown;
}

// A fix must be strictly newer than the held one: with 1000 ms held, both 1000 and 999 are
// refused. The two old fixes lie at x = 50 and the held one at 0, so taking one would show.
TEST(WaitingForGPS, RefusesInvalidAndOldFixesWithTheirWarnings)
{
    struct Case
    {
        const char* name;
        CLocation fix;
        std::string warning;
    };
    const Case cases[] = {
        {"invalid", CLocation(), "W VehicleInterpolation: Interpolator received invalid location[invalid]"},
        {"same time", Fix({.x = 50, .time = 1000}),
         "W VehicleInterpolation: Interpolator received location with old timestamp [t=1000 ms]. First valid is "
         "[t=1000 ms] + 1"},
        {"older", Fix({.x = 50, .time = 999}),
         "W VehicleInterpolation: Interpolator received location with old timestamp [t=999 ms]. First valid is "
         "[t=1000 ms] + 1"},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CLocation held = Fix({.time = 1000});
        WaitingForGPS state(&machine, held);
        CLogCapture log;
        EXPECT_EQ(state.AddLocation(c.fix, EastRoad(), At(2000)), nullptr);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.warning});
        EXPECT_EQ(Shown(state), held);
    }
}

// Following needs a second vertex and a speed of at least 0.3 km/h, which is 0.3 / 3.6 = 1/12 m/s;
// 0.0833333 falls just short. A fix that starts nothing still replaces the held location.
TEST(WaitingForGPS, StartsFollowingOnlyAMovingFixWithAPath)
{
    struct Case
    {
        const char* name;
        double speed;
        Position::TrajectoryPath path;
        bool follows;
    };
    const Case cases[] = {
        {"no path", 10.0, {}, false},
        {"one vertex", 10.0, PathOf({{0, 0}}), false},
        {"0.2 km/h", 0.2 / 3.6, EastRoad(), false},
        {"just below 0.3 km/h", 0.0833333, EastRoad(), false},
        {"0.3 km/h", 1.0 / 12.0, EastRoad(), true},
        {"10 m/s", 10.0, EastRoad(), true},
    };
    TestMachine machine;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The first state holds an invalid location: any valid fix is newer, even one from before the tick's wrap.
        WaitingForGPS state(&machine, CLocation());
        const CLocation fix = Fix({.speed = c.speed, .time = -5});
        const std::unique_ptr<PositionState> next = state.AddLocation(fix, c.path, At(0));
        if (c.follows)
        {
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(next->GetName(), Root::CString("trajectory interpolation"));
        }
        else
        {
            EXPECT_EQ(next, nullptr);
            EXPECT_EQ(Shown(state), fix);
        }
    }
}

TEST(WaitingForGPS, AnswersWithTheHeldLocation)
{
    TestMachine machine;
    const CLocation held = Fix({.x = 7, .y = -3, .speed = 4.5});
    WaitingForGPS state(&machine, held);
    EXPECT_EQ(state.GetName(), Root::CString("waiting for GPS"));
    EXPECT_EQ(state.GetDiagnosticsInfo(), Root::CString("no info"));
    EXPECT_EQ(Shown(state), held);
    EXPECT_FALSE(state.IsInTunnel(At(1000)));
    // Asked 49 s after the fix, the speed is still the fix's own: it does not decay while waiting.
    EXPECT_DOUBLE_EQ(state.GetInstantSpeed(At(50000)).value(), 4.5);
    EXPECT_TRUE(state.GetInterpolatedDebugPoints().empty());
    EXPECT_EQ(&state.GetSettings(), &machine.m_settings);
}
}  // namespace
