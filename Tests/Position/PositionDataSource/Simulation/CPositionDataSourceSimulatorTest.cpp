/*
 * Drives the point-list simulator on a virtual clock and checks what a recorder has heard from it.
 * Each test builds a source from generated points and attaches a recorder. The first two then
 * alternate control calls, made on the dispatcher, with RunUntil, which advances the clock until
 * enough locations have come. The later checks rely on a 500 ms tick: advancing by more than that
 * shows that nothing is emitted any more.
 */
#include "Position/Source/PositionDataSource/Simulation/CPositionDataSourceSimulator.h"

#include "../Log/SimulationRecorder.h"
#include "Position/Support/ProcessScheduling.h"

#include "Support/Library/VirtualTime.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

namespace
{
using Library::DOUBLEPOSITION;
using Position::CLocationStatus;
using Position::ESimulationState;
using Status = CLocationStatus;

// Points 100 m or so apart along Monaco's harbour front.
std::vector<DOUBLEPOSITION> HarbourPoints(int count)
{
    // The steps are fixed, so a test can tell points apart by index: point 2 is at 742660,
    // 4373940. A count of 0 gives an empty list.
    std::vector<DOUBLEPOSITION> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(742460.0 + 100.0 * i, 4373840.0 + 50.0 * i);
    return points;
}

// The source ticks on the engine's timer, here on a virtual clock: a tick every 500 ms of it, whatever the machine.
class CPositionDataSourceSimulatorTest : public MorvaTest::CVirtualTimeTest
{
protected:
    void TearDown() override
    {
        MorvaTest::CVirtualTimeTest::TearDown();
        // The timer is a singleton that outlasts the test, so it is ended here for each test,
        // after the base fixture's own teardown.
        Root::CSingleton<Library::CTimer>::ref().Terminate();
    }

    ::testing::AssertionResult RunUntil(const std::function<bool()>& done)
    {
        return m_time.RunUntil(done, std::chrono::seconds(20));
    }
};

TEST_F(CPositionDataSourceSimulatorTest, TicksWalkThePointsAndStandAtTheLast)
{
    const std::vector<DOUBLEPOSITION> points = HarbourPoints(3);
    auto source = std::make_shared<Position::CPositionDataSourceSimulator>(PositionTest::ProcessScheduling(), points);
    MorvaTest::SimulationRecorder recorder(*source);
    OnDispatcher([&] { source->StartUpdating(); });
    // Four locations for three points: the fourth shows that the source goes on ticking at the
    // last point.
    ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() >= 4; }));
    OnDispatcher([&] { source->Repeat(true); });
    // Counted once repeat is set, so this is the index of the first location after it. That one is
    // still the last point; the wrap to the first point shows at the next index.
    const size_t repeatedFrom = recorder.LocationCount();
    ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() >= repeatedFrom + 2; }));
    OnDispatcher([&] { source->StopUpdating(); });

    const std::vector<Position::CLocation> locations = recorder.Locations();
    const std::vector<float> progress = recorder.Progress();
    EXPECT_TRUE(recorder.Paired());
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(points[i], locations[i].m_position);
        // Progress is the index over the number of points: 0, 1/3 and 2/3 here, so the last point
        // does not report 1.
        EXPECT_FLOAT_EQ(static_cast<float>(i) / 3.0f, progress[i]);
        EXPECT_DOUBLE_EQ(0.1, locations[i].m_accuracy.value());
        EXPECT_DOUBLE_EQ(0.0, locations[i].m_altitude.value());
    }
    // Speed and course come from the leg to the next point: some 100 m divided by 0.1 gives a
    // speed of about 1000. The last point has no next one, hence the zeros expected for it below.
    EXPECT_NEAR(Library::Geometry::HaversineDistance(points[0], points[1]) / 0.1, locations[0].m_speed.value(), 1e-6);
    EXPECT_EQ(points[0].GetHeading(points[1]), locations[0].m_course);
    EXPECT_DOUBLE_EQ(0.0, locations[2].m_speed.value());
    EXPECT_FLOAT_EQ(0.0f, locations[2].m_course.Get());
    EXPECT_EQ(points[2], locations[3].m_position);  // standing at the last point
    // With repeat the last point is followed by the first.
    EXPECT_EQ(points[2], locations[repeatedFrom].m_position);
    EXPECT_EQ(points[0], locations[repeatedFrom + 1].m_position);

    EXPECT_EQ((std::vector{ESimulationState::Running, ESimulationState::Stopped}), recorder.States());
    EXPECT_EQ((std::vector{MorvaTest::SimulationStatus(Status::ELocationStatus::Started),
                           MorvaTest::SimulationStatus(Status::ELocationStatus::Stopped)}),
              recorder.Statuses());
    // 700 ms is longer than one tick, so a timer still running after the stop would add a location
    // to this count.
    const size_t stopped = recorder.LocationCount();
    ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(700)));
    EXPECT_EQ(stopped, recorder.LocationCount());
    OnDispatcher([&] { source.reset(); });
}

