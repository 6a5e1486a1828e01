/*
 * Runs custom positions through the one PositioningManager of the process and looks at what comes
 * out on the main thread. A position goes from the chosen source to the engine, is worked on there
 * and is then posted to the main queue, where the recorder receives it. Each test settles both
 * sides after a position before it gives the next or reads the results. Since the manager outlives
 * each test, the fixture stops it and takes its source away again at the end.
 */
#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Position/Sources/CustomPositionDataSource.h"

#include "Support/Engine/EngineFixture.h"
#include "Support/Interface/MainQueueFixture.h"

#include "Dispatch/MainQueueLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Morva::Position::CustomPositionDataSource;
using Morva::Position::GeoPosition;
using Morva::Position::PositioningManager;

// Keeps the positions together with whether they all came on the thread that built the recorder,
// which is the test's own.
class PositionRecorder : public Morva::Sigslot::has_slots<>
{
public:
    void OnPosition(const GeoPosition& position)
    {
        positions.push_back(position);
        onTheMainThread = onTheMainThread && std::this_thread::get_id() == m_main;
    }

    std::vector<GeoPosition> positions;
    // Once false it stays false, so a single delivery on another thread is enough to fail the
    // test.
    bool onTheMainThread = true;

private:
    const std::thread::id m_main = std::this_thread::get_id();
};

class PositioningManagerTest : public MorvaTest::EngineFixture
{
protected:
    // Asks the engine fixture for the position module, which the manager's calls rely on.
    PositioningManagerTest() : EngineFixture({.modules = {Context::EModule::Position}}) {}

    void SetUp() override
    {
        // The engine comes first; the recorder is connected when it is up.
        EngineFixture::SetUp();
        m_positioning.OnPositionUpdated.connect(&m_recorder, &PositionRecorder::OnPosition);
    }
    void TearDown() override
    {
        // The order matters: positioning stops and the source is dropped while the engine still
        // runs, Settle() lets the work this queued finish, and then the engine goes down. The
        // manager is shared, so a source left in it would reach into the next test.
        m_positioning.StopPositioning();
        m_positioning.SetPositionDataSource(nullptr);
        Settle();
        EngineFixture::TearDown();
    }

    // What the engine was given has run, and what it handed to the main thread too.
    void Settle() const
    {
        // First the calls already queued on the dispatcher, then the work they set off elsewhere,
        // then the main queue, which that work posts to. In another order a position could still
        // be under way when the test reads.
        m_engine->OnEngine([] {});
        ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
        // A condition that is never met and a time limit of zero: runs what is queued now and
        // returns without waiting for more.
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    }

    static std::vector<double> Latitudes(const std::vector<GeoPosition>& positions)
    {
        std::vector<double> latitudes;
        // The way through the engine's units can change the last digits of a double. Rounding to
        // 1e-5 degree brings back the literal, so whole lists can be compared exactly.
        for (const GeoPosition& position : positions)
            latitudes.push_back(std::round(position.coordinates.latitude * 1e5) / 1e5);
        return latitudes;
    }

    // The altitude 61.5 is the value looked for in the received positions; the speed is in km/h.
    static GeoPosition At(double latitude, double speed = 0.0)
    {
        return GeoPosition({latitude, 7.42, 61.5}, speed, 0.0);
    }

    PositioningManager& m_positioning = PositioningManager::SharedPositioningManager();
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    PositionRecorder m_recorder;
};

TEST_F(PositioningManagerTest, PositionsOfTheChosenSourceReachTheMainThreadOnceEachHoweverOftenStarted)
{
    EXPECT_FALSE(m_positioning.LastValidLocation().IsValid());
    const auto custom = CustomPositionDataSource::CreateCustomPositionDataSource();
    m_positioning.SetPositionDataSource(custom);
    EXPECT_EQ(m_positioning.GetPositionDataSource(), custom);
    m_positioning.StartPositioning();
    // Started twice on purpose: if each start connected the source anew, every position would be
    // received twice and the list below would have four entries.
    m_positioning.StartPositioning();
    // One at a time: the engine drops a fix that a later one overtook while it was placed on the roads.
    custom->UpdatePosition(At(43.731, 18.0));
    Settle();
    custom->UpdatePosition(At(43.732, 18.0));
    Settle();
    EXPECT_EQ(Latitudes(m_recorder.positions), (std::vector<double>{43.731, 43.732}));
    ASSERT_FALSE(m_recorder.positions.empty());
    // The speed goes to m/s and back on the way, 18 to 5 to 18, hence the tolerance.
    EXPECT_NEAR(m_recorder.positions[0].speed, 18.0, 1e-9);
    EXPECT_DOUBLE_EQ(m_recorder.positions[0].course, 0.0);
    EXPECT_DOUBLE_EQ(m_recorder.positions[0].coordinates.altitude, 61.5);
    // The manager keeps the last of the two positions, also for those who did not listen to the
    // signal.
    EXPECT_NEAR(m_positioning.LastValidLocation().coordinates.latitude, 43.732, 1e-5);
    EXPECT_DOUBLE_EQ(m_positioning.LastValidLocation().coordinates.altitude, 61.5);
    EXPECT_TRUE(m_recorder.onTheMainThread);
}

