#include "Position/Source/Position/Modifiers/RoadSnapping/CRoadSnapping.h"

#include "Position/Position/MapMatching/MeridianPoints.h"
#include "Position/Position/Modifiers/SnapPoint/ScriptedSnapFacade.h"
#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"
#include "Position/Source/Position/Modifiers/RoadSnapping/SnapConstraints.h"
#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Traces/RoadSetTrajectory.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace
{
using Position::MapMatching::CRoadSnapping;
using Position::MapMatching::LocationHistory;
using Position::MapMatching::road_snapping_timeout_error;
using Position::MapMatching::SnapFacade;
namespace Detail = Position::MapMatching::Detail;
using MeridianPoints::Ms;
using MeridianPoints::North;
using MorvaTest::Traces::RoadSetTrajectory;
using units::length::meter_t;
using Trajectories = Library::CFuture<std::unique_ptr<Position::ITrajectory>>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A fix `metres` north on the meridian at `second`, at 10 m/s.
Position::CLocationBundle FixAlong(double metres, int second, double speed = 10.0)
{
    Position::CLocationBundle bundle;
    bundle.m_raw.m_position = North(metres);
    bundle.m_raw.m_accuracy = meter_t(5.0);
    bundle.m_raw.m_course = Library::Heading(0.0f);
    bundle.m_raw.m_speed = Library::SpeedT<double>(speed);
    bundle.m_raw.m_runtime = Ms(1000 * second);
    return bundle;
}

// What a snap ended in: the bundle, or the failure's type and text.
struct Outcome
{
    std::optional<Position::CLocationBundle> bundle;
    std::string failure;
};

// Of a future that has resolved.
Outcome OutcomeOf(Library::CFuture<Position::CLocationBundle> future)
{
    if (const std::exception_ptr error = future.GetException())
    {
        try
        {
            std::rethrow_exception(error);
        }
        catch (const CRoadSnapping::no_match&)
        {
            return {std::nullopt, "no_match"};
        }
        catch (const road_snapping_timeout_error&)
        {
            return {std::nullopt, "timeout"};
        }
        catch (const std::exception& other)
        {
            return {std::nullopt, std::string(other.what())};
        }
    }
    return {future.GetValue(), ""};
}

// The steps between the dispatcher's run on the common pool; the time limits on a virtual clock, which moves only
// once every step has run: a limit decides a snap the same way however slow the machine.
class CRoadSnappingTest : public MorvaTest::CVirtualTimeTest
{
protected:
    void SetUp() override
    {
        MorvaTest::CVirtualTimeTest::SetUp();
        auto facade = std::make_unique<ScriptedSnapFacade>();
        m_facade = facade.get();
        // The road by value: a chain given up at its deadline may still ask the facade after the test has ended.
        m_facade->answer = [road = m_road](const std::vector<Library::DOUBLEPOSITION>& positions)
        {
            SnapFacade::Candidates lists;
            for (const Library::DOUBLEPOSITION& position : positions)
                lists.push_back({{OnRoad(road, position, 1.0), 1.0}});
            return lists;
        };
        m_snapping = std::make_unique<CRoadSnapping>(
            CRoadSnapping::Executors{Library::CThreadPoolManager::CommonThreadPool(), Dispatcher()}, std::move(facade),
            std::make_unique<LocationHistory>(meter_t(100.0)), [this](meter_t, uint32_t, bool) { ++m_routeCalls; },
            [this](const Position::CLocationBundle&) { return m_trajectories(); });
    }

    void TearDown() override
    {
        m_snapping.reset();
        MorvaTest::CVirtualTimeTest::TearDown();
    }

    Outcome Settle(const Library::CFuture<Position::CLocationBundle>& future)
    {
        if (!m_time.RunUntil([&] { return future.IsReady(); }, std::chrono::seconds(20)))
            throw std::runtime_error("the snap did not end within 20 s");
        return OutcomeOf(future);
    }

    // Modify on the dispatcher, as the position module calls it.
    Library::CFuture<Position::CLocationBundle> Modify(const Position::CLocationBundle& bundle)
    {
        Library::CFuture<Position::CLocationBundle> future;
        OnDispatcher([&] { future = m_snapping->Modify(bundle); });
        return future;
    }

    Outcome Snap(const Position::CLocationBundle& bundle) { return Settle(Modify(bundle)); }

    // The failure handler clears the flag on the pool, after the future failed.
    ::testing::AssertionResult IdleInTime()
    {
        return m_time.RunUntil([&] { return !m_snapping->IsRunning(); }, std::chrono::seconds(10));
    }

    ::testing::AssertionResult Asked(size_t positions)
    {
        return m_time.RunUntil(
            [&]
            {
                std::lock_guard lock(m_facade->m_mutex);
                return m_facade->askedPositions.size() == positions;
            },
            std::chrono::seconds(10));
    }

    Trajectories OnTheRoad() const
    {
        return Library::MakeReadyFuture<std::unique_ptr<Position::ITrajectory>>(
            std::make_unique<RoadSetTrajectory>(std::set<MapReader::CObjectId>{m_road->GetId()}));
    }

    const std::shared_ptr<MapReader::CRoad> m_road = MeridianRoad(100, 1.0);
    ScriptedSnapFacade* m_facade = nullptr;
    std::function<Trajectories()> m_trajectories = [this] { return OnTheRoad(); };
    int m_routeCalls = 0;
    std::unique_ptr<CRoadSnapping> m_snapping;
};

// Mend: the first fix is snapped by itself, its course the raw one; it was published unsnapped. After a Reset the
// next is a first fix again.
TEST_F(CRoadSnappingTest, SnapsFromTheFirstFixAndRepublishesTheLastWhileStanding)
{
    const Outcome lone = Snap(FixAlong(0.0, 0));
    ASSERT_TRUE(lone.bundle) << lone.failure;
    EXPECT_EQ(lone.bundle->m_snapped.m_position.lX, 1.0);
    EXPECT_EQ(lone.bundle->m_roadId, m_road->GetId());
    EXPECT_EQ(lone.bundle->m_snapped.m_course, Library::Heading(0.0f));
    EXPECT_EQ(m_facade->askedPositions.size(), 1u);
    EXPECT_FALSE(m_snapping->IsRunning());

    const Outcome moving = Snap(FixAlong(20.0, 1));
    ASSERT_TRUE(moving.bundle) << moving.failure;
    EXPECT_TRUE(moving.bundle->m_snapped.IsValid());
    EXPECT_EQ(moving.bundle->m_snapped.m_position.lX, 1.0);
    EXPECT_EQ(moving.bundle->m_roadId, m_road->GetId());
    EXPECT_EQ(m_routeCalls, 0) << "no route is set";

    // 1 m/s is below 4 km/h: the last snapped bundle, standing, stamped with the new time.
    const Outcome standing = Snap(FixAlong(21.0, 2, 1.0));
    ASSERT_TRUE(standing.bundle) << standing.failure;
    EXPECT_EQ(standing.bundle->m_raw.m_position, moving.bundle->m_raw.m_position);
    EXPECT_EQ(standing.bundle->m_raw.m_speed.value(), 0.0);
    EXPECT_EQ(standing.bundle->m_snapped.m_speed.value(), 0.0);
    EXPECT_EQ(standing.bundle->m_snapped.m_runtime, Ms(2000));

    OnDispatcher([&] { m_snapping->Reset(); });
    EXPECT_TRUE(Snap(FixAlong(40.0, 3)).bundle);
}

TEST_F(CRoadSnappingTest, RefusesAFixWhileASnapRunsAndDoesNotRecordIt)
{
    Snap(FixAlong(0.0, 0));
    m_facade->answerLater = true;
    const auto running = Modify(FixAlong(20.0, 1));
    EXPECT_EQ(Snap(FixAlong(40.0, 2)).failure, "no_match");
    ASSERT_TRUE(Asked(2u));
    m_facade->later.SetValue(m_facade->answer(m_facade->askedPositions));
    ASSERT_TRUE(Settle(running).bundle);
    // The refused fix never reached the trace: the next search covers the three fixes that were taken.
    m_facade->answerLater = false;
    ASSERT_TRUE(Snap(FixAlong(60.0, 3)).bundle);
    EXPECT_EQ(m_facade->askedPositions.size(), 3u);
}

// Mend: a failed step never stays; the next fix is snapped as if it had not happened.
TEST_F(CRoadSnappingTest, AFailedStepFailsThatFixOnly)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        const char* failure;
    };
    const Case cases[] = {
        {"no trajectory",
         [this] { m_trajectories = [] { return Library::MakeReadyFuture(std::unique_ptr<Position::ITrajectory>()); }; },
         "Trajectory does not exist"},
        {"the trajectory fails",
         [this]
         {
             m_trajectories = []
             { return Library::MakeExceptionalFuture<std::unique_ptr<Position::ITrajectory>>(ReadError("unread")); };
         },
         "unread"},
        {"the trajectory throws",
         [this] { m_trajectories = []() -> Trajectories { throw std::runtime_error("no maps"); }; }, "no maps"},
        {"the candidate search fails", [this] { m_facade->failure = ReadError("tile lost"); }, "tile lost"},
    };
    int second = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Snap(FixAlong(20.0 * second, second));
        ++second;
        c.arrange();
        EXPECT_EQ(Snap(FixAlong(20.0 * second, second)).failure, c.failure);
        ASSERT_TRUE(IdleInTime());
        m_trajectories = [this] { return OnTheRoad(); };
        m_facade->failure = nullptr;
        ++second;
        EXPECT_TRUE(Snap(FixAlong(20.0 * second, second)).bundle);
        m_snapping->Reset();
    }
}

