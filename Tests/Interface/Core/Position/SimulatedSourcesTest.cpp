/*
 * Runs two simulated position sources, a list of points and a replayed NMEA log, on a virtual
 * clock and checks the positions, states and progress they report. A test makes a source, attaches
 * a recorder or listener and lets time pass in steps. Reports come through the main queue, so a
 * test sees them only once that queue has run. Expected counts follow from the time passed, and
 * expected latitudes from a point's index, since the points lie at even steps northwards. One test
 * converts single fixes directly, without a source.
 */
#include "Core/Position/Simulation/PositionDataSourceSimulator.h"
#include "Core/Position/Simulation/SimulatedSourceImpl.h"

#include "PAL/System/CVirtualClock.h"
#include "Position/Source/Logger/NmeaSentences.h"
#include "Position/Source/Position/Location/CLocationBundle.h"
#include "Position/Source/PositionDataSource/Simulation/ISDKPositionSimulator.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Interface/SimulationRecorder.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Morva::Position::EDataSourceState;
using Morva::Position::GeoCoordinates;
using Morva::Position::GeoPosition;
using Morva::Position::GPSLogDataSource;
using Morva::Position::PositionArrayDataSource;
using Morva::Position::PositionDataSourceSimulator;
using namespace std::chrono_literals;

using InterfaceTest::SimulationRecorder;

class SimulatedSourcesTest : public MorvaTest::EngineFixture
{
protected:
    // The base is constructed before m_clock, so at this point it can take the clock's address but
    // not yet read the time.
    SimulatedSourcesTest() : EngineFixture({.modules = {}, .virtualClock = &m_clock}) {}

    // The engine's clock moved on, then what it handed to the main thread run there.
    void Advance(std::chrono::milliseconds time)
    {
        // A failed ASSERT returns from Advance alone; the calling test carries on with the failure
        // recorded. The clock has to move before the queue is run, or the reports this step causes
        // would wait for the next call.
        ASSERT_TRUE(m_engine->Idle().Advance(m_clock, time)) << m_engine->Idle().Describe();
        // The condition never holds and the time allowed is zero, so this runs what is queued and
        // returns instead of waiting for more.
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    }

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}};
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
};

TEST_F(SimulatedSourcesTest, AListIsDrivenAPointEveryHalfSecondWithPauseSeekAndStop)
{
    // Eleven points make ten equal steps, so SeekTo(50) falls exactly on index 5: 43.73 + 5 *
    // 0.001 = 43.735.
    std::vector<GeoCoordinates> points;
    for (int i = 0; i < 11; ++i)
        points.emplace_back(43.73 + i * 0.001, 7.42);
    const auto source = PositionArrayDataSource::CreatePositionArrayDataSource(points);
    SimulationRecorder recorder(*source);
    // No time passes, but the main queue runs, which brings the initial Stopped state to the
    // recorder before Start.
    Advance(0ms);
    EXPECT_EQ(recorder.states, std::vector<EDataSourceState>{EDataSourceState::Stopped});

    source->Start();
    Advance(1600ms);
    // At a point every half second, 1600 ms covers at least three reports; the check sets a lower
    // bound, not the exact count.
    ASSERT_GE(recorder.positions.size(), 3u);
    EXPECT_DOUBLE_EQ(recorder.positions[0].coordinates.latitude, 43.73);
    EXPECT_NEAR(recorder.positions[1].coordinates.latitude, 43.731, 1e-9);
    EXPECT_DOUBLE_EQ(recorder.positions[0].longitudeAccuracy, 0.0);
    const size_t driven = recorder.positions.size();

    source->Pause();
    Advance(2000ms);
    EXPECT_EQ(recorder.positions.size(), driven);

    source->SeekTo(50);
    source->Start();  // resumes where it was sought
    Advance(500ms);
    // Index driven is the first report after the pause, so this must hold before it is read below.
    ASSERT_GT(recorder.positions.size(), driven);
    EXPECT_NEAR(recorder.positions[driven].coordinates.latitude, 43.735, 1e-9);

    source->SeekTo(250);  // as 100: the last point
    Advance(500ms);
    EXPECT_NEAR(recorder.positions.back().coordinates.latitude, 43.74, 1e-9);

    source->Stop();
    // Counted with no Advance since Stop, so a position delivered after the stop would raise the
    // number.
    const size_t stopped = recorder.positions.size();
    Advance(2000ms);
    EXPECT_EQ(recorder.positions.size(), stopped);
    // Neither seek adds a state, whether made while paused or while running.
    EXPECT_EQ(recorder.states, (std::vector<EDataSourceState>{EDataSourceState::Stopped, EDataSourceState::Running,
                                                              EDataSourceState::Paused, EDataSourceState::Running,
                                                              EDataSourceState::Stopped}));
    EXPECT_TRUE(recorder.onTheMainThread);
}

