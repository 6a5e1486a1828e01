// The route position source over the built Monaco map on the engine's virtual clock: a public route driven as the
// application's position source, its positions and states on the main thread.
#include "Interface/Core/Routing/ForeignRoute.h"
#include "Interface/Core/Routing/RoutingFixture.h"

#include "Core/Routing/PositionSource/RoutePositionSource.h"
#include "Core/Routing/RouteImpl.h"

#include "Support/Engine/RoutePoints.h"
#include "Support/Interface/SimulationRecorder.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "PAL/System/CVirtualClock.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
using Morva::Position::EDataSourceState;
using Morva::Position::GeoPosition;
using Morva::Router::RoutePositionSource;
using namespace std::chrono_literals;

using InterfaceTest::SimulationRecorder;

// Each test gets one computed route and a clock of its own. Time for the engine moves when a test
// advances that clock, and reports reach the test when the main queue is run, so a test decides
// separately when a tick happens and when its report is seen.
class RoutePositionSourceTest : public InterfaceTest::RoutingFixture
{
protected:
    RoutePositionSourceTest()
        : RoutingFixture({.modules = {Context::EModule::Routing, Context::EModule::Position},
                          .virtualClock = &m_clock})
    {
    }

    void SetUp() override
    {
        RoutingFixture::SetUp();
        // A fatal assertion inside the base SetUp leaves that function alone, so its failure has
        // to be asked for here before the route is computed on top of it.
        ASSERT_FALSE(HasFatalFailure());
        // Computed runs the main queue until the job ends and gives null when it failed. The
        // assertion after it then keeps the test body from running without a route.
        m_route = Computed(Ends(InterfaceTest::kCasino, InterfaceTest::kCosta));
        ASSERT_TRUE(m_route);
    }

    // The engine's clock moved on, then what it handed to the main thread run there.
    void Advance(std::chrono::milliseconds time)
    {
        // A failed ASSERT returns from this helper and not from the test, which is why DriveUntil
        // asks HasFatalFailure after each step.
        ASSERT_TRUE(m_engine->Idle().Advance(m_clock, time)) << m_engine->Idle().Describe();
        // The condition never holds and the wait is zero, so this call ends by its time limit.
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    }
    // A second of the clock at a time, at most a minute, until done() holds.
    bool DriveUntil(const std::function<bool()>& done)
    {
        // The condition is asked before each step, so one that already holds moves no time.
        for (int second = 0; second < 60 && !done(); ++second)
        {
            Advance(1000ms);
            if (HasFatalFailure())
                return false;
        }
        // Asked once more after the last step, so a condition that came true in the sixtieth
        // second still counts.
        return done();
    }
    // A source whose roads are ready (it has reported Stopped).
    std::shared_ptr<RoutePositionSource> ReadySource(std::unique_ptr<SimulationRecorder>& recorder)
    {
        // When no source is made, the recorder stays as the caller passed it, so callers assert
        // the source before they touch the recorder.
        const std::shared_ptr<RoutePositionSource> source = RoutePositionSource::CreateRoutePositionSource(m_route);
        if (!source)
            return nullptr;
        // The recorder has to be connected before DriveUntil runs the main queue again, or the
        // first state would be reported to nobody.
        recorder = std::make_unique<SimulationRecorder>(*source);
        EXPECT_TRUE(DriveUntil([&] { return !recorder->states.empty(); }));
        // Exactly one state is expected here. The full state lists compared at the end of the
        // tests begin with this same Stopped.
        EXPECT_EQ(recorder->states, std::vector<EDataSourceState>{EDataSourceState::Stopped});
        return source;
    }

