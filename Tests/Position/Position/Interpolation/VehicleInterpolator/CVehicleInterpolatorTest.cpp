#include "Position/Source/Position/Interpolation/VehicleInterpolator/CVehicleInterpolator.h"

#include "Position/Position/Interpolation/VehicleInterpolator/PointTrajectory.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Log/CLogCapture.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MapSignals.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <list>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using InterpolatorTest::EastPoints;
using InterpolatorTest::PointTrajectory;
using InterpolatorTest::TrajectoryPoint;
using Library::Timestamp::Runtime_t;
using Position::CLocation;
using Position::CLocationBundle;
using Position::CLocationStatus;
using Position::CVehicleInterpolator;
using Position::Diagnostics::PositionRecordVector;
using Position::Diagnostics::TVA;
using TrajectoryPtr = std::unique_ptr<Position::ITrajectory>;

constexpr const char* kTimeoutWarning = "W VehicleInterpolation: Getting trajectory timeout 300ms exceeded.";

// On the equator, moving east at 10 m/s; one unit is 1.11226 m there.
CLocation FixAt(double x, Runtime_t time)
{
    return CLocation(Library::DOUBLEPOSITION(x, 0.0), units::length::meter_t(0.0), units::length::meter_t(5.0),
                     Library::Heading(90.0f), Library::SpeedT<double>(10.0), time,
                     Library::Timestamp::MorvaUtc_t::FromNumber(800000000));
}

CLocationBundle BundleOf(const CLocation& raw, const CLocation& snapped = CLocation())
{
    CLocationBundle bundle;
    bundle.m_raw = raw;
    bundle.m_snapped = snapped;
    return bundle;
}

bool SamePosition(const CLocation& a, const CLocation& b)
{
    return a.m_position.lX == b.m_position.lX && a.m_position.lY == b.m_position.lY;
}

std::vector<std::string> InterpolationLines(CLogCapture& log)
{
    std::vector<std::string> lines;
    for (const std::string& line : log.Lines())
    {
        if (line.find("VehicleInterpolation") != std::string::npos)
            lines.push_back(line);
    }
    return lines;
}

// On a virtual clock, whose tick starts well after 0 so that the tests can go back from it: the trajectory's 300 ms
// limit runs out at its tick of the clock, however slow the machine.
class VehicleInterpolator : public ::testing::Test
{
protected:
    enum class Answer
    {
        Path,    // the points, at once
        Fails,   // a failed future
        Throws,  // the request itself throws
        Late,    // a future left pending, fulfilled by the test
    };

    const MorvaTest::ScopedCommonPool m_commonPool;
    void SetUp() override { m_interpolator.Initialize(Position::CVehicleInterpolationSettings()); }
    void TearDown() override { m_interpolator.Deinitialize(); }

    CVehicleInterpolator::TrajectoryFuture Request(const CLocationBundle& /*bundle*/)
    {
        ++m_requests;
        switch (m_answer)
        {
        case Answer::Path:
            return Library::MakeReadyFuture(TrajectoryPtr(std::make_unique<PointTrajectory>(m_points)));
        case Answer::Fails:
            return Library::MakeExceptionalFuture<TrajectoryPtr>(
                std::make_exception_ptr(std::runtime_error("no road")));
        case Answer::Throws:
            throw std::runtime_error("no road");
        case Answer::Late:
            return m_late.emplace_back().GetFuture();
        }
        return {};
    }

    // Whether the fix reached the waiting state in time.
    ::testing::AssertionResult Holds(const CLocation& fix)
    {
        return m_time.RunUntil([&] { return SamePosition(m_interpolator.GetPosition(Runtime_t::Now()), fix); },
                               std::chrono::seconds(5));
    }

    ::testing::AssertionResult StateBecomes(const char* name)
    {
        return m_time.RunUntil([&] { return m_interpolator.GetStateName() == Root::CString(name); },
                               std::chrono::seconds(5));
    }