TEST_F(SimulatedSourcesTest, ARepeatedListStartsAgainAfterItsLastPoint)
{
    const auto source =
        PositionArrayDataSource::CreatePositionArrayDataSource({{43.73, 7.42}, {43.74, 7.42}, {43.75, 7.42}});
    SimulationRecorder recorder(*source);
    source->Repeat(true);
    source->Start();
    // Long enough for more than one round of three points; of the first five reports, the fourth
    // is the first point again.
    Advance(3200ms);
    std::vector<double> latitudes;
    // Rounding to two decimals gives the same doubles as the literals below, so whole vectors can
    // be compared with ==.
    for (const GeoPosition& position : recorder.positions)
        latitudes.push_back(std::round(position.coordinates.latitude * 100.0) / 100.0);
    ASSERT_GE(latitudes.size(), 5u);
    EXPECT_EQ(std::vector<double>(latitudes.begin(), latitudes.begin() + 5),
              (std::vector<double>{43.73, 43.74, 43.75, 43.73, 43.74}));
}

TEST_F(SimulatedSourcesTest, ALogIsReplayedAtItsPaceTimesTheMultiplierToItsEnd)
{
    // Ten fixes a second apart, northwards.
    std::string log;
    for (int i = 0; i < 10; ++i)
    {
        // Longitude comes first, in hundred-thousandths of a degree: 4373000 + 10 * i is latitude
        // 43.73 + i * 0.0001, hence 43.7301 at index 1 and 43.7305 at index 5.
        Position::CLocation fix(Library::DOUBLEPOSITION(742000.0, 4373000.0 + i * 10.0));
        fix.m_speed = Library::SpeedT<double>(10.0);
        // These stamps, one second apart, set the pace of the replay.
        fix.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(770000000 + i);
        log += Position::NmeaSentences::FixLines(fix);
    }
    const std::string file = m_roots.Writable("drive.nmea");
    std::ofstream(file) << log;

    const auto source = GPSLogDataSource::CreateGPSLogDataSource(file);
    SimulationRecorder recorder(*source);
    Advance(0ms);
    source->Start();
    Advance(2500ms);
    // The fixes due at 0, 1 and 2 seconds; the fourth would come at 3.
    ASSERT_EQ(recorder.positions.size(), 3u);
    EXPECT_NEAR(recorder.positions[1].coordinates.latitude, 43.7301, 1e-7);
    EXPECT_NEAR(recorder.positions[1].speed, 36.0, 0.1);  // the log's knots as km/h

    source->SetSpeedMultiplier(2.0f);
    Advance(1000ms);
    EXPECT_GE(recorder.positions.size(), 5u);  // two a second or more

    const size_t sought = recorder.positions.size();
    source->SeekTo(50);
    Advance(500ms);
    ASSERT_GT(recorder.positions.size(), sought);
    EXPECT_NEAR(recorder.positions[sought].coordinates.latitude, 43.7305, 1e-7);

    Advance(10000ms);
    // Indexes 5 to 9 make five reports. The ten seconds are more than these need, so the count
    // also shows that nothing follows the last fix.
    EXPECT_EQ(recorder.positions.size(), sought + 5);  // from the middle entry to the last
    // With ten entries one step is a tenth, so the tolerance accepts a last value of 0.9 as well
    // as 1.0.
    EXPECT_NEAR(recorder.progress.back(), 1.0f, 0.11f);
    ASSERT_FALSE(recorder.states.empty());
    EXPECT_EQ(recorder.states.back(), EDataSourceState::Finished);
    // This holds across the seek too, as it goes forward: after five reports the replay stands at
    // index 4 and moves to 5.
    for (size_t i = 1; i < recorder.progress.size(); ++i)
        EXPECT_GE(recorder.progress[i], recorder.progress[i - 1]) << i;
}