    // Metres from the route's geometry.
    double OffTheRoute(const GeoPosition& position) const
    {
        const std::vector<Library::LONGPOSITION> points =
            MorvaTest::RoutePoints(*Morva::Router::RouteImpl::EngineRouteOf(m_route.get()));
        // The engine's points count in hundred-thousandths of a degree with longitude as x, so
        // 7.42783 east and 43.73945 north become 742783 and 4373945.
        const Library::DOUBLEPOSITION at(position.coordinates.longitude * 1e5, position.coordinates.latitude * 1e5);
        const Library::Geometry::PolyLineProjection nearest =
            Library::Geometry::PolyProject(points.begin(), points.end(), at, /*clampEnds=*/true);
        return Library::Geometry::HaversineDistance(nearest.point, at);
    }

    // km/h over the multiplier is one of the engine's road speed levels.
    static bool AtARoadSpeed(const GeoPosition& position, float multiplier)
    {
        // The reported speed already includes the multiplier: a road of 8 km/h driven at 4 times
        // reports 32, and 32 / 4 gives the level 8 again. The small tolerance takes up the
        // rounding of the division.
        const double kmh = position.speed / multiplier;
        const auto& levels = MapReader::IRoadExtended::SpeedLevels();
        return std::any_of(levels.begin(), levels.end(), [&](uint8_t level) { return std::abs(kmh - level) < 1e-3; });
    }

    PAL::CVirtualClock m_clock{std::chrono::sys_days{std::chrono::year{2024} / 5 / 1}};
    Morva::Router::RoutePtr m_route;
};

TEST_F(RoutePositionSourceTest, DrivesTheRouteAtItsRoadsSpeedsToTheEnd)
{
    std::unique_ptr<SimulationRecorder> recorder;
    const std::shared_ptr<RoutePositionSource> source = ReadySource(recorder);
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->GetBackgroundUpdatesEnabled());
    constexpr float kMultiplier = 4.0f;
    // Set before Start, since every recorded position is later checked against this multiplier,
    // the first one included.
    source->SetSpeedMultiplier(kMultiplier);
    source->Start();
    ASSERT_TRUE(DriveUntil([&] { return recorder->states.back() == EDataSourceState::Finished; }));

    // The whole list is compared, so a state reported twice or an extra one in between fails as
    // well.
    EXPECT_EQ(recorder->states, (std::vector<EDataSourceState>{EDataSourceState::Stopped, EDataSourceState::Running,
                                                               EDataSourceState::Finished}));
    ASSERT_GE(recorder->positions.size(), 5u);
    // The slowest level, 8 km/h, times 4 drives at least 8.9 m a tick.
    EXPECT_LE(recorder->positions.size(), static_cast<size_t>(m_route->length / 8.8) + 2);
    for (size_t i = 0; i < recorder->positions.size(); ++i)
    {
        SCOPED_TRACE(i);
        const GeoPosition& position = recorder->positions[i];
        EXPECT_LT(OffTheRoute(position), 1.0);
        EXPECT_TRUE(AtARoadSpeed(position, kMultiplier)) << position.speed;
        if (i > 0)
        {
            // Strictly greater, so a position reported twice at the same place fails.
            EXPECT_GT(recorder->progress[i], recorder->progress[i - 1]);
            // A tick a second, at most at the faster speed of the two: no further than that in a straight line.
            const GeoPosition& before = recorder->positions[i - 1];
            const double metres = Library::Geometry::HaversineDistance(
                Library::DOUBLEPOSITION(before.coordinates.longitude * 1e5, before.coordinates.latitude * 1e5),
                Library::DOUBLEPOSITION(position.coordinates.longitude * 1e5, position.coordinates.latitude * 1e5));
            // Dividing by 3.6 turns km/h into metres a second. With 32 km/h at both positions the
            // limit is 8.9 + 0.5, about 9.4 m.
            EXPECT_LE(metres, std::max(before.speed, position.speed) / 3.6 + 0.5);
        }
    }
    EXPECT_NEAR(recorder->progress.back(), 1.0f, 0.01f);
    EXPECT_TRUE(recorder->onTheMainThread);

    const size_t finished = recorder->positions.size();
    // Three more seconds would bring further positions if the source still ticked after Finished.
    Advance(3000ms);
    EXPECT_EQ(recorder->positions.size(), finished);
}