TEST_F(CPositionDataSourceSimulatorTest, SeekPicksTheShareOfThePointsAndPauseKeepsIt)
{
    const std::vector<DOUBLEPOSITION> points = HarbourPoints(11);
    auto source = std::make_shared<Position::CPositionDataSourceSimulator>(PositionTest::ProcessScheduling(), points);
    MorvaTest::SimulationRecorder recorder(*source);
    OnDispatcher(
        [&]
        {
            source->StartUpdating();
            source->Pause();
        });
    // Checked before the loop below, whose restarts and pauses add further states.
    EXPECT_EQ((std::vector{ESimulationState::Running, ESimulationState::Paused}), recorder.States());
    EXPECT_EQ(1u, recorder.Statuses().size());  // a pause has no status of its own
    struct Case
    {
        int percent;
        size_t point;
    };
    // Eleven points have the indices 0 to 10: 50 percent picks the middle one, 100 the last, and
    // percentages outside the range end at the first or the last point.
    for (const Case& c : {Case{50, 5}, Case{100, 10}, Case{-3, 0}, Case{400, 10}})
    {
        // The source is paused here, so this count is also the index of the first location after
        // the seek. That must be the sought point itself, not the one after it.
        const size_t before = recorder.LocationCount();
        OnDispatcher(
            [&]
            {
                source->SeekTo(c.percent);
                source->StartUpdating();
            });
        ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() > before; }));
        OnDispatcher([&] { source->Pause(); });
        EXPECT_EQ(points[c.point], recorder.Locations()[before].m_position) << c.percent;
    }
    OnDispatcher([&] { source.reset(); });
}

TEST_F(CPositionDataSourceSimulatorTest, NoPointsOnlyTheStartedStatus)
{
    // With an empty list a start still emits its status, but no state change and no location, and
    // setting the multiplier while there is nothing to replay adds nothing either.
    auto source = std::make_shared<Position::CPositionDataSourceSimulator>(PositionTest::ProcessScheduling(),
                                                                           std::vector<Library::DOUBLEPOSITION>());
    MorvaTest::SimulationRecorder recorder(*source);
    OnDispatcher(
        [&]
        {
            source->StartUpdating();
            source->SetSpeedMultiplier(3.0f);
        });
    ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(700)));
    EXPECT_EQ(0u, recorder.LocationCount());
    EXPECT_TRUE(recorder.States().empty());
    EXPECT_EQ(std::vector{MorvaTest::SimulationStatus(Status::ELocationStatus::Started)}, recorder.Statuses());
    EXPECT_FALSE(source->GetBackgroundUpdatesEnabled());
    OnDispatcher([&] { source.reset(); });
}

TEST_F(CPositionDataSourceSimulatorTest, NoTickRunsAfterItIsDestroyedOnAnyThread)
{
    // The source is destroyed once on the dispatcher and once directly on the test's thread, as
    // its owner may let go of it on either.
    for (const bool onDispatcher : {true, false})
    {
        auto source = std::make_shared<Position::CPositionDataSourceSimulator>(PositionTest::ProcessScheduling(),
                                                                               HarbourPoints(4));
        // Held by pointer so that it can be destroyed before the clock moves on, while the test is
        // still running.
        auto recorder = std::make_unique<MorvaTest::SimulationRecorder>(*source);
        OnDispatcher([&] { source->StartUpdating(); });
        // Waiting for a first location makes sure that ticking has begun; otherwise the
        // destruction would have no running timer to end.
        ASSERT_TRUE(RunUntil([&] { return recorder->LocationCount() >= 1; }));
        if (onDispatcher)
            OnDispatcher([&] { source.reset(); });
        else
            source.reset();
        // Source and recorder are both gone when the clock advances by 600 ms, long enough for one
        // more 500 ms tick to fall due.
        recorder.reset();
        // A tick would run on freed memory (ASan).
        ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(600)));
    }
}
}  // namespace
