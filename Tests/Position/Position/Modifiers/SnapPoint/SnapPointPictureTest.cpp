#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"

#include "Position/Position/MapMatching/MeridianPoints.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Source/TimeWatcher/CTimeWatcher.h"
#include "Position/Support/PictureMapFixture.h"

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Traces/RoadSetTrajectory.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <set>
#include <string>
#include <vector>

// The snap step over picture maps, their roads found by the reverse geocoder: which road the newest fix is snapped
// to beside a parallel road, through a U-turn, just before a junction and after a tunnel.
namespace
{
using Position::MapMatching::ComputeSnapPointResult;
using Position::MapMatching::SnapCandidate;
namespace Filter = Position::MapMatching::Filter;
using MeridianPoints::Ms;
using units::length::meter_t;

// The search for candidates is given far more than the engine's 300 ms, so that a loaded machine decides nothing.
const Filter::Constraints kConstraints{4.0, 0.0, 0, 20000};

class SnapPointPictureTest : public PositionTest::PictureMapFixture
{
protected:
    // The drawn fixes 5 m accurate, a second apart but for a minute of silence after fix `silentAfter` (a tunnel).
    Filter::MatchParameters Trace(size_t silentAfter = 0) const
    {
        Filter::MatchParameters trace;
        int stamp = 0;
        for (const Library::DOUBLEPOSITION& fix : Fixes())
        {
            trace.coordinates.push_back(fix);
            trace.accuracies.push_back(meter_t(5.0));
            trace.timeStamps.push_back(Ms(stamp));
            stamp += trace.coordinates.size() == silentAfter ? 60000 : 1000;
        }
        return trace;
    }

    // The trace snapped with the trajectory ahead over the roads of those letters.
    ComputeSnapPointResult Snap(const Filter::MatchParameters& trace, const std::set<std::string>& trajectory = {})
    {
        std::set<MapReader::CObjectId> roads;
        for (const std::string& letters : trajectory)
            roads.insert(RoadId(letters));
        return TakeInTime(ComputeSnapPoint(std::make_shared<Position::MapMatching::FacadeImpl>(FacadeAccess()),
                                           Library::CThreadPoolManager::CommonThreadPool(), m_watcher,
                                           std::make_unique<MorvaTest::Traces::RoadSetTrajectory>(std::move(roads)),
                                           trace, kConstraints));
    }

    // "{road} at {fix}": the candidate's road and the nearest fix, which must lie within 6 m.
    std::string Where(const SnapCandidate& candidate) const
    {
        if (!candidate)
            return "none";
        size_t nearest = 0;
        double metres = 6.0;
        for (size_t fix = 1; fix <= m_drawing.fixes.size(); ++fix)
        {
            const double distance = Library::Geometry::HaversineDistance(candidate->GetPosition(), Fix(fix));
            if (distance < metres)
            {
                nearest = fix;
                metres = distance;
            }
        }
        const std::string road = RoadName(*candidate->GetRoadData());
        return nearest == 0 ? road + " away from the fixes" : road + " at " + std::to_string(nearest);
    }

    Library::CTimeWatcher m_watcher{"CTimeWatcher-SnapPicture"};
};

// Every fix 1 m from Near Road and 3 m from Far Road (rows of 1 m).
const char* const kParallelRoads = R"(
  1 2 3 4
A-----------B

C-----------D
)";