// Mend: a candidate search that outlives its time limit, and then the snapper, answers into nothing.
TEST_F(CRoadSnappingTest, ALateSearchOutlivesTheSnapper)
{
    Snap(FixAlong(0.0, 0));
    m_facade->answerLater = true;
    EXPECT_EQ(Snap(FixAlong(20.0, 1)).failure, "timeout");
    ASSERT_TRUE(IdleInTime());
    Library::CPromise<SnapFacade::Candidates> late = std::move(m_facade->later);
    const SnapFacade::Candidates lists = m_facade->answer(m_facade->askedPositions);
    m_snapping.reset();
    late.SetValue(lists);
}

// Mend: a chain that never completes (a trajectory waiting for a map that does not answer) is given up at the
// deadline, so that the snapper takes fixes again; its late completion is not published.
TEST_F(CRoadSnappingTest, TheChainHasADeadline)
{
    Snap(FixAlong(0.0, 0));
    Library::CPromise<std::unique_ptr<Position::ITrajectory>> stuck;
    m_trajectories = [&] { return stuck.GetFuture(); };
    const PAL::EngineClock::time_point started = PAL::EngineClock::now();
    EXPECT_EQ(Snap(FixAlong(20.0, 1)).failure, "timeout");
    EXPECT_EQ(PAL::EngineClock::now() - started, CRoadSnapping::kChainDeadline);
    ASSERT_TRUE(IdleInTime());

    m_trajectories = [this] { return OnTheRoad(); };
    const Outcome next = Snap(FixAlong(40.0, 2));
    ASSERT_TRUE(next.bundle) << next.failure;
    stuck.SetValue(std::make_unique<RoadSetTrajectory>(std::set<MapReader::CObjectId>{m_road->GetId()}));
    EXPECT_FALSE(m_snapping->IsRunning());
}