// A drive whose source is switched on the way: each position comes from the source chosen when it was given.
TEST_F(PositioningManagerTest, SwitchingTheSourceDuringADriveTakesTheNewSourcesPositionsOnly)
{
    const auto first = CustomPositionDataSource::CreateCustomPositionDataSource();
    const auto second = CustomPositionDataSource::CreateCustomPositionDataSource();
    struct Step
    {
        const char* what;
        std::shared_ptr<CustomPositionDataSource> choose;  // before feeding
        bool chooseNothing;
        std::vector<double> fedFirst, fedSecond;
        std::vector<double> received;
    };
    // Both sources are fed in every step, so a source that is no longer chosen, but still
    // connected, would show up in the received list. With no source chosen, nothing may arrive.
    const Step steps[] = {
        {"the first source", first, false, {43.701, 43.702}, {43.801}, {43.701, 43.702}},
        {"switched to the second", second, false, {43.703}, {43.802, 43.803}, {43.802, 43.803}},
        {"no source", nullptr, true, {43.704}, {43.804}, {}},
        {"back to the first", first, false, {43.705}, {43.805}, {43.705}},
    };
    m_positioning.StartPositioning();
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        m_positioning.SetPositionDataSource(step.chooseNothing ? nullptr : step.choose);
        m_positioning.StartPositioning();  // the new source is started by whoever chose it
        for (const double latitude : step.fedFirst)
        {
            first->UpdatePosition(At(latitude));
            Settle();
        }
        for (const double latitude : step.fedSecond)
        {
            second->UpdatePosition(At(latitude));
            Settle();
        }
        // Compares the whole list, order included; clearing it afterwards makes the next step see
        // its own positions alone.
        EXPECT_EQ(Latitudes(m_recorder.positions), step.received);
        m_recorder.positions.clear();
    }
}

TEST_F(PositioningManagerTest, APositionLogIsWrittenUntilAnotherReplacesIt)
{
    const auto custom = CustomPositionDataSource::CreateCustomPositionDataSource();
    m_positioning.SetPositionDataSource(custom);
    m_positioning.StartPositioning();
    const auto fed = [&](double latitude)
    {
        custom->UpdatePosition(At(latitude));
        Settle();
    };
    // Below the engine's writable folder.
    m_positioning.StartPositionLogging("first.nmea");
    fed(43.731);
    // Starting a second log without stopping the first must close that one: 43.731 goes to the
    // first file, 43.732 and 43.733 to the second, and 43.734, given after the stop, to neither.
    m_positioning.StartPositionLogging("second.nmea");
    fed(43.732);
    fed(43.733);
    m_positioning.StopPositionLogging();
    fed(43.734);

    const auto sentences = [this](const std::string& file, const char* kind)
    {
        const std::string text = ReadWritable(file);
        size_t count = 0;
        // Goes on one character behind each match; searching from the match itself would find it
        // again without end.
        for (size_t at = text.find(kind); at != std::string::npos; at = text.find(kind, at + 1))
            ++count;
        return count;
    };
    // Each position writes one sentence of either kind, so the counts equal the positions given
    // while that file was open.
    EXPECT_EQ(sentences("first.nmea", "$GPRMC"), 1u);
    EXPECT_EQ(sentences("second.nmea", "$GPRMC"), 2u);
    EXPECT_EQ(sentences("second.nmea", "$GPGGA"), 2u);
}

TEST_F(PositioningManagerTest, TheMapMatchingIsOneObjectForTheProcess)
{
    EXPECT_EQ(m_positioning.GetMapMatchingSharedInstance(),
              PositioningManager::SharedPositioningManager().GetMapMatchingSharedInstance());
    // Two null pointers would also pass the comparison above.
    EXPECT_NE(m_positioning.GetMapMatchingSharedInstance(), nullptr);
}
}  // namespace
