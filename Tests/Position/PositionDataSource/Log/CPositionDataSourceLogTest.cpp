#include "Position/Source/PositionDataSource/Log/CPositionDataSourceLog.h"

#include "NmeaLogText.h"
#include "SimulationRecorder.h"

#include "Position/Support/ProcessScheduling.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/Threads/ResultWithin.h"
#include "Support/Threads/WaitUntil.h"

#include "Root/Source/String/CFilePath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

namespace
{
using Position::CLocationStatus;
using Position::CPositionDataSourceLog;
using Position::ESimulationState;
using Status = CLocationStatus;
using std::chrono::milliseconds;

// The log is read on the common worker pool: started and joined with each test, as the dispatcher is. The replay is
// paced on a virtual clock: each epoch comes at its own tick of it.
class CPositionDataSourceLogTest : public MorvaTest::CVirtualTimeTest
{
protected:
    ::testing::AssertionResult RunUntil(const std::function<bool()>& done)
    {
        return m_time.RunUntil(done, std::chrono::seconds(20));
    }
    milliseconds Now() const
    {
        return std::chrono::duration_cast<milliseconds>(PAL::EngineClock::now().time_since_epoch());
    }

    std::shared_ptr<CPositionDataSourceLog> Loaded(const std::string& text)
    {
        m_roots.Folder().WriteFile("data/trace.nmea", text);
        auto source = std::make_shared<CPositionDataSourceLog>(PositionTest::ProcessScheduling(), "trace.nmea");
        EXPECT_EQ(Library::EFutureStatus::Ready, source->Loaded().WaitFor(std::chrono::seconds(10)));
        return source;
    }
    // Destroyed on the dispatcher, as the position module drops its source.
    static void DropOnDispatcher(std::shared_ptr<CPositionDataSourceLog>& source)
    {
        OnDispatcher([&] { source.reset(); });
    }

    MorvaTest::ScopedMorvaRoots m_roots;
};

TEST_F(CPositionDataSourceLogTest, ReplaysEveryEpochOnceThenFinishes)
{
    auto source = Loaded(MorvaTest::DriveLog(5));
    MorvaTest::SimulationRecorder recorder(*source);
    source->SetMode(CPositionDataSourceLog::ESimulMode::Unpaced);
    source->StartUpdating();
    ASSERT_TRUE(RunUntil([&] { return source->GetState() == ESimulationState::Finished; }));
    ASSERT_TRUE(RunUntil([&] { return recorder.States().size() == 2; }));
    EXPECT_EQ((std::vector{ESimulationState::Running, ESimulationState::Finished}), recorder.States());
    EXPECT_EQ(std::vector{MorvaTest::SimulationStatus(Status::ELocationStatus::Started)}, recorder.Statuses());

    const std::vector<Position::CLocation> locations = recorder.Locations();
    ASSERT_EQ(5u, locations.size());
    EXPECT_TRUE(recorder.Paired());
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(MorvaTest::DriveFix(i).m_position.lY, locations[static_cast<size_t>(i)].m_position.lY, 0.02);
    // The progress is read after each epoch, the first line of the next one read ahead.
    EXPECT_FLOAT_EQ(0.3f, recorder.Progress().front());
    EXPECT_FLOAT_EQ(1.0f, recorder.Progress().back());

    source->SeekTo(60);  // moved back: a start replays again from there
    source->StartUpdating();
    ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() == 7; }));
    EXPECT_NEAR(MorvaTest::DriveFix(3).m_position.lY, recorder.Locations()[5].m_position.lY, 0.02);
    DropOnDispatcher(source);
}

