#include "Position/Position/MapMatching/Traces/MonacoMatchingFixture.h"

#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"

#include "Library/Source/Geo/Geometry.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Traces/MonacoTraces.h"
#include "Support/Traces/NewsonKrumm.h"
#include "Support/Traces/SnapReplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>

// The matcher and the snap step on drives over the built Monaco whose true road is known for every fix, beside the
// offline Newson-Krumm reference over the same candidates.
namespace
{
using namespace MorvaTest::Traces;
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
        return TakeInTime(m_facade->GetCandidatesInRange(positions, radii), std::chrono::seconds(60));
    }

    // How far the published point went against the direction of travel since the last one, in metres.
    static double BackwardStep(const Handle& before, const Handle& now, const TraceFix& fix)
    {
        const Library::DOUBLEPOSITION a = before->GetPosition().d();
        const Library::DOUBLEPOSITION b = now->GetPosition().d();
        const double east =
            Library::Geometry::HaversineDistance(a, Library::DOUBLEPOSITION(b.lX, a.lY)) * (b.lX >= a.lX ? 1.0 : -1.0);
        const double north =
            Library::Geometry::HaversineDistance(a, Library::DOUBLEPOSITION(a.lX, b.lY)) * (b.lY >= a.lY ? 1.0 : -1.0);
        const double course = fix.course.Get() * M_PI / 180.0;
        return -(east * std::sin(course) + north * std::cos(course));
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
    int backwardJumps = 0;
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
             Position::MapMatching::Match(*m_facade, candidates, positions, stamps, accuracies, true))
        {
            for (size_t i = 0; i < matching.indices.size(); ++i)
                matched[matching.indices[i]] = matching.nodes[i];
        }
        const std::vector<Handle> referenced =
            NewsonKrummMatch(*m_distances, candidates, positions, stamps, accuracies);
        const std::vector<PublishedSnap> published = ReplaySnapping(trace, m_facade, kSearchLimit);

        Tally traceSnapping;
        Handle lastPublished;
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
                snappingStrict.Count(OnTrueRoad(fix, snapped));
                referenceStrict.Count(OnTrueRoad(fix, referenced[i]));
                if (snapped && lastPublished && BackwardStep(lastPublished, snapped, fix) > 5.0)
                    ++backwardJumps;
            }
            if (snapped)
                lastPublished = snapped;
        }
        std::printf("%-55s snap step %5.1f%% of %d open moving fixes\n", trace.name.c_str(),
                    100.0 * traceSnapping.Share(), traceSnapping.fixes);
    }
    std::printf(
        "open moving fixes: %d; on the route within 20 m: snap step %.1f%%, matcher over the whole trace %.1f%%, "
        "Newson-Krumm reference %.1f%%\n",
        snapping.fixes, 100.0 * snapping.Share(), 100.0 * batch.Share(), 100.0 * reference.Share());
    std::printf("  on the true road itself: snap step %.1f%%, reference %.1f%%\n", 100.0 * snappingStrict.Share(),
                100.0 * referenceStrict.Share());
    for (const auto& [condition, tally] : snappingBy)
        std::printf("  snap step, %s: %.1f%% of %d moving fixes\n", ConditionName(condition), 100.0 * tally.Share(),
                    tally.fixes);
    std::printf("  published points more than 5 m behind the last one: %d\n", backwardJumps);
    // Monaco's short roads, one-way pairs and stacked roads keep even the offline reference below 97% at this noise;
    // the engine must stay close to it: the matcher over the whole trace, and the snap step, which sees only the
    // last 100 m and no fix after the newest.
    EXPECT_GE(batch.Share(), reference.Share() - 0.05);
    EXPECT_GE(snapping.Share(), reference.Share() - 0.08);
}
}  // namespace