    // Following the points afresh, from a fix at their start.
    void Follow(Runtime_t time)
    {
        m_interpolator.Reset(CLocation());
        const TrajectoryPtr trajectory = PointTrajectory(m_points).Clone();
        m_interpolator.AddLocation(FixAt(0.0, time), m_interpolator.CreatePath(trajectory.get()), time);
        ASSERT_EQ(m_interpolator.GetStateName(), Root::CString("trajectory interpolation"));
    }

    MorvaTest::CVirtualTime m_time{MorvaTest::kVirtualWall, std::chrono::seconds(100)};
    Answer m_answer = Answer::Path;
    std::vector<TrajectoryPoint> m_points = EastPoints(20, 45.0);
    std::atomic<int> m_requests{0};
    // Outlive the interpolator, whose chains may still hold their futures.
    std::list<Library::CPromise<TrajectoryPtr>> m_late;
    MapReader::MapSignals m_maps;  // the releases of the maps the interpolator follows
    CVehicleInterpolator m_interpolator{[this](const CLocationBundle& bundle) { return Request(bundle); }, &m_maps,
                                        Library::CThreadPoolManager::CommonThreadPool()};
};
}  // namespace

// Without a trajectory in time (it failed, the request threw, or it came after 300 ms) the fix reaches the state
// with no path, after the one warning; a trajectory that comes later is dropped.
TEST_F(VehicleInterpolator, AFixWithoutATrajectoryInTimeGoesOnWithoutAPath)
{
    for (const Answer answer : {Answer::Fails, Answer::Throws, Answer::Late})
    {
        SCOPED_TRACE(static_cast<int>(answer));
        m_answer = answer;
        m_interpolator.Reset(CLocation());
        m_interpolator.StartPositionRecording();
        CLogCapture log;
        const CLocation fix = FixAt(100.0, Runtime_t::Now());
        const Runtime_t start = Runtime_t::Now();
        m_interpolator.LocationChanged(BundleOf(fix));
        ASSERT_TRUE(Holds(fix));
        // Without a trajectory at once, the fix waits for its limit, to the millisecond.
        EXPECT_EQ(Runtime_t::Now() - start, answer == Answer::Late ? 300 : 0);
        if (answer == Answer::Late)
        {
            m_late.back().SetValue(std::make_unique<PointTrajectory>(m_points));
            ASSERT_TRUE(m_time.WaitForIdle());
        }
        EXPECT_EQ(InterpolationLines(log), std::vector<std::string>{kTimeoutWarning});
        EXPECT_EQ(m_interpolator.GetStateName(), Root::CString("waiting for GPS"));
        PositionRecordVector records;
        m_interpolator.StopPositionRecording(records);
        ASSERT_EQ(records.GetSize(), 1u);
        EXPECT_TRUE(records[0].trajectory.empty());
    }
}

TEST_F(VehicleInterpolator, TakesTheRoadSnappedLocationWhenThereIsOne)
{
    m_answer = Answer::Fails;
    const CLocation raw = FixAt(100.0, Runtime_t::Now());
    m_interpolator.LocationChanged(BundleOf(raw));
    EXPECT_TRUE(Holds(raw));

    const CLocation snapped = FixAt(120.0, Runtime_t::Now() + 10);
    m_interpolator.LocationChanged(BundleOf(FixAt(130.0, Runtime_t::Now() + 10), snapped));
    EXPECT_TRUE(Holds(snapped));
}

// The path ahead reaches the state and the recording, vertex by vertex with the tunnel marks.
TEST_F(VehicleInterpolator, AFixWithItsPathIsFollowedAndRecorded)
{
    m_points = EastPoints(3, 45.0, /*tunnel=*/true);
    m_points.push_back({135.0, 0.0});
    m_interpolator.StartPositionRecording();
    const Runtime_t before = Runtime_t::Now();
    m_interpolator.LocationChanged(BundleOf(FixAt(0.0, before)));
    ASSERT_TRUE(StateBecomes("trajectory interpolation"));

    const std::vector<Library::DOUBLEPOSITION> followed = m_interpolator.GetInterpolatedPoints();
    ASSERT_EQ(followed.size(), 4u);
    EXPECT_EQ(followed[3].lX, 135.0);
    PositionRecordVector records;
    m_interpolator.StopPositionRecording(records);
    ASSERT_EQ(records.GetSize(), 1u);
    EXPECT_EQ(records[0].gps.position.lX, 0.0);
    EXPECT_GE(records[0].evaluationTimestamp - before, 0);
    ASSERT_EQ(records[0].trajectory.size(), 4u);
    const std::vector<TVA> marks = {records[0].trajectory[0].attributes, records[0].trajectory[1].attributes,
                                    records[0].trajectory[2].attributes, records[0].trajectory[3].attributes};
    EXPECT_EQ(marks, (std::vector<TVA>{TVA::eTunnel, TVA::eTunnel, TVA::eTunnel, TVA::eNone}));
}