TEST_F(CPositionDataSourceLogTest, EpochsArePacedByTheirTimeOverTheMultiplier)
{
    auto source = Loaded(MorvaTest::DriveLog(3));
    MorvaTest::SimulationRecorder recorder(*source);
    source->SetSpeedMultiplier(0.0f);  // both ignored
    source->SetSpeedMultiplier(-1.0f);
    const auto replayTime = [&](float multiplier)
    {
        source->StopUpdating();
        source->SeekTo(0);
        const size_t before = recorder.LocationCount();
        source->SetSpeedMultiplier(multiplier);
        const milliseconds start = Now();
        source->StartUpdating();
        EXPECT_TRUE(RunUntil([&] { return recorder.LocationCount() == before + 3; }));
        return Now() - start;
    };
    EXPECT_EQ(replayTime(2.0f), milliseconds(1000));  // 2 x 500 ms
    EXPECT_EQ(replayTime(4.0f), milliseconds(500));   // 2 x 250 ms

    const std::vector<Position::CLocation> locations = recorder.Locations();
    ASSERT_EQ(6u, locations.size());
    EXPECT_NEAR(2.0 * MorvaTest::DriveFix(0).m_speed.value(), locations[0].m_speed.value(), 0.1);
    EXPECT_NEAR(4.0 * MorvaTest::DriveFix(0).m_speed.value(), locations[3].m_speed.value(), 0.2);
    DropOnDispatcher(source);
}

// Fixes twice a second arrive twice a second, whatever lies between them: sentences without a time, a line cut off
// whose time field reads a minute later.
TEST_F(CPositionDataSourceLogTest, EachEpochArrivesAtItsOwnSubSecondTime)
{
    using MorvaTest::NmeaLine;
    std::string text = NmeaLine("$GNRMC,,V,,,,,,,,,,N*") + NmeaLine("$GNGGA,,,,,,0,00,99.99,,,,,,*");
    const std::pair<std::string, std::string> fixes[] = {
        {"120000.00", "4344.01550"}, {"120000.50", "4344.01650"}, {"120001.00", "4344.01750"}};
    for (const auto& [time, latitude] : fixes)
    {
        text += NmeaLine("$GNGGA," + time + "," + latitude + ",N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,*");
        text += NmeaLine("$GNRMC," + time + ",A," + latitude + ",N,00725.30325,E,10.0,90.0,070319,,,A*");
        if (time == "120000.00")
            text += "$GNRMC,120059.00,A,4344.016\r\n";
    }
    auto source = Loaded(text);
    MorvaTest::SimulationRecorder recorder(*source);
    const milliseconds start = Now();
    source->StartUpdating();
    ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() >= 2; }));
    EXPECT_EQ(Now() - start, milliseconds(500));
    ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() >= 3; }));
    EXPECT_EQ(Now() - start, milliseconds(1000));
    ASSERT_TRUE(RunUntil([&] { return source->GetState() == ESimulationState::Finished; }));
    EXPECT_EQ(3u, recorder.LocationCount());
    EXPECT_EQ(1u, source->DroppedLines());
    DropOnDispatcher(source);
}

// A log across midnight: the time of day after 23:59:59 is the next day's, so the first fix of the new day comes when
// its time says, not at once with the one before it.
TEST_F(CPositionDataSourceLogTest, AFixAfterMidnightArrivesAtItsOwnTime)
{
    using MorvaTest::NmeaLine;
    struct Fix
    {
        std::string time, date, latitude;
    };
    const Fix fixes[] = {{"235959.50", "070319", "4344.01550"},
                         {"000000.00", "080319", "4344.01650"},
                         {"000000.50", "080319", "4344.01750"}};
    std::string text;
    for (const Fix& fix : fixes)
    {
        text += NmeaLine("$GNGGA," + fix.time + "," + fix.latitude + ",N,00725.30325,E,1,08,0.9,10.0,M,46.9,M,,*");
        text += NmeaLine("$GNRMC," + fix.time + ",A," + fix.latitude + ",N,00725.30325,E,10.0,90.0," + fix.date +
                         ",,,A*");
    }
    auto source = Loaded(text);
    MorvaTest::SimulationRecorder recorder(*source);
    const milliseconds start = Now();
    source->StartUpdating();
    for (size_t count = 1; count <= 3; ++count)
    {
        SCOPED_TRACE(count);
        ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() >= count; }));
        EXPECT_EQ(Now() - start, milliseconds(500) * static_cast<int>(count - 1));
    }
    ASSERT_TRUE(RunUntil([&] { return source->GetState() == ESimulationState::Finished; }));
    EXPECT_EQ(3u, recorder.LocationCount());
    DropOnDispatcher(source);
}

