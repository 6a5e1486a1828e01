#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"

#include "Position/Position/MapMatching/MeridianPoints.h"
#include "Position/Position/Modifiers/SnapPoint/ScriptedSnapFacade.h"
#include "Position/Source/TimeWatcher/CTimeWatcher.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Traces/RoadSetTrajectory.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <chrono>
#include <set>

namespace
{
using Position::MapMatching::ComputeSnapPointResult;
using Position::MapMatching::road_snapping_timeout_error;
using Position::MapMatching::SnapFacade;
namespace Filter = Position::MapMatching::Filter;
using MeridianPoints::Ms;
using MeridianPoints::North;
using MorvaTest::Traces::RoadSetTrajectory;
using units::length::meter_t;

const Filter::Constraints kConstraints{4.0, 0.0, 0, 300};

// Fixes 20 m apart along the meridian, 1 s apart.
Filter::MatchParameters Drive(int fixes)
{
    Filter::MatchParameters trace;
    for (int i = 0; i < fixes; ++i)
    {
        trace.coordinates.push_back(North(20.0 * i));
        trace.accuracies.push_back(meter_t(5.0));
        trace.timeStamps.push_back(Ms(1000 * i));
    }
    return trace;
}

// The mechanics of the snap step over a scripted facade: what it asks, its time limit and its failures. Which road
// it snaps to is stated as pictures in SnapPointPictureTest.
class SnapPointTest : public ::testing::Test
{
protected:
    // Two roads beside the trace: "near", 1 m off it, and "far", 3 m off.
    void Roads()
    {
        m_facade->answer = [this](const std::vector<Library::DOUBLEPOSITION>& positions)
        {
            SnapFacade::Candidates lists;
            for (const Library::DOUBLEPOSITION& position : positions)
                lists.push_back({{OnRoad(m_near, position, 1.0), 1.0}, {OnRoad(m_far, position, 3.0), 3.0}});
            return lists;
        };
    }

    std::unique_ptr<Position::ITrajectory> Trajectory(std::set<MapReader::CObjectId> roads)
    {
        return std::make_unique<RoadSetTrajectory>(std::move(roads));
    }

    ComputeSnapPointResult Snap(const Filter::MatchParameters& trace, std::unique_ptr<Position::ITrajectory> trajectory)
    {
        return TakeInTime(ComputeSnapPoint(m_facade, m_pool, m_watcher, std::move(trajectory), trace, kConstraints));
    }