// Mend: a snap that was running when the source changed publishes nothing, and is not republished later.
TEST_F(CRoadSnappingTest, ResetDuringASnapDropsItsOutcome)
{
    Snap(FixAlong(0.0, 0));
    m_facade->answerLater = true;
    const auto running = Modify(FixAlong(20.0, 1));
    ASSERT_TRUE(Asked(2u)) << "the snap step has taken its copy of the trace";
    OnDispatcher([&] { m_snapping->Reset(); });
    m_facade->later.SetValue(m_facade->answer(m_facade->askedPositions));
    EXPECT_EQ(Settle(running).failure, "no_match");
    ASSERT_TRUE(IdleInTime());
    EXPECT_EQ(Snap(FixAlong(21.0, 2, 1.0)).failure, "no_match") << "nothing snapped to stand on";
}

// Mend: noise along the road moves consecutive snapped points back and forth; a moving vehicle is not published
// more than 5 m behind where it was.
TEST_F(CRoadSnappingTest, AMovingVehicleIsNotPublishedBehindItsLastPoint)
{
    EXPECT_NEAR(Detail::DistanceBehind(North(100.0), North(90.0), Library::Heading(0.0f)), 10.0, 1e-3);
    EXPECT_NEAR(Detail::DistanceBehind(North(100.0), North(90.0), Library::Heading(180.0f)), -10.0, 1e-3);
    EXPECT_NEAR(Detail::DistanceBehind(North(100.0), North(90.0), Library::Heading(90.0f)), 0.0, 1e-3);
    EXPECT_EQ(Detail::DistanceBehind(North(100.0), North(90.0), Library::Heading::Invalid), 0.0);

    Snap(FixAlong(0.0, 0));
    const Outcome first = Snap(FixAlong(40.0, 1));
    ASSERT_TRUE(first.bundle);
    const Outcome back = Snap(FixAlong(33.0, 2));
    ASSERT_TRUE(back.bundle);
    EXPECT_EQ(back.bundle->m_snapped.m_position, first.bundle->m_snapped.m_position);
    EXPECT_EQ(back.bundle->m_raw.m_position, North(33.0));
    const Outcome near = Snap(FixAlong(37.0, 3));
    ASSERT_TRUE(near.bundle);
    EXPECT_LT(near.bundle->m_snapped.m_position.lY, first.bundle->m_snapped.m_position.lY) << "within 5 m";
}

