#include "Position/Position/MapMatching/Traces/MonacoMatchingFixture.h"

#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"

#include "Library/Source/Geo/Geometry.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Traces/MonacoTraces.h"
#include "Support/Traces/NewsonKrumm.h"
#include "Support/Traces/SnapReplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

// The matcher and the snap step on drives over the built Monaco whose true road is known for every fix, beside the
// offline Newson-Krumm reference over the same candidates.
namespace
{
using MorvaTest::Traces::DrivenStretch;
using MorvaTest::Traces::ECondition;
using MorvaTest::Traces::EPublishing;
using MorvaTest::Traces::GroundTruthTrace;
using MorvaTest::Traces::MetresBehind;
using MorvaTest::Traces::MonacoRoadId;
using MorvaTest::Traces::MonacoTraces;
using MorvaTest::Traces::PublishedSnap;
using MorvaTest::Traces::TraceFix;
using Handle = Search::IReverseSearchResult::Handle;

// The sanitizer build is slow; the time limit itself is tested with the scripted facade.
constexpr std::chrono::milliseconds kSearchLimit(3000);

struct Tally
{
    int fixes = 0;
    int agreeing = 0;

    void Count(bool agrees)
    {
        ++fixes;
        agreeing += agrees ? 1 : 0;
    }
    double Share() const { return fixes == 0 ? 1.0 : double(agreeing) / fixes; }
};

// Noise moves a fix along its road as much as across it: near a junction the road before or after it is as right
// as the true one. A matched road agrees when the drive was on it within this many metres of the fix.
constexpr double kAlongTolerance = 20.0;

class MonacoTracesTest : public MonacoMatchingFixture
{
protected:
    bool OnRoute(const GroundTruthTrace& trace, const TraceFix& fix, const Handle& chosen) const
    {
        const auto road = chosen ? m_distances->RoadOf(chosen) : std::nullopt;
        return road && trace.OnRouteNear(fix, *road, kAlongTolerance);
    }
    bool OnTrueRoad(const TraceFix& fix, const Handle& chosen) const
    {
        const auto road = chosen ? m_distances->RoadOf(chosen) : std::nullopt;
        return road && *road == fix.trueRoad;
    }

    Position::MapMatching::SnapFacade::Candidates CandidatesOf(const GroundTruthTrace& trace,
                                                               std::vector<Library::DOUBLEPOSITION>& positions,
                                                               std::vector<Library::Timestamp::Runtime_t>& stamps,
                                                               std::vector<units::length::meter_t>& accuracies)
    {
        for (const TraceFix& fix : trace.fixes)
        {
            positions.push_back(fix.position);
            stamps.push_back(fix.stamp);
            accuracies.push_back(fix.accuracy);
        }
        std::vector<units::length::meter_t> radii = accuracies;
        Position::MapMatching::Utils::ExpandRadius(radii, 3.0);
        return TakeInTime(m_shared->GetCandidatesInRange(positions, radii), std::chrono::seconds(60));
    }