TEST_F(SnapPointPictureTest, BesideAParallelRoadTheTrajectoryIsPreferredWhenEveryFixIsNearIt)
{
    LoadPicture({.picture = kParallelRoads, .names = {{"AB", "Near Road"}, {"CD", "Far Road"}}, .metresPerRow = 1});
    struct Case
    {
        const char* name;
        std::set<std::string> trajectory;
        const char* current;
        const char* previous;
    };
    const Case cases[] = {
        {"every fix has a candidate on the trajectory", {"CD"}, "Far Road at 4", "Far Road at 3"},
        {"no road on the trajectory", {}, "Near Road at 4", "Near Road at 3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const ComputeSnapPointResult snap = Snap(Trace(), c.trajectory);
        EXPECT_EQ(Where(snap.currentCandidate), c.current);
        EXPECT_EQ(Where(snap.previousCandidate), c.previous);
        EXPECT_GT(snap.confidence, 0.9);
        EXPECT_EQ(snap.staleFixes, 0u);
    }
}

// Far Road stops short of fix 3 by more than the 16 m a 5 m fix is searched around: with one fix off the
// trajectory, every candidate counts.
TEST_F(SnapPointPictureTest, BesideAParallelRoadThatOneFixDoesNotSeeTheNearestRoadWins)
{
    LoadPicture({.picture = R"(
  1 2 3 4
A-----------B

C--D     E--F
)",
                 .names = {{"AB", "Near Road"}, {"CD", "Far Road"}, {"EF", "Far Road"}},
                 .metresPerRow = 1});
    const ComputeSnapPointResult snap = Snap(Trace(), {"CD", "EF"});
    EXPECT_EQ(Where(snap.currentCandidate), "Near Road at 4");
    EXPECT_EQ(Where(snap.previousCandidate), "Near Road at 3");
}

// The fixes come back along the road they went out on, a row of 2 m further south.
TEST_F(SnapPointPictureTest, AfterAUTurnTheTraceStaysOnItsRoadInOneChain)
{
    LoadPicture({.picture = R"(
A---------------B
 1 2 3 4 5
  8 7 6
)",
                 .names = {{"AB", "Main Street"}},
                 .metresPerRow = 2});
    const ComputeSnapPointResult snap = Snap(Trace(), {"AB"});
    EXPECT_EQ(Where(snap.currentCandidate), "Main Street at 8");
    EXPECT_EQ(Where(snap.previousCandidate), "Main Street at 7");
    EXPECT_EQ(snap.staleFixes, 0u);
}

// The newest fix is 3 m before the junction, 4 m from the main road and 3 m from the side road.
TEST_F(SnapPointPictureTest, JustBeforeAJunctionTheFixIsSnappedToTheRoadItCameAlong)
{
    LoadPicture({.picture = R"(
A-------------------B-------------------C
  1   2   3   4    5|
                    |
                    D
)",
                 .names = {{"AB", "Main Street"}, {"BC", "Main Street"}, {"BD", "Side Street"}},
                 .metresPerColumn = 3,
                 .metresPerRow = 4});
    for (const std::set<std::string>& trajectory : {std::set<std::string>{"AB", "BC"}, std::set<std::string>{}})
    {
        SCOPED_TRACE(trajectory.empty() ? "no trajectory" : "on the trajectory");
        const ComputeSnapPointResult snap = Snap(Trace(), trajectory);
        EXPECT_EQ(Where(snap.currentCandidate), "Main Street at 5");
        EXPECT_EQ(snap.currentCandidate ? snap.currentCandidate->GetRoadData()->GetId() : MapReader::CObjectId(),
                  RoadId("AB"));
    }
}

// A minute without fixes in a tunnel breaks the trace: only the chain after it counts, and the fixes before it are
// handed back to be dropped.
TEST_F(SnapPointPictureTest, AfterATunnelOnlyTheChainBeyondItCounts)
{
    LoadPicture({.picture = R"(
A-------------------------------B
 1 2 3 4 5           6 7 8
)",
                 .names = {{"AB", "Tunnel Road"}},
                 .metresPerRow = 2});
    const ComputeSnapPointResult after = Snap(Trace(5), {"AB"});
    EXPECT_EQ(Where(after.currentCandidate), "Tunnel Road at 8");
    EXPECT_EQ(Where(after.previousCandidate), "Tunnel Road at 7");
    EXPECT_EQ(after.staleFixes, 5u);

    // Mend: the newest fix alone after the gap makes no chain; the one before the tunnel must not be published for
    // it, and all but the newest fix are handed back.
    Filter::MatchParameters justOut = Trace(5);
    justOut.coordinates.resize(6);
    justOut.accuracies.resize(6);
    justOut.timeStamps.resize(6);
    const ComputeSnapPointResult alone = Snap(justOut, {"AB"});
    EXPECT_FALSE(alone.currentCandidate);
    EXPECT_FALSE(alone.previousCandidate);
    EXPECT_EQ(alone.confidence, DBL_MAX);
    EXPECT_EQ(alone.staleFixes, 5u);
}
}  // namespace