// Bad input: the raw fix or nothing, and a state the snapper leaves with the next good fix.
TEST_F(CRoadSnappingTest, AbsurdFixesGiveNothingOrAreSnappedSafely)
{
    ASSERT_TRUE(Snap(FixAlong(0.0, 0)).bundle);
    Position::CLocationBundle noSpeed = FixAlong(20.0, 1, kNaN);
    const Outcome still = Snap(noSpeed);
    ASSERT_TRUE(still.bundle) << still.failure;
    EXPECT_EQ(still.bundle->m_raw.m_position, North(0.0)) << "the last snapped fix, standing";

    Position::CLocationBundle unknown = FixAlong(20.0, 1);
    unknown.m_raw.m_accuracy = meter_t(kNaN);
    unknown.m_raw.m_course = Library::Heading(std::numeric_limits<float>::quiet_NaN());
    const Outcome unsure = Snap(unknown);
    ASSERT_TRUE(unsure.bundle) << unsure.failure;
    EXPECT_EQ(m_facade->askedRadii.back(), meter_t(16.0));
    EXPECT_FALSE(unsure.bundle->m_snapped.m_course.IsValid());

    // A fix from before the trace starts it afresh rather than matching backward in time; behind a snapped place
    // it waits for the next fix.
    EXPECT_EQ(Snap(FixAlong(40.0, 0)).failure, "no_match");
    const Outcome after = Snap(FixAlong(60.0, 1));
    ASSERT_TRUE(after.bundle) << after.failure;
    EXPECT_EQ(m_facade->askedPositions.size(), 2u);
}
}  // namespace