    // What road snapping published over the open moving fixes of a trace: on the route or not, nothing, or a point
    // more than 5 m behind the one published before.
    struct PublishedTally
    {
        Tally onRoute;
        int unpublished = 0;
        int backwardJumps = 0;
    };
    void CountPublished(const GroundTruthTrace& trace, const std::vector<PublishedSnap>& published,
                        PublishedTally& tally) const
    {
        Handle last;
        for (size_t i = 0; i < trace.fixes.size(); ++i)
        {
            const TraceFix& fix = trace.fixes[i];
            const Handle& snapped = published[i].candidate;
            if (fix.Moving() && fix.condition == ECondition::Open)
            {
                tally.onRoute.Count(OnRoute(trace, fix, snapped));
                tally.unpublished += snapped ? 0 : 1;
                if (snapped && last && MetresBehind(*last, *snapped, fix.course) > 5.0)
                    ++tally.backwardJumps;
            }
            if (snapped)
                last = snapped;
        }
    }
    static std::set<MapReader::CObjectId> RoadsOf(const GroundTruthTrace& trace)
    {
        std::set<MapReader::CObjectId> route;
        for (const DrivenStretch& stretch : trace.stretches)
            route.insert(MonacoRoadId(stretch.road));
        return route;
    }
};

TEST_F(MonacoTracesTest, RoadAgreementOfTheMatcherTheSnapStepAndTheReference)
{
    Tally batch;
    Tally snapping;
    Tally reference;
    Tally snappingStrict;
    Tally referenceStrict;
    std::map<ECondition, Tally> snappingBy;
    PublishedTally newest;
    PublishedTally newestFollowing;
    for (const GroundTruthTrace& trace : MonacoTraces())
    {
        SCOPED_TRACE(trace.name);
        ASSERT_GT(trace.fixes.size(), 20u);
        std::vector<Library::DOUBLEPOSITION> positions;
        std::vector<Library::Timestamp::Runtime_t> stamps;
        std::vector<units::length::meter_t> accuracies;
        const auto candidates = CandidatesOf(trace, positions, stamps, accuracies);

        std::vector<Handle> matched(trace.fixes.size());
        for (const auto& matching :
             Position::MapMatching::Match(*m_shared, candidates, positions, stamps, accuracies, true))
        {
            for (size_t i = 0; i < matching.indices.size(); ++i)
                matched[matching.indices[i]] = matching.nodes[i];
        }
        const std::vector<Handle> referenced =
            NewsonKrummMatch(*m_distances, candidates, positions, stamps, accuracies);
        const std::vector<PublishedSnap> published = ReplaySnapping(trace, m_shared, kSearchLimit);
        // Following a route, the trajectory is the route's roads (here the drive's).
        const std::vector<PublishedSnap> following = ReplaySnapping(trace, m_shared, kSearchLimit, RoadsOf(trace));
        CountPublished(trace, published, newest);
        CountPublished(trace, following, newestFollowing);

        Tally traceSnapping;
        Tally traceBatch;
        Tally traceReference;
        for (size_t i = 0; i < trace.fixes.size(); ++i)
        {
            const TraceFix& fix = trace.fixes[i];
            const Handle& snapped = published[i].candidate;
            if (fix.Moving())
                snappingBy[fix.condition].Count(OnRoute(trace, fix, snapped));
            // Whatever is published after a gap lies where the vehicle is, never back before the gap.
            if (fix.condition == ECondition::AfterGap && snapped)
            {
                EXPECT_LT(Library::Geometry::HaversineDistance(snapped->GetPosition().d(), fix.truePosition), 60.0)
                    << "fix " << i;
            }
            if (fix.Moving() && fix.condition == ECondition::Open)
            {
                batch.Count(OnRoute(trace, fix, matched[i]));
                reference.Count(OnRoute(trace, fix, referenced[i]));
                snapping.Count(OnRoute(trace, fix, snapped));
                traceSnapping.Count(OnRoute(trace, fix, snapped));
                traceBatch.Count(OnRoute(trace, fix, matched[i]));
                traceReference.Count(OnRoute(trace, fix, referenced[i]));
                snappingStrict.Count(OnTrueRoad(fix, snapped));
                referenceStrict.Count(OnTrueRoad(fix, referenced[i]));
            }
        }
        std::printf("%-55s %4d open moving fixes: snap step %5.1f%%, matcher %5.1f%%, reference %5.1f%%\n",
                    trace.name.c_str(), traceSnapping.fixes, 100.0 * traceSnapping.Share(), 100.0 * traceBatch.Share(),
                    100.0 * traceReference.Share());
    }
    std::printf(
        "open moving fixes: %d; on the route within 20 m: snap step %.1f%%, matcher over the whole trace %.1f%%, "
        "Newson-Krumm reference %.1f%% (snap step published nothing for %d)\n",
        snapping.fixes, 100.0 * snapping.Share(), 100.0 * batch.Share(), 100.0 * reference.Share(),
        newest.unpublished);
    std::printf("  snap step while the drive is followed as a route: %.1f%% (nothing published for %d fixes)\n",
                100.0 * newestFollowing.onRoute.Share(), newestFollowing.unpublished);
    std::printf("  on the true road itself: snap step %.1f%%, reference %.1f%%\n", 100.0 * snappingStrict.Share(),
                100.0 * referenceStrict.Share());
    for (const auto& [condition, tally] : snappingBy)
        std::printf("  snap step, %s: %.1f%% of %d moving fixes\n", ConditionName(condition), 100.0 * tally.Share(),
                    tally.fixes);
    std::printf("  published points more than 5 m behind the last one: %d, following the route %d\n",
                newest.backwardJumps, newestFollowing.backwardJumps);
    // Without a route, Monaco's short roads, one-way pairs and stacked roads keep even the offline reference below
    // 97% at this noise; the engine must stay close to it: the matcher over the whole trace, and the snap step, which
    // sees only the last 100 m and no fix after the newest.
    // The reference's plain Dijkstra over junctions turns back at them, and takes a fix a little behind the last one
    // on a one-way road for a trip round the block: the matcher over the whole trace beats it, the U-turn trace
    // (turning in the middle of a two-way road) included.
    // Following a route the wrong roads all but vanish.
    EXPECT_GE(newestFollowing.onRoute.Share(), 0.98);
    EXPECT_GE(batch.Share(), 0.94);
    EXPECT_GE(batch.Share(), reference.Share());
    EXPECT_GE(snapping.Share(), reference.Share() - 0.03);
}

// Noise along a two-way road moves the snapped point back and forth with it. Road snapping that never publishes a
// point behind the last one against the course of travel (it republishes the last instead) ends the backward jumps;
// the road it publishes must stay as often right.
TEST_F(MonacoTracesTest, PublishingNeverBackKeepsTheAgreement)
{
    PublishedTally newest;
    PublishedTally neverBack;
    PublishedTally neverBackFollowing;
    for (const GroundTruthTrace& trace : MonacoTraces())
    {
        SCOPED_TRACE(trace.name);
        CountPublished(trace, ReplaySnapping(trace, m_shared, kSearchLimit), newest);
        CountPublished(trace, ReplaySnapping(trace, m_shared, kSearchLimit, {}, EPublishing::NeverBack), neverBack);
        CountPublished(trace, ReplaySnapping(trace, m_shared, kSearchLimit, RoadsOf(trace), EPublishing::NeverBack),
                       neverBackFollowing);
    }
    std::printf("never back: on the route within 20 m %.1f%% (newest candidate %.1f%%), following the route %.1f%%; "
                "points more than 5 m behind the last one: %d (newest candidate %d), following the route %d\n",
                100.0 * neverBack.onRoute.Share(), 100.0 * newest.onRoute.Share(),
                100.0 * neverBackFollowing.onRoute.Share(), neverBack.backwardJumps, newest.backwardJumps,
                neverBackFollowing.backwardJumps);
    EXPECT_GE(neverBack.onRoute.Share(), newest.onRoute.Share() - 0.01);
    EXPECT_GE(neverBackFollowing.onRoute.Share(), 0.98);
}
}  // namespace
