#include "Position/Source/PositionDataSource/Simulation/CPositionDataSourceRoute.h"

#include "Position/PositionDataSource/Log/SimulationRecorder.h"
#include "Position/PathBrowse/MonacoOfflineRoutes.h"

#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/VirtualTime.h"

#include "Position/Source/Logger/PositionLogger.h"
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCacheProvider.h"
#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Root/Source/String/CFilePath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace
{
using Position::CLocationStatus;
using Position::CPositionDataSourceRoute;
using Position::ESimulationState;
using Status = CLocationStatus;

// A car route from the casino down to the port, driven on the engine's dispatcher and timer, on a virtual clock: a
// tick a second of it, whatever the machine.
class RouteDriveOnMonaco : public PositionTest::MonacoOfflineRoutes
{
protected:
    void SetUp() override
    {
        MonacoOfflineRoutes::SetUp();
        m_route = CarRoute({PositionTest::kCasino, PositionTest::kPort});
        ASSERT_NE(nullptr, m_route);
    }

    // A drive whose trajectory is ready.
    std::shared_ptr<CPositionDataSourceRoute> ReadyDrive()
    {
        auto drive = std::make_shared<CPositionDataSourceRoute>(Scheduling(), m_route, Trajectories());
        EXPECT_TRUE(RunUntil([&] { return State(*drive) == ESimulationState::Stopped; }));
        return drive;
    }
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done,
                                        std::chrono::seconds timeout = std::chrono::seconds(20))
    {
        return m_time.RunUntil(done, timeout);
    }
    static ESimulationState State(const CPositionDataSourceRoute& drive)
    {
        ESimulationState state = ESimulationState::Unavailable;
        OnDispatcher([&] { state = drive.GetState(); });
        return state;
    }
    static void Drop(std::shared_ptr<CPositionDataSourceRoute>& drive)
    {
        OnDispatcher([&] { drive.reset(); });
    }
    // The speed, in km/h over the multiplier, is one of the road speed levels.
    static bool AtARoadSpeed(const Position::CLocation& location, float multiplier)
    {
        const double kmh = location.m_speed.value() * 3.6 / multiplier;
        const auto& levels = MapReader::IRoadExtended::SpeedLevels();
        return std::any_of(levels.begin(), levels.end(), [&](uint8_t level) { return std::abs(kmh - level) < 1e-3; });
    }

    MorvaTest::CVirtualTime m_time;
    std::shared_ptr<Routing::IRoute> m_route;
};

TEST_F(RouteDriveOnMonaco, DrivesToTheEndAtTheSpeedOfTheRoads)
{
    auto drive = ReadyDrive();
    MorvaTest::SimulationRecorder recorder(*drive);
    constexpr float kMultiplier = 20.0f;
    OnDispatcher(
        [&]
        {
            drive->SetSpeedMultiplier(0.0f);
            drive->SetSpeedMultiplier(kMultiplier);
            drive->StartUpdating();
        });
    ASSERT_TRUE(RunUntil([&] { return State(*drive) == ESimulationState::Finished; }, std::chrono::seconds(60)));

    EXPECT_EQ((std::vector{ESimulationState::Running, ESimulationState::Finished}), recorder.States());
    EXPECT_EQ(std::vector{MorvaTest::SimulationStatus(Status::ELocationStatus::Started)}, recorder.Statuses());
    const std::vector<Position::CLocation> locations = recorder.Locations();
    const std::vector<float> progress = recorder.Progress();
    ASSERT_GE(locations.size(), 2u);
    EXPECT_TRUE(recorder.Paired());
    // The slowest level, 8 km/h, times 20 covers 44 m a tick.
    EXPECT_LE(locations.size(), static_cast<size_t>(m_route->Length() / 44.0) + 2);
    for (size_t i = 0; i < locations.size(); ++i)
    {
        EXPECT_TRUE(AtARoadSpeed(locations[i], kMultiplier)) << i << ": " << locations[i].m_speed.value();
        EXPECT_DOUBLE_EQ(0.1, locations[i].m_accuracy.value());
        EXPECT_DOUBLE_EQ(0.0, locations[i].m_altitude.value());
        EXPECT_TRUE(locations[i].m_course.IsValid());
        if (i > 0)
        {
            EXPECT_GT(progress[i], progress[i - 1]) << i;
        }
    }
    EXPECT_NEAR(1.0f, progress.back(), 0.01f);
    const Library::DOUBLEPOSITION end(PositionTest::kPort.lX, PositionTest::kPort.lY);
    EXPECT_LT(Library::Geometry::HaversineDistance(locations.back().m_position, end), 60.0);

    const size_t finished = recorder.LocationCount();
    ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(1300)));  // the timer is gone
    EXPECT_EQ(finished, recorder.LocationCount());
    Drop(drive);
}