// 5000 ms after the last fix the query that gives up answers with the computed location for its own time; from
// then on the vehicle stays there.
TEST_F(VehicleInterpolator, AQueryThatGivesUpAnswersForItsTime)
{
    const Runtime_t fixTime = Runtime_t::FromNumber(1000);
    Follow(fixTime);
    const CLocation moving = m_interpolator.GetPosition(fixTime + 3000);
    EXPECT_GT(moving.m_position.lX, 0.0);
    EXPECT_EQ(m_interpolator.GetStateName(), Root::CString("trajectory interpolation"));

    const CLocation last = m_interpolator.GetPosition(fixTime + 5000);
    EXPECT_EQ(m_interpolator.GetStateName(), Root::CString("waiting for GPS"));
    EXPECT_EQ(last.m_runtime, fixTime + 5000);
    EXPECT_GT(last.m_position.lX, moving.m_position.lX);
    EXPECT_EQ(last.m_utc, FixAt(0.0, fixTime).m_utc);

    const CLocation frozen = m_interpolator.GetPosition(fixTime + 7000);
    EXPECT_TRUE(SamePosition(frozen, last));
    EXPECT_EQ(frozen.m_runtime, fixTime + 7000);
}

// Only a simulated source resets: its start forgets the vehicle, its pause or stop keeps it where it was shown.
TEST_F(VehicleInterpolator, OnlyASimulatedSourceStatusResets)
{
    using EStatus = CLocationStatus::ELocationStatus;
    using ESource = CLocationStatus::ELocationSource;
    sigslot::signal<const CLocationStatus&> statusChanged;
    statusChanged.connect(&m_interpolator, &CVehicleInterpolator::DataSourceStatusChanged);
    for (const auto& [status, source] :
         {std::pair(EStatus::Started, ESource::Device), std::pair(EStatus::Stopped, ESource::Device),
          std::pair(EStatus::Paused, ESource::Custom), std::pair(EStatus::Started, ESource::Unspecified)})
    {
        Follow(Runtime_t::Now());
        statusChanged.emit(CLocationStatus(status, source, CLocationStatus::ELocationType::Regular));
        EXPECT_EQ(m_interpolator.GetStateName(), Root::CString("trajectory interpolation"));
    }

    Follow(Runtime_t::Now());
    statusChanged.emit(CLocationStatus(EStatus::Started, ESource::Simulation, CLocationStatus::ELocationType::Regular));
    EXPECT_EQ(m_interpolator.GetStateName(), Root::CString("waiting for GPS"));
    EXPECT_FALSE(m_interpolator.GetCurrentPosition().IsValid());

    for (const EStatus status : {EStatus::Paused, EStatus::Stopped})
    {
        SCOPED_TRACE(static_cast<int>(status));
        Follow(Runtime_t::Now() - 2000);
        statusChanged.emit(CLocationStatus(status, ESource::Simulation, CLocationStatus::ELocationType::Regular));
        EXPECT_EQ(m_interpolator.GetStateName(), Root::CString("waiting for GPS"));
        const CLocation kept = m_interpolator.GetCurrentPosition();
        EXPECT_GT(kept.m_position.lX, 0.0);
        EXPECT_TRUE(SamePosition(m_interpolator.GetPosition(Runtime_t::Now() + 3000), kept));
    }
}