TEST_F(RoutePositionSourceTest, SeekPauseAndStop)
{
    std::unique_ptr<SimulationRecorder> recorder;
    const std::shared_ptr<RoutePositionSource> source = ReadySource(recorder);
    ASSERT_TRUE(source);
    source->Start();  // from the route start
    // The seek is given in percent, while progress is reported from 0 to 1, so 50 is checked as
    // 0.5 below. It comes before the clock moves, so that the first recorded position already lies
    // behind the seek.
    source->SeekTo(50);
    ASSERT_TRUE(DriveUntil([&] { return !recorder->positions.empty(); }));
    EXPECT_NEAR(recorder->progress.front(), 0.5f, 0.05f);  // one tick past half way

    source->Pause();
    // No time passes, but reports already queued for the main thread are delivered. Without this
    // step they would arrive after the count was taken and look like positions sent while paused.
    Advance(0ms);
    const size_t paused = recorder->positions.size();
    Advance(3000ms);
    EXPECT_EQ(recorder->positions.size(), paused);

    source->Start();  // resumes where it paused
    ASSERT_TRUE(DriveUntil([&] { return recorder->positions.size() > paused; }));
    // Index paused is the first position after the resume and paused - 1 the last before it. Both
    // exist, as a position was awaited before the pause and another after it.
    EXPECT_NEAR(recorder->progress[paused], recorder->progress[paused - 1], 0.1f);

    source->Stop();
    // As after the pause, what was queued before the stop is taken in first, then counted.
    Advance(0ms);
    const size_t stopped = recorder->positions.size();
    Advance(3000ms);
    EXPECT_EQ(recorder->positions.size(), stopped);
    // The seek adds no state of its own, and a stop on the way ends in Stopped, not in Finished.
    EXPECT_EQ(recorder->states, (std::vector<EDataSourceState>{EDataSourceState::Stopped, EDataSourceState::Running,
                                                               EDataSourceState::Paused, EDataSourceState::Running,
                                                               EDataSourceState::Stopped}));
}

TEST_F(RoutePositionSourceTest, AReleasedSourceReportsNothing)
{
    // Made without ReadySource, which would run the main queue and so deliver the reports that
    // this test wants to keep waiting.
    std::shared_ptr<RoutePositionSource> source = RoutePositionSource::CreateRoutePositionSource(m_route);
    ASSERT_TRUE(source);
    size_t reports = 0;
    struct Listener : Morva::Sigslot::has_slots<>
    {
        size_t* reports;
        void OnState(EDataSourceState) { ++*reports; }
        void OnPosition(const GeoPosition&, float) { ++*reports; }
    } listener;
    listener.reports = &reports;
    source->OnDataSourceStateChanged.connect(&listener, &Listener::OnState);
    source->OnSimulatedPositionUpdated.connect(&listener, &Listener::OnPosition);
    source->Start();
    // The clock is moved through the engine directly. The Advance helper would also run the main
    // queue, and the reports would arrive before the source is released.
    ASSERT_TRUE(m_engine->Idle().Advance(m_clock, 2000ms));
    source.reset();  // its reports wait for the main thread
    // Now the main queue runs, so the waiting reports get their chance to arrive, and the count
    // shows that none did.
    Advance(3000ms);
    EXPECT_EQ(reports, 0u);
}

// Three ways to have no engine route: no route at all, a route of another class than RouteImpl,
// and a RouteImpl around null. Each must give a null source.
TEST_F(RoutePositionSourceTest, NoSourceWithoutAnEngineRoute)
{
    EXPECT_FALSE(RoutePositionSource::CreateRoutePositionSource(nullptr));
    EXPECT_FALSE(RoutePositionSource::CreateRoutePositionSource(std::make_shared<InterfaceTest::ForeignRoute>()));
    EXPECT_FALSE(RoutePositionSource::CreateRoutePositionSource(std::make_shared<Morva::Router::RouteImpl>(nullptr)));
}
}  // namespace