TEST_F(RouteDriveOnMonaco, SeekPauseAndRepeat)
{
    auto drive = ReadyDrive();
    MorvaTest::SimulationRecorder recorder(*drive);
    OnDispatcher(
        [&]
        {
            drive->StartUpdating();
            drive->SeekTo(50);
        });
    ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() >= 1; }));
    EXPECT_NEAR(0.5f, recorder.Progress()[0], 0.05f);  // one tick at the road's speed past half way

    OnDispatcher([&] { drive->Pause(); });
    EXPECT_EQ(MorvaTest::SimulationStatus(Status::ELocationStatus::Paused), recorder.Statuses().back());
    const size_t paused = recorder.LocationCount();
    ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(2100)));
    EXPECT_EQ(paused, recorder.LocationCount());
    // Resumed where it paused: the pause was no driving time.
    OnDispatcher([&] { drive->StartUpdating(); });
    ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() > paused; }));
    EXPECT_NEAR(recorder.Progress()[paused - 1], recorder.Progress()[paused], 0.1f);

    OnDispatcher(
        [&]
        {
            drive->Repeat(true);
            drive->SetSpeedMultiplier(50.0f);
            drive->SeekTo(99);
        });
    // Past the end it starts again at the route start.
    ASSERT_TRUE(RunUntil(
        [&]
        {
            const std::vector<float> progress = recorder.Progress();
            return progress.size() > paused + 1 && progress.back() < 0.5f;
        },
        std::chrono::seconds(30)));
    EXPECT_NE(ESimulationState::Finished, State(*drive));
    OnDispatcher([&] { drive->StopUpdating(); });
    EXPECT_EQ(ESimulationState::Stopped, State(*drive));
    Drop(drive);
}

TEST_F(RouteDriveOnMonaco, AnEmptyRouteOnlyAnswersWithItsStatuses)
{
    auto drive = std::make_shared<CPositionDataSourceRoute>(Scheduling(), nullptr, Trajectories());
    MorvaTest::SimulationRecorder recorder(*drive);
    OnDispatcher(
        [&]
        {
            drive->StartUpdating();
            drive->SeekTo(40);
            drive->Pause();
            drive->StopUpdating();
        });
    ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(1200)));
    EXPECT_EQ((std::vector{MorvaTest::SimulationStatus(Status::ELocationStatus::Started),
                           MorvaTest::SimulationStatus(Status::ELocationStatus::Paused),
                           MorvaTest::SimulationStatus(Status::ELocationStatus::Stopped)}),
              recorder.Statuses());
    EXPECT_TRUE(recorder.States().empty());
    EXPECT_EQ(0u, recorder.LocationCount());
    EXPECT_EQ(ESimulationState::Unavailable, State(*drive));
    Drop(drive);
}

// The test data of the position pipeline: a drive along a computed Monaco route written through the logger, whose
// replay gives the same fixes back (as exact as the log keeps them).
TEST_F(RouteDriveOnMonaco, AReplayedDriveLogGivesTheDrivenFixesBack)
{
    auto drive = ReadyDrive();
    MorvaTest::SimulationRecorder driven(*drive);
    auto logger = std::make_unique<Position::PositionLogger>("logs/monaco-drive.nmea", *drive);
    OnDispatcher(
        [&]
        {
            drive->SetSpeedMultiplier(15.0f);
            drive->StartUpdating();
        });
    ASSERT_TRUE(RunUntil([&] { return State(*drive) == ESimulationState::Finished; }, std::chrono::seconds(60)));
    OnDispatcher([&] { logger.reset(); });
    Drop(drive);

    // Fixes stamped within one second share an epoch of the log, where the later one wins.
    std::vector<Position::CLocation> expected;
    for (const Position::CLocation& fix : driven.Locations())
    {
        if (!expected.empty() && expected.back().m_utc == fix.m_utc)
            expected.back() = fix;
        else
            expected.push_back(fix);
    }

    auto replay = std::make_shared<Position::CPositionDataSourceLog>(Scheduling(), "logs/monaco-drive.nmea");
    MorvaTest::SimulationRecorder replayed(*replay);
    ASSERT_EQ(Library::EFutureStatus::Ready, replay->Loaded().WaitFor(std::chrono::seconds(10)));
    replay->SetMode(Position::CPositionDataSourceLog::ESimulMode::Unpaced);
    replay->StartUpdating();
    ASSERT_TRUE(RunUntil([&] { return replay->GetState() == ESimulationState::Finished; }));
    OnDispatcher([] {});  // the last fix handed over

    // The log writes what lies below 1/100000 degree unscaled into the minutes, which read back as minutes: up to
    // 2/3 of a unit off (0.7 m). It prints the minutes to five decimals, half the last of which is 1/120 unit.
    constexpr double kLoggedUnits = 2.0 / 3.0 + 1.0 / 120.0;
    const std::vector<Position::CLocation> back = replayed.Locations();
    ASSERT_EQ(expected.size(), back.size());
    EXPECT_EQ(0u, replay->DroppedLines());
    for (size_t i = 0; i < back.size(); ++i)
    {
        EXPECT_NEAR(expected[i].m_position.lX, back[i].m_position.lX, kLoggedUnits) << i;
        EXPECT_NEAR(expected[i].m_position.lY, back[i].m_position.lY, kLoggedUnits) << i;
        EXPECT_NEAR(expected[i].m_speed.value(), back[i].m_speed.value(), 0.03) << i;
        EXPECT_NEAR(expected[i].m_course.Get(), back[i].m_course.Get(), 0.05) << i;
        EXPECT_NEAR(0.1, back[i].m_accuracy.value(), 0.03) << i;
        EXPECT_EQ(expected[i].m_utc, back[i].m_utc) << i;
    }
    OnDispatcher([&] { replay.reset(); });
}
}  // namespace