// The path may lie on a map that goes: before and after a release the vehicle is forgotten.
TEST_F(VehicleInterpolator, AMapReleaseForgetsTheVehicle)
{
    for (sigslot::signal<const MapReader::MapList&>* release : {&m_maps.MapsWillRelease, &m_maps.MapsDidRelease})
    {
        Follow(Runtime_t::Now());
        release->emit({});
        EXPECT_EQ(m_interpolator.GetStateName(), Root::CString("waiting for GPS"));
        EXPECT_FALSE(m_interpolator.GetCurrentPosition().IsValid());
    }
    m_interpolator.Deinitialize();
    m_interpolator.Reset(FixAt(5.0, Runtime_t::Now()));
    m_maps.MapsWillRelease.emit({});
    EXPECT_TRUE(m_interpolator.GetCurrentPosition().IsValid());
}

TEST_F(VehicleInterpolator, StoppingARecordingHandsItOut)
{
    PositionRecordVector records;
    m_interpolator.StopPositionRecording(records);
    EXPECT_TRUE(records.IsEmpty());

    m_interpolator.StartPositionRecording();
    Follow(Runtime_t::FromNumber(1000));
    m_interpolator.StartPositionRecording();
    m_interpolator.AddLocation(FixAt(9.0, Runtime_t::FromNumber(2000)), Position::TrajectoryPath(),
                               Runtime_t::FromNumber(2000));
    m_interpolator.StopPositionRecording(records);
    ASSERT_EQ(records.GetSize(), 2u);
    EXPECT_EQ(records[0].trajectory.size(), 10u);
    EXPECT_EQ(records[1].evaluationTimestamp, Runtime_t::FromNumber(2000));

    // Not recording any more, and nothing kept.
    m_interpolator.AddLocation(FixAt(18.0, Runtime_t::FromNumber(3000)), Position::TrajectoryPath(),
                               Runtime_t::FromNumber(3000));
    m_interpolator.StopPositionRecording(records);
    EXPECT_TRUE(records.IsEmpty());
}

// Fixes are asked about only between Initialize and Deinitialize.
TEST_F(VehicleInterpolator, FixesOutsideInitializeAreNotAsked)
{
    CVehicleInterpolator idle([this](const CLocationBundle& bundle) { return Request(bundle); }, nullptr,
                              Library::CThreadPoolManager::CommonThreadPool());
    idle.LocationChanged(BundleOf(FixAt(0.0, Runtime_t::Now())));
    m_interpolator.Deinitialize();
    m_interpolator.LocationChanged(BundleOf(FixAt(0.0, Runtime_t::Now())));
    EXPECT_EQ(m_requests.load(), 0);
    EXPECT_EQ(idle.GetStateName(), Root::CString("waiting for GPS"));
}

// A chain still in flight when the interpolator stops delivers nothing afterwards, neither its time limit's
// failure nor a late trajectory: the stopped interpolator stays without a vehicle.
TEST_F(VehicleInterpolator, AChainInFlightAtDeinitializeChangesNothing)
{
    m_answer = Answer::Late;
    CLogCapture log;
    m_interpolator.LocationChanged(BundleOf(FixAt(100.0, Runtime_t::Now())));
    m_interpolator.Deinitialize();
    ASSERT_TRUE(m_time.Advance(std::chrono::milliseconds(400)));
    m_late.back().SetValue(std::make_unique<PointTrajectory>(m_points));
    ASSERT_TRUE(m_time.WaitForIdle());
    EXPECT_FALSE(m_interpolator.GetCurrentPosition().IsValid());
    EXPECT_TRUE(InterpolationLines(log).empty());
}

// A state eases its course with the settings' curve: new settings start the waiting afresh, so that no state
// outlives the curve it uses.
TEST_F(VehicleInterpolator, NewSettingsStartWaitingAfresh)
{
    Follow(Runtime_t::Now());
    m_interpolator.Initialize(Position::CVehicleInterpolationSettings());
    EXPECT_EQ(m_interpolator.GetStateName(), Root::CString("waiting for GPS"));
    EXPECT_FALSE(m_interpolator.GetCurrentPosition().IsValid());
}