// A receiver of fix data alone (GGA, without speed or date) is driving, not standing: its speed is that of the
// straight line from the fix before, 11.1 m a second here.
TEST_F(SimulatedSourcesTest, ALogOfFixDataAloneTellsTheSpeedItWasDriven)
{
    std::string log;
    for (int i = 0; i < 4; ++i)
    {
        Position::CLocation fix(Library::DOUBLEPOSITION(742000.0, 4373000.0 + i * 10.0));
        fix.m_utc = Library::Timestamp::MorvaUtc_t::FromNumber(770000000 + i);
        const std::string lines = Position::NmeaSentences::FixLines(fix);
        // Keeps what precedes the RMC sentence, and so relies on FixLines writing GGA first. Were
        // RMC not found, substr would keep all the lines.
        log += lines.substr(0, lines.find("$GPRMC"));
    }
    const std::string file = m_roots.Writable("fix-data.nmea");
    std::ofstream(file) << log;

    const auto source = GPSLogDataSource::CreateGPSLogDataSource(file);
    SimulationRecorder recorder(*source);
    source->Start();
    Advance(3500ms);
    ASSERT_EQ(recorder.positions.size(), 4u);
    EXPECT_EQ(recorder.positions[0].speed, 0.0);  // nothing before it
    // A step of 0.0001 degrees of latitude is about 11.1 m, covered in one second: 11.1 * 3.6 is
    // about 40 km/h.
    for (size_t i = 1; i < recorder.positions.size(); ++i)
        EXPECT_NEAR(recorder.positions[i].speed, 40.0, 0.1) << i;
}

TEST_F(SimulatedSourcesTest, AReplayedFixBecomesAPublicPositionInDegreesAndKilometresPerHour)
{
    Position::CLocation fix(Library::DOUBLEPOSITION(1712345.0, 4812345.0));
    fix.m_speed = Library::SpeedT<double>(10.0);
    fix.m_altitude = units::length::meter_t(200.0);
    fix.m_accuracy = units::length::meter_t(8.0);
    // The fix holds longitude before latitude and the public position the reverse. 10 m/s becomes
    // 36 km/h, a course that was not set comes out as 0, and the accuracy of 8 m does not appear
    // in longitudeAccuracy.
    const GeoPosition position = Morva::Position::GPSLogDataSourceImpl::PositionOf(Position::SimulatedBundle(fix));
    EXPECT_DOUBLE_EQ(position.coordinates.latitude, 48.12345);
    EXPECT_DOUBLE_EQ(position.coordinates.longitude, 17.12345);
    EXPECT_DOUBLE_EQ(position.coordinates.altitude, 200.0);
    EXPECT_DOUBLE_EQ(position.speed, 36.0);
    EXPECT_DOUBLE_EQ(position.course, 0.0);
    EXPECT_DOUBLE_EQ(position.longitudeAccuracy, 0.0);

    // 18000000.5 is 180.000005 degrees, just past the greatest longitude. The position is then
    // invalid, yet its course is still converted.
    fix.m_position = Library::DOUBLEPOSITION(18000000.5, 0.0);
    fix.m_course = Library::Heading(270.0f);
    const GeoPosition outside = Morva::Position::GPSLogDataSourceImpl::PositionOf(Position::SimulatedBundle(fix));
    EXPECT_FALSE(outside.IsValid());
    EXPECT_DOUBLE_EQ(outside.course, 270.0);
}

TEST_F(SimulatedSourcesTest, ReportsStillQueuedForADestroyedSourceAreDropped)
{
    auto source = PositionArrayDataSource::CreatePositionArrayDataSource({{43.73, 7.42}, {43.74, 7.42}});
    bool reported = false;
    // A local class cannot use the function's local variables, so the flag is reached through a
    // pointer.
    struct Listener : Morva::Sigslot::has_slots<>
    {
        bool* reported;
        void OnState(EDataSourceState) { *reported = true; }
    } listener;
    listener.reported = &reported;
    source->OnDataSourceStateChanged.connect(&listener, &Listener::OnState);
    source->Start();
    // Waits for the engine without running the main queue. Advance here would deliver the reports
    // while the source still exists, and the test would no longer cover dropped ones.
    ASSERT_TRUE(m_engine->Idle().WaitForIdle());
    source.reset();  // the Stopped and Running reports wait for the main thread
    Advance(1000ms);
    EXPECT_FALSE(reported);
}
}  // namespace