    // The search's time limit on a virtual clock: it runs out at its tick, however slow the machine.
    MorvaTest::CVirtualTime m_time;
    Library::CTimeWatcher m_watcher{"CTimeWatcher-RoadSnapping"};
    Library::IExecutor& m_pool = Library::CThreadPoolManager::CommonThreadPool();
    std::shared_ptr<ScriptedSnapFacade> m_facade = std::make_shared<ScriptedSnapFacade>();
    const std::shared_ptr<MapReader::CRoad> m_near = MeridianRoad(100, 1.0);
    const std::shared_ptr<MapReader::CRoad> m_far = MeridianRoad(200, 3.0);
};

TEST_F(SnapPointTest, AsksForThinnedPositionsWithRadiiFromTheirAccuracies)
{
    Roads();
    Filter::MatchParameters trace = Drive(4);
    // A fix 5 m after the first is thinned out.
    trace.coordinates.insert(trace.coordinates.begin() + 1, North(5.0));
    trace.accuracies.insert(trace.accuracies.begin() + 1, meter_t(1.0));
    trace.timeStamps.insert(trace.timeStamps.begin() + 1, Ms(500));
    trace.accuracies.back() = meter_t(std::nan(""));
    trace.accuracies[2] = meter_t(200.0);
    Snap(trace, Trajectory({m_near->GetId()}));
    EXPECT_EQ(m_facade->askedPositions.size(), 4u);
    EXPECT_EQ(m_facade->askedRadii,
              (std::vector<meter_t>{meter_t(16.0), meter_t(256.0), meter_t(16.0), meter_t(16.0)}));
}

TEST_F(SnapPointTest, NoRoadsNoSnapPoint)
{
    m_facade->answer = [](const std::vector<Library::DOUBLEPOSITION>& positions)
    { return SnapFacade::Candidates(positions.size()); };
    const ComputeSnapPointResult snap = Snap(Drive(4), Trajectory({m_near->GetId()}));
    EXPECT_FALSE(snap.currentCandidate);
    EXPECT_EQ(snap.confidence, DBL_MAX);
    EXPECT_EQ(snap.staleFixes, 3u);
}

TEST_F(SnapPointTest, ASearchLongerThanTheTimeOutFailsTheStep)
{
    Roads();
    m_facade->answerLater = true;
    auto snap = ComputeSnapPoint(m_facade, m_pool, m_watcher, Trajectory({m_near->GetId()}), Drive(4), kConstraints);
    ASSERT_TRUE(m_time.RunUntil([&] { return snap.IsReady(); }, std::chrono::seconds(5)));
    EXPECT_EQ(PAL::EngineClock::now().time_since_epoch(), std::chrono::milliseconds(300));
    EXPECT_THROW(snap.GetValue(), road_snapping_timeout_error);
    // The late answer is dropped.
    m_facade->later.SetValue(m_facade->answer(m_facade->askedPositions));
}

TEST_F(SnapPointTest, AFailedSearchFailsTheStep)
{
    m_facade->failure = ReadError("reverse search failed");
    auto snap = ComputeSnapPoint(m_facade, m_pool, m_watcher, Trajectory({}), Drive(4), kConstraints);
    ASSERT_TRUE(ResolvesInTime(snap));
    EXPECT_EQ(MessageOf(snap.GetException()), "reverse search failed");
}

// Mend: a lone fix, with no chain to be matched in, takes its nearest candidate on the trajectory; where it has none
// there, its nearest of all; none without a road. It had no snap point.
TEST_F(SnapPointTest, ALoneFixTakesItsNearestCandidateOnTheTrajectory)
{
    Roads();
    const struct
    {
        const char* name;
        std::set<MapReader::CObjectId> trajectory;
        const MapReader::CRoad* snapped;
    } cases[] = {
        {"on the far road", {m_far->GetId()}, m_far.get()},
        {"on both", {m_near->GetId(), m_far->GetId()}, m_near.get()},
        {"on neither", {}, m_near.get()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ComputeSnapPointResult snap = Snap(Drive(1), Trajectory(c.trajectory));
        ASSERT_TRUE(snap.currentCandidate);
        EXPECT_EQ(snap.currentCandidate->GetRoadData()->GetId(), c.snapped->GetId());
        EXPECT_FALSE(snap.previousCandidate);
        EXPECT_EQ(snap.staleFixes, 0u);
    }
    m_facade->answer = [](const std::vector<Library::DOUBLEPOSITION>& positions)
    { return SnapFacade::Candidates(positions.size()); };
    EXPECT_FALSE(Snap(Drive(1), Trajectory({m_near->GetId()})).currentCandidate);
}

TEST_F(SnapPointTest, WithoutATrajectoryTheStepFails)
{
    auto snap = ComputeSnapPoint(m_facade, m_pool, m_watcher, nullptr, Drive(4), kConstraints);
    EXPECT_EQ(MessageOf(snap.GetException()), "Trajectory does not exist");
}

// Mend: the step holds the facade it matches over, so an owner that lets the facade go while the search runs
// leaves nothing dangling.
TEST_F(SnapPointTest, TheStepKeepsItsFacade)
{
    Roads();
    m_facade->answerLater = true;
    std::weak_ptr<ScriptedSnapFacade> facade = m_facade;
    auto snap = ComputeSnapPoint(m_facade, m_pool, m_watcher, Trajectory({m_near->GetId()}), Drive(4),
                                 Filter::Constraints{4.0, 0.0, 0, 20000});
    auto& promise = m_facade->later;
    const auto lists = m_facade->answer(m_facade->askedPositions);
    Library::CPromise<SnapFacade::Candidates> keep = std::move(promise);
    m_facade.reset();
    EXPECT_FALSE(facade.expired());
    keep.SetValue(lists);
    ASSERT_TRUE(ResolvesInTime(snap));
    EXPECT_TRUE(snap.GetValue().currentCandidate);
}
}  // namespace