TEST_F(CPositionDataSourceLogTest, RepeatStartsAgainFromTheFirstLine)
{
    auto source = Loaded(MorvaTest::DriveLog(2));
    MorvaTest::SimulationRecorder recorder(*source);
    source->SetMode(CPositionDataSourceLog::ESimulMode::Unpaced);
    source->Repeat(true);
    source->StartUpdating();
    // An unpaced log passes once a second: the third pass begins after two.
    ASSERT_TRUE(RunUntil([&] { return recorder.LocationCount() >= 5; }));
    source->Pause();
    const std::vector<Position::CLocation> locations = recorder.Locations();
    EXPECT_EQ(locations[0].m_position, locations[2].m_position);
    EXPECT_EQ(locations[1].m_position, locations[3].m_position);
    EXPECT_NE(locations[0].m_position, locations[1].m_position);
    EXPECT_EQ(ESimulationState::Paused, source->GetState());
    EXPECT_EQ(MorvaTest::SimulationStatus(Status::ELocationStatus::Paused), recorder.Statuses().back());
    DropOnDispatcher(source);
}

TEST_F(CPositionDataSourceLogTest, AMissingOrEmptyLogIsUnavailableAndReplaysNothing)
{
    for (const bool exists : {false, true})
    {
        if (exists)
            m_roots.Folder().WriteFile("data/empty.nmea", "");
        auto source = std::make_shared<CPositionDataSourceLog>(PositionTest::ProcessScheduling(), "empty.nmea");
        MorvaTest::SimulationRecorder recorder(*source);
        ASSERT_EQ(Library::EFutureStatus::Ready, source->Loaded().WaitFor(std::chrono::seconds(10)));
        EXPECT_EQ(ESimulationState::Unavailable, source->Loaded().GetValue());
        EXPECT_EQ(ESimulationState::Unavailable, source->GetState());
        source->StartUpdating();
        EXPECT_EQ(ESimulationState::Running, source->GetState());
        OnDispatcher([] {});
        EXPECT_EQ(0u, recorder.LocationCount());
        EXPECT_EQ(std::vector{MorvaTest::SimulationStatus(Status::ELocationStatus::Started)}, recorder.Statuses());
        EXPECT_EQ(ESimulationState::Running, recorder.States().back());
        DropOnDispatcher(source);
    }
}

// The end of the log and the destructor's join once could wait for each other; none of these may hang.
TEST_F(CPositionDataSourceLogTest, DestroyingItNeverWaitsForTheReplay)
{
    for (int round = 0; round < 20; ++round)
    {
        auto source = Loaded(MorvaTest::DriveLog(round % 4));
        source->SetMode(CPositionDataSourceLog::ESimulMode::Unpaced);
        source->StartUpdating();
        // The host's time: the moment of the destruction varies from round to round.
        if (round % 2 == 0)
            WaitUntil([&] { return source->GetState() == ESimulationState::Finished; }, milliseconds(round * 2));
        const bool onDispatcher = round % 3 != 0;
        const auto destroyed = MorvaTest::ResultWithin(
            std::chrono::seconds(10),
            [source = std::move(source), onDispatcher]() mutable
            {
                if (onDispatcher)
                    Dispatcher().RunSync(Library::CDispatchedHandler::Create("Drop", [&] { source.reset(); }));
                source.reset();
                return true;
            });
        ASSERT_TRUE(destroyed.has_value()) << "round " << round;
    }
    // Destroyed while its file is still being read, too.
    for (int round = 0; round < 5; ++round)
        auto loading = std::make_shared<CPositionDataSourceLog>(PositionTest::ProcessScheduling(), "trace.nmea");
}
}  // namespace
