#include "Navigation/Source/Analyzers/DangerTurn/CDangerTurnTask.h"

#include "Navigation/Support/PolylineTrajectory.h"

#include "Library/Source/App/CSettings.h"
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The rules of the dangerous-turn search that need no map, on polylines near the equator (where a unit of longitude
// is one of latitude): without roads every attribute reads 0, so a road of the highest class.
namespace
{
using Library::LONGPOSITION;
using Navigation::CDangerTurnTask;
using Navigation::CTurnInfo;
using NavigationTest::PolylineTrajectory;

constexpr int32_t kEast = 100000;

// Points on a circle about (kEast, 0), counterclockwise from angle 0 in steps of degrees: a left bend whose every
// vertex deviates by the step.
std::vector<LONGPOSITION> Arc(double radius, double stepDegrees, int points, double fromDegrees = 0.0)
{
    std::vector<LONGPOSITION> arc;
    for (int i = 0; i < points; ++i)
    {
        const double angle = (fromDegrees + i * stepDegrees) * M_PI / 180.0;
        arc.emplace_back(kEast + static_cast<int32_t>(std::lround(radius * std::cos(angle))),
                         static_cast<int32_t>(std::lround(radius * std::sin(angle))));
    }
    return arc;
}

// Due east from x, one point every spacing units.
std::vector<LONGPOSITION> Straight(int32_t x, int32_t spacing, int points)
{
    std::vector<LONGPOSITION> line;
    for (int i = 0; i < points; ++i)
        line.emplace_back(x + i * spacing, 0);
    return line;
}

std::vector<LONGPOSITION> WithoutPosition(std::vector<LONGPOSITION> points, size_t at)
{
    points[at] = LONGPOSITION::Invalid;
    return points;
}

CDangerTurnTask::Trajectory Along(const std::vector<LONGPOSITION>& points)
{
    return std::make_shared<PolylineTrajectory>(points);
}

Position::CLocationBundle Fix(LONGPOSITION at, double speed,
                              Position::CLocationStatus::ELocationSource source =
                                  Position::CLocationStatus::ELocationSource::Custom)
{
    Position::CLocationBundle bundle;
    bundle.m_raw.m_position = at.d();
    bundle.m_raw.m_speed = Library::SpeedT<double>(speed);
    bundle.m_status.m_source = source;
    return bundle;
}

CDangerTurnTask Task(const std::vector<LONGPOSITION>& points, double speed = 10.0,
                     Position::CLocationStatus::ELocationSource source =
                         Position::CLocationStatus::ELocationSource::Custom)
{
    return CDangerTurnTask(Along(points), Along(points), nullptr, Fix(points.front(), speed, source));
}

CTurnInfo Shaped(float angle, float radius, uint32_t parts = 0)
{
    CTurnInfo turn;
    turn.m_position = LONGPOSITION(kEast, 0);
    turn.m_angle = angle;
    turn.m_radius = radius;
    turn.m_parts = parts;
    return turn;
}

// The stored friction, emptied before and after each test.
class DangerTurnRulesTest : public testing::Test
{
protected:
    void SetUp() override { Store(""); }
    void TearDown() override { Store(""); }

    static void Store(const std::string& text) { Stored() = Root::CString(text.c_str()); }
    static std::string StoredText() { return Root::CString(Stored()).GetBuffer(); }

private:
    static Library::CSettings::CSettingValue Stored()
    {
        return Root::CSingleton<Library::CSettings>::ref()[Library::NavigationDangerTurnFriction];
    }
};

TEST_F(DangerTurnRulesTest, TheWarningWindowAndTheToleranceFollowTheSpeedAndTheAngle)
{
    const struct
    {
        double speed;
        unsigned int seconds;
    } windows[] = {{0.0, 8}, {16.666666666666668, 8}, {std::nextafter(16.666666666666668, 100.0), 15}, {30.0, 15}};
    for (const auto& c : windows)
    {
        SCOPED_TRACE(c.speed);
        CDangerTurnTask task = Task(Straight(kEast, 10, 3));
        task.SetSpeed(c.speed);
        EXPECT_EQ(task.GetEarlyWarningTime(), c.seconds);
    }
    const struct
    {
        float angle;
        double kmh;
    } tolerances[] = {{0.0f, 20.0}, {10.0f, 20.0}, {17.5f, 20.0}, {35.0f, 10.0}, {70.0f, 5.0}, {140.0f, 5.0}};
    for (const auto& c : tolerances)
    {
        SCOPED_TRACE(c.angle);
        EXPECT_NEAR(CDangerTurnTask::GetMaxSpeedTolerance(Shaped(c.angle, 10.0f)) * 3.6, c.kmh, 1e-9);
    }
}

TEST_F(DangerTurnRulesTest, ATurnIsDangerousWhenTheSpeedExceedsItsBendsBeyondTheTolerance)
{
    // At radius 10 and friction 0.23 the bend holds 4.75 m/s.
    const struct
    {
        const char* what;
        float angle;
        float radius;
        double speed;
        bool dangerous;
    } cases[] = {
        {"17 degrees is sharp enough", 17.0f, 10.0f, 20.0, true},
        {"16.9 degrees never is", 16.9f, 10.0f, 20.0, false},
        {"within the tolerance", 17.0f, 10.0f, 5.0, false},
        {"5 km/h over from 70 degrees", 70.0f, 10.0f, 4.75 + 5.0 / 3.6 + 0.01, true},
        {"under 5 km/h over at 70 degrees", 70.0f, 10.0f, 4.75 + 5.0 / 3.6 - 0.05, false},
        {"no radius", 90.0f, 0.0f, 30.0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDangerTurnTask task = Task(Straight(kEast, 10, 3));
        task.SetSpeed(c.speed);
        EXPECT_EQ(task.IsTurnDangerous(Shaped(c.angle, c.radius)), c.dangerous);
    }
    CDangerTurnTask task = Task(Straight(kEast, 10, 3));
    EXPECT_NEAR(task.GetTurnRadius(Shaped(90.0f, 0.0f)), 1400.0 / 90.0, 1e-3);
    CTurnInfo three = Shaped(90.0f, 0.0f, 2);
    three.m_length = 100.0f;
    EXPECT_NEAR(task.GetTurnRadius(three), 50.0 * std::tan(75.0 * M_PI / 180.0), 1e-3);
    EXPECT_EQ(task.GetTurnRadius(Shaped(0.0f, 0.0f)), 0.0);
}

//   p0 --- p1 --- p2 ...   the bend is assembled from the cursor on while its vertices turn the same way, lie at
//                          most 80 units apart and deviate at most 40 degrees from the bend's mean.
TEST_F(DangerTurnRulesTest, ABendTakesItsVerticesWhileTheyTurnAlikeCloseTogether)
{
    const struct
    {
        const char* what;
        std::vector<LONGPOSITION> points;
        bool assembled;
        uint32_t parts;
        CTurnInfo::EDirection direction;
        size_t cursor;  // the point the cursor is left at
    } cases[] = {
        // Parts of 69.5 units.
        {"an arc of 20 degree steps", Arc(200.0, 20.0, 6), true, 3, CTurnInfo::Left, 5},
        // Parts of 86.8 units: the vertex alone, the cursor back on it.
        {"the same arc wider", Arc(250.0, 20.0, 6), true, 0, CTurnInfo::Left, 1},
        {"an arc clockwise", Arc(200.0, -20.0, 5), true, 2, CTurnInfo::Right, 4},
        // Straight on, the float headings deviate a hair clockwise.
        {"parts of exactly 80", Straight(kEast, 80, 6), true, 3, CTurnInfo::Right, 5},
        {"parts of 81", Straight(kEast, 81, 6), true, 0, CTurnInfo::Right, 1},
        {"left then right",
         {LONGPOSITION(kEast, 0), LONGPOSITION(kEast + 50, 0), LONGPOSITION(kEast + 80, 30), LONGPOSITION(kEast + 130, 30)},
         true, 0, CTurnInfo::Left, 1},
        {"a repeated first point", {LONGPOSITION(kEast, 0), LONGPOSITION(kEast, 0), LONGPOSITION(kEast + 50, 20)},
         false, 0, CTurnInfo::Left, 2},
        {"two points", Straight(kEast, 50, 2), false, 0, CTurnInfo::Left, 1},
        // A point without a position ends the bend as the trajectory's end would.
        {"an arc cut by a point without a position", WithoutPosition(Arc(200.0, 20.0, 6), 3), true, 0,
         CTurnInfo::Left, 2},
        {"no position after the vertex", WithoutPosition(Arc(200.0, 20.0, 6), 2), false, 0, CTurnInfo::Left, 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        CDangerTurnTask task = Task(c.points);
        const CDangerTurnTask::Trajectory trajectory = Along(c.points);
        CTurnInfo turn;
        ASSERT_EQ(task.GetNextTurn(trajectory, turn, /*forward=*/true), c.assembled);
        EXPECT_EQ(trajectory->CurrentPosition().l(), c.points[c.cursor]);
        if (!c.assembled)
            continue;
        EXPECT_EQ(turn.m_parts, c.parts);
        EXPECT_EQ(turn.m_eDirection, c.direction);
        EXPECT_EQ(turn.m_position, c.points[1]);
        const std::vector<LONGPOSITION> shape(c.points.begin(), c.points.begin() + c.parts + 3);
        EXPECT_EQ(turn.m_geometry, shape);
    }
}

// A bend through the vehicle, half behind it: one turn, the vehicle in it, from its farthest-back vertex, with every
// point once and in driving order.
TEST_F(DangerTurnRulesTest, TheBendTheVehicleIsInIsOneMergedTurn)
{
    const std::vector<LONGPOSITION> points = Arc(30.0, 20.0, 10);
    const CDangerTurnTask::Trajectory trajectory = Along(points);
    const CDangerTurnTask::Trajectory clone = Along(points);
    for (int i = 0; i < 4; ++i)
    {
        trajectory->NextPoint();
        clone->NextPoint();
    }
    CDangerTurnTask task(trajectory, clone, nullptr, Fix(points[4], 25.0));
    CTurnInfo turn;
    ASSERT_TRUE(task.GetDangerTurnInAdvance(turn));
    EXPECT_TRUE(turn.m_bMerged);
    EXPECT_EQ(turn.m_distance, 0.0);
    EXPECT_EQ(turn.m_eDirection, CTurnInfo::Left);
    ASSERT_GE(turn.m_geometry.size(), 4u);
    EXPECT_EQ(turn.m_position, turn.m_geometry[1]);
    EXPECT_EQ(turn.m_parts + 3, turn.m_geometry.size());
    // Consecutive points of the arc, each once.
    const auto first = std::find(points.begin(), points.end(), turn.m_geometry.front());
    ASSERT_NE(first, points.end());
    EXPECT_TRUE(std::equal(turn.m_geometry.begin(), turn.m_geometry.end(), first));
}

//   start ........ 3 km ........ vehicle -- 111 m -- . -- . -- S )  a bend of four vertices after S
// The warning window counts from the vehicle, however far the trajectory's start lies behind it.
TEST_F(DangerTurnRulesTest, ABendAheadIsFoundFarFromTheTrajectorysStart)
{
    std::vector<LONGPOSITION> points = Straight(kEast - 3300, 100, 34);
    const LONGPOSITION s = points.back();
    for (const LONGPOSITION& p : Arc(60.0, 30.0, 5, -90.0))
        points.emplace_back(s.lX + p.lX - kEast, s.lY + p.lY + 60);
    points.erase(points.end() - 5);  // the arc's first point is S
    const size_t vehicle = 30;
    const auto at = [&](const CDangerTurnTask::Trajectory& t)
    {
        for (size_t i = 0; i < vehicle; ++i)
            t->NextPoint();
        return t;
    };
    for (const double speed : {30.0, 0.0})
    {
        SCOPED_TRACE(speed);
        CDangerTurnTask task(at(Along(points)), at(Along(points)), nullptr, Fix(points[vehicle], speed));
        CTurnInfo turn;
        ASSERT_EQ(task.GetDangerTurnInAdvance(turn), speed > 0.0);
        if (speed == 0.0)
            continue;
        EXPECT_EQ(turn.m_position, s);
        EXPECT_FALSE(turn.m_bMerged);
        EXPECT_NEAR(turn.m_distance, 4 * 111.2, 2.0);
        EXPECT_GT(turn.m_angle, 100.0f);
    }
}

// Stored texts that are not a finite number in the range give the default or the range's end, never themselves.
TEST_F(DangerTurnRulesTest, TheStoredFrictionIsReadCheckedAndHeldInItsRange)
{
    const struct
    {
        const char* text;
        double friction;
    } cases[] = {
        {"", 0.23},      {"0.4", 0.4},   {"abc", 0.23},  {"nan", 0.23}, {"inf", 0.23}, {"-inf", 0.23},
        {"0.3x", 0.23},  {" 0.3", 0.23}, {"5", 1.0},     {"-1", 0.05},  {"0", 0.05},   {"1e400", 0.23},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CDangerTurnTask::ReadFriction(Root::CString(c.text)), c.friction);
        Store(c.text);
        EXPECT_EQ(Task(Straight(kEast, 10, 3)).Friction(), c.friction);
    }
}

// Driving through a bend teaches the friction the speed needed there, by small steps and only what a road can hold;
// the value learned is stored for the next search.
TEST_F(DangerTurnRulesTest, TheFrictionIsLearnedInSmallStepsFromRealDrivingOnly)
{
    using Source = Position::CLocationStatus::ELocationSource;
    constexpr float kRadius = 20.0f;
    const auto speedFor = [&](double friction) { return std::sqrt(friction * kRadius * 9.8); };
    const struct
    {
        const char* what;
        double observed;  // friction the vehicle's speed needs
        float angle;
        Source source;
        double learned;
    } cases[] = {
        {"a difference of 0.004 is taken whole", 0.234, 30.0f, Source::Custom, 0.234},
        {"0.05 more adds 0.005", 0.28, 30.0f, Source::Custom, 0.235},
        {"a simulated fix teaches nothing", 0.28, 30.0f, Source::Simulation, 0.23},
        {"a gentle bend teaches nothing", 0.28, 16.0f, Source::Custom, 0.23},
        // More than tyres hold: a bend read wrong, or a reckless driver.
        {"beyond the range", 1.5, 30.0f, Source::Custom, 0.23},
        {"10 more", 10.23, 30.0f, Source::Device, 0.23},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Store("");
        CDangerTurnTask task = Task(Straight(kEast, 10, 3), speedFor(c.observed), c.source);
        task.SetSpeed(speedFor(c.observed));
        task.UpdateFriction(Shaped(c.angle, kRadius));
        EXPECT_NEAR(task.Friction(), c.learned, 1e-12);
        EXPECT_NEAR(Task(Straight(kEast, 10, 3)).Friction(), c.learned, 1e-12);
    }

    // Learning up without end stops at the range's end, and a stored NaN is never stored back.
    Store("nan");
    CDangerTurnTask task = Task(Straight(kEast, 10, 3));
    for (int i = 0; i < 400; ++i)
    {
        task.SetSpeed(speedFor(std::min(task.Friction() + 0.05, 1.0)));
        task.UpdateFriction(Shaped(30.0f, kRadius));
    }
    EXPECT_EQ(task.Friction(), CDangerTurnTask::kHighestFriction);
    EXPECT_EQ(StoredText(), "1");
}

TEST_F(DangerTurnRulesTest, ACheckpointIsKeptOncePerTrajectory)
{
    const std::vector<LONGPOSITION> points = Straight(kEast, 10, 4);
    CDangerTurnTask task = Task(points);
    const CDangerTurnTask::Trajectory trajectory = Along(points);
    try
    {
        task.Reset(trajectory);
        ADD_FAILURE() << "no checkpoint";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "unknown checkpoint");
    }
    task.CheckPoint(trajectory);
    try
    {
        task.CheckPoint(trajectory);
        ADD_FAILURE() << "a second checkpoint";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Checkpoint already present");
    }
    trajectory->NextPoint();
    trajectory->NextPoint();
    task.Reset(trajectory);
    EXPECT_EQ(trajectory->CurrentPosition().l(), points[0]);
    task.CheckPoint(trajectory);
}
}  // namespace
