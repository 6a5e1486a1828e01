/*
 * Drives a position module with scripted neighbours: a fake source emits fixes, statuses and
 * headings, a fake road snapper answers each fix, and a listener records what comes out. A fix
 * travels from the source's signal through Modify to the listener, and the module hands its work
 * to the engine's dispatcher, so a test must wait before it looks at the result. The fixture
 * builds the module and connects the listener in SetUp, but leaves Initialize to each test. Calls
 * on the module itself go through OnDispatcher, while the source's signals are emitted straight
 * from the test's thread or from a thread it starts.
 */
#include "Position/Source/Position/Module/CSDKPosition.h"

#include "Position/Source/Logger/NmeaSentences.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "Root/Source/String/CFilePath.h"

#include "Library/Source/Async/CPromise.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace
{
using Position::CLocationBundle;
using Position::CLocationStatus;
using StatusCode = CLocationStatus::ELocationStatus;
using Source = CLocationStatus::ELocationSource;

// Only counts starts and stops. Tests emit the signals it inherits by themselves, so a fix can
// arrive whether or not the source was started.
class TestSource final : public Position::IPositionDataSource
{
public:
    void StartUpdating() override { ++started; }
    void StopUpdating() override { ++stopped; }
    void SetBackgroundUpdatesEnabled(bool) override {}
    bool GetBackgroundUpdatesEnabled() override { return false; }

    int started = 0;
    int stopped = 0;
};

// Road snapping as the test scripts it: each Modify takes the next answer, else snaps to a fixed point.
class ScriptedSnapping final : public CPositionModifierInterface
{
public:
    Library::CFuture<CLocationBundle> Modify(const CLocationBundle& bundle) override
    {
        // Held while the scripted answer runs as well, so an answer must hand back its future
        // without calling Modify again: std::mutex does not lock twice on one thread.
        std::lock_guard lock(m_mutex);
        if (!answers.empty())
        {
            auto answer = std::move(answers.front());
            answers.pop_front();
            return answer(bundle);
        }
        CLocationBundle snapped = bundle;
        // The snapped location keeps the fix's speed and runtime; its position alone is replaced.
        snapped.m_snapped = bundle.m_raw;
        snapped.m_snapped.m_position = kSnapped;
        return Library::MakeReadyFuture(snapped);
    }
    void Reset() override { ++resets; }

    // No fix from FixAtSecond can equal this, as those have 4373000 for their second coordinate
    // and this has 4373001. A match therefore proves that the scripted snap was published.
    static constexpr Library::DOUBLEPOSITION kSnapped{742001.0, 4373001.0};
    // Taken from the front, one for each fix. Tests push an answer before they emit the fix that
    // is to take it.
    std::deque<std::function<Library::CFuture<CLocationBundle>(const CLocationBundle&)>> answers;
    std::atomic<int> resets{0};
    std::mutex m_mutex;
};

// The second makes each fix recognisable by its position: FixAtSecond(2) lies at 742002, 4373000
// with a runtime of 2000. The snapped location and the status keep their defaults.
CLocationBundle FixAtSecond(int second)
{
    CLocationBundle bundle;
    bundle.m_raw.m_position = {742000.0 + second, 4373000.0};
    bundle.m_raw.m_speed = Library::SpeedT<double>(10.0);
    bundle.m_raw.m_runtime = Library::Timestamp::Runtime_t::FromNumber(1000 * second);
    return bundle;
}

// What the module emitted, in order, as the dispatcher saw it.
struct Listener : sigslot::has_slots<sigslot::multi_threaded_local>
{
    void OnLocation(const CLocationBundle& bundle)
    {
        std::lock_guard lock(mutex);
        locations.push_back(bundle);
    }
    void OnStatus(const CLocationStatus& status)
    {
        std::lock_guard lock(mutex);
        statuses.push_back(status);
    }
    void OnAttitude(const Position::CLocationAttitude&) { ++attitudes; }

    size_t Locations()
    {
        std::lock_guard lock(mutex);
        return locations.size();
    }

    // Guards both vectors, since the dispatcher appends to them while the test thread polls
    // Locations(). Tests index the vectors directly only after a wait that ended in Drain().
    std::mutex mutex;
    std::vector<CLocationBundle> locations;
    std::vector<CLocationStatus> statuses;
    std::atomic<int> attitudes{0};
};

// A position module of the test's own over the engine's maps and search module, its road snapping scripted.
class CSDKPositionTest : public MorvaTest::EngineFixture
{
protected:
    CSDKPositionTest() : EngineFixture({.modules = {Context::EModule::Search}}) {}

    void SetUp() override
    {
        EngineFixture::SetUp();
        m_module.emplace(Facade(), *m_manager, ReverseGeocoder(), m_engine->Dispatcher(), m_engine->Timer(),
                         m_engine->CommonPool());
        // The listener is connected before the source is set, so whatever the module emits from
        // then on is recorded.
        m_module->m_locationUpdated.connect(&m_listener, &Listener::OnLocation);
        m_module->m_statusChanged.connect(&m_listener, &Listener::OnStatus);
        m_module->m_attitudeUpdated.connect(&m_listener, &Listener::OnAttitude);
        OnDispatcher([this] { m_module->SetPositionDataSource(m_source); });
    }

    void TearDown() override
    {
        // The order matters: the module is shut down on the dispatcher, then let go by the
        // listener, then destroyed, all before the base class takes down the engine whose
        // dispatcher, timer and pool it was given.
        OnDispatcher([this] { m_module->Deinitialize(); });
        m_module->m_locationUpdated.disconnect(&m_listener);
        m_module->m_statusChanged.disconnect(&m_listener);
        m_module->m_attitudeUpdated.disconnect(&m_listener);
        m_module.reset();
        EngineFixture::TearDown();
    }

    // Kept out of SetUp so that a test can also see how the module treats a fix that comes before
    // it.
    void Initialize()
    {
        OnDispatcher(
            [this]
            {
                m_module->Initialize();
                m_module->SetRoadSnapping(m_snapping);
            });
    }

    // Everything queued so far (and the continuations it queued) has run.
    void Drain()
    {
        // One round is not enough, because a task may queue another behind the empty one being
        // waited for. If A queues B and B queues C, the three rounds see A, B and C through in
        // turn.
        for (int i = 0; i < 3; ++i)
            OnDispatcher([] {});
    }

    // The count is the total since the test began, not the number of new fixes. The wait ends
    // early once the count is reached, and the Drain after it lets a surplus location show up, so
    // one location too many returns false just as one too few does after ten seconds.
    bool LocationsInTime(size_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_listener.Locations() < count && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        Drain();
        return m_listener.Locations() == count;
    }

    // Optional because its constructor needs the engine, which is there only after the base SetUp,
    // and because TearDown has to destroy it before the engine goes.
    std::optional<Position::CSDKPosition> m_module;
    std::shared_ptr<TestSource> m_source = std::make_shared<TestSource>();
    std::shared_ptr<ScriptedSnapping> m_snapping = std::make_shared<ScriptedSnapping>();
    Listener m_listener;
};

TEST_F(CSDKPositionTest, PublishesSnappedFixesAndRawOnesWhenSnappingFails)
{
    // The source is already connected here, so it is the missing Initialize that keeps this fix
    // from the listener.
    m_source->m_locationUpdated.emit(FixAtSecond(0));
    Drain();
    EXPECT_EQ(m_listener.Locations(), 0u) << "before Initialize";

    Initialize();
    m_source->m_locationUpdated.emit(FixAtSecond(1));
    ASSERT_TRUE(LocationsInTime(1));
    EXPECT_EQ(m_listener.locations[0].m_snapped.m_position, ScriptedSnapping::kSnapped);
    m_snapping->answers.push_back([](const CLocationBundle&)
                                  { return Library::MakeExceptionalFuture<CLocationBundle>(ReadError("no road")); });
    m_source->m_locationUpdated.emit(FixAtSecond(2));
    ASSERT_TRUE(LocationsInTime(2));
    // The failed snap does not cost the fix: it goes out with its raw location and no valid
    // snapped one, and GetLocation reports it as the current one.
    EXPECT_FALSE(m_listener.locations[1].m_snapped.IsValid());
    OnDispatcher([this] { EXPECT_EQ(m_module->GetLocation().m_raw.m_position, FixAtSecond(2).m_raw.m_position); });
}

// A snap that ends after a newer fix went out unsnapped would move the vehicle back: it is not published.
TEST_F(CSDKPositionTest, ASnapOvertakenByANewerFixIsNotPublished)
{
    Initialize();
    // Left open until the newer fix is out. The first fix waits on this promise, while the second
    // takes the "busy" answer and is published raw at once.
    Library::CPromise<CLocationBundle> slow;
    m_snapping->answers.push_back([&](const CLocationBundle&) { return slow.GetFuture(); });
    m_snapping->answers.push_back([](const CLocationBundle&)
                                  { return Library::MakeExceptionalFuture<CLocationBundle>(ReadError("busy")); });
    m_source->m_locationUpdated.emit(FixAtSecond(1));
    m_source->m_locationUpdated.emit(FixAtSecond(2));
    ASSERT_TRUE(LocationsInTime(1));
    // Now the older snap succeeds, but second 2 has been published already, so the count stays at
    // 1.
    slow.SetValue(FixAtSecond(1));
    Drain();
    EXPECT_EQ(m_listener.Locations(), 1u);
    EXPECT_EQ(m_listener.locations[0].m_raw.m_position, FixAtSecond(2).m_raw.m_position);
}

TEST_F(CSDKPositionTest, AStatusIsEmittedWhenItChangesAndResetsSnappingForANewRun)
{
    Initialize();
    const CLocationStatus simulating(StatusCode::Started, Source::Simulation, CLocationStatus::ELocationType::Regular);
    const CLocationStatus stopped(StatusCode::Stopped, Source::Simulation, CLocationStatus::ELocationType::Regular);
    m_source->m_statusChanged.emit(simulating);
    m_source->m_statusChanged.emit(simulating);
    Drain();
    // The second, equal status adds nothing.
    EXPECT_EQ(m_listener.statuses.size(), 1u);
    m_source->m_statusChanged.emit(stopped);
    Drain();
    EXPECT_EQ(m_listener.statuses.size(), 2u);
    // Three statuses were emitted and two of them were changes, yet the snapping was reset just
    // once.
    EXPECT_EQ(m_snapping->resets.load(), 1);

    // A fix brings its own (all-zero) status, so the same source status counts as a change again.
    m_source->m_locationUpdated.emit(FixAtSecond(1));
    // The fix has to be through before the next status is emitted, or the two could be handled in
    // a different order than the test means.
    ASSERT_TRUE(LocationsInTime(1));
    m_source->m_statusChanged.emit(simulating);
    m_source->m_statusChanged.emit(stopped);
    Drain();
    // Two from before and two from the statuses after the fix; the fix's own status adds no entry.
    EXPECT_EQ(m_listener.statuses.size(), 4u);
}

TEST_F(CSDKPositionTest, SourcesRoutesAndWhatIsAlwaysTheSame)
{
    Initialize();
    auto second = std::make_shared<TestSource>();
    OnDispatcher(
        [&]
        {
            EXPECT_EQ(m_module->GetPositionDataSource(), m_source);
            m_module->SetPositionDataSource(second);
            EXPECT_EQ(m_source->stopped, 1);
            EXPECT_EQ(second->started, 0) << "set, not started";
            m_module->StartUpdating();
            EXPECT_EQ(second->started, 1);
            EXPECT_TRUE(m_module->SetCurrentRoute(nullptr, 100.0));
            EXPECT_EQ(m_module->GetCurrentRouteTrace(), nullptr);
            EXPECT_EQ(m_module->GetCurrentVehicleType(), Routing::CarBasic);
            EXPECT_FALSE(m_module->HeadingAvailable());
            EXPECT_TRUE(m_module->GetMapMatchingDebugPoints().empty());
        });
    // SetUp set the first source before the scripted snapping was handed over, so that call is not
    // in this count.
    EXPECT_EQ(m_snapping->resets.load(), 1) << "a new source starts the trace afresh";
    m_source->m_locationUpdated.emit(FixAtSecond(1));
    Drain();
    EXPECT_EQ(m_listener.Locations(), 0u) << "the old source is disconnected";
    // Puts the fixture's source back in place of the one that belongs to this test.
    OnDispatcher([&] { m_module->SetPositionDataSource(m_source); });
}

TEST_F(CSDKPositionTest, PublishedPositionsGoToTheLogWhileLogging)
{
    // Set up before logging starts, because the relative log path is resolved under these roots:
    // "logs/drive.nmea" ends up as "data/logs/drive.nmea" in their folder.
    const MorvaTest::ScopedMorvaRoots roots;
    Initialize();
    OnDispatcher([this] { m_module->StartPositionLogging("logs/drive.nmea"); });
    m_source->m_locationUpdated.emit(FixAtSecond(1));
    // Logging may stop only after the first fix was published, or its lines could be missing from
    // the file.
    ASSERT_TRUE(LocationsInTime(1));
    OnDispatcher([this] { m_module->StopPositionLogging(); });
    m_source->m_locationUpdated.emit(FixAtSecond(2));
    ASSERT_TRUE(LocationsInTime(2));
    // Comparing the whole file also shows that the second fix was left out, and that the raw
    // location is logged instead of the snapped one.
    EXPECT_EQ(roots.Folder().ReadFile("data/logs/drive.nmea"),
              Position::NmeaSentences::FixLines(m_listener.locations[0].m_raw));
}

// Mend: the heading animation is set up and read on the dispatcher alone, however the source's thread and the
// dispatcher interleave.
TEST_F(CSDKPositionTest, HeadingsFromTheSourceThreadMeetReadsOnTheDispatcher)
{
    Initialize();
    std::thread device(
        [this]
        {
            for (int i = 0; i < 200; ++i)
            {
                Position::CLocationAttitude attitude;
                attitude.m_heading = Library::Heading(float(i % 360));
                m_source->m_attitudeUpdated.emit(attitude);
            }
        });
    for (int i = 0; i < 50; ++i)
        OnDispatcher([this] { m_module->UpdateInterpolator(); });
    // The join ends the emitting and the Drain then delivers what is still queued; only after both
    // can the count be exactly 200.
    device.join();
    Drain();
    EXPECT_EQ(m_listener.attitudes.load(), 200);
    OnDispatcher([this] { EXPECT_TRUE(m_module->GetAttitude().m_heading.IsValid()); });
}
}  // namespace
