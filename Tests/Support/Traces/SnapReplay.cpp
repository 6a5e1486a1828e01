/*
 * Feeds the fixes of a trace one by one to the snap step and keeps one result per fix in the
 * trace's order, so result i belongs to fix i. Two things carry over between fixes: the history,
 * which a match reads and then trims, and the last candidate published. Slow fixes repeat that
 * candidate, and NeverBack holds new ones against it by way of MetresBehind.
 */
#include "Support/Traces/SnapReplay.h"

#include "Support/Traces/RoadSetTrajectory.h"

#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"
#include "Position/Source/TimeWatcher/CTimeWatcher.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Geo/Geometry.h"

#include <cmath>
#include <stdexcept>

namespace MorvaTest::Traces
{
// Each haversine runs between points that differ in one coordinate, so it gives an unsigned east
// or north part; the comparison puts the sign back.
double MetresBehind(const Search::IReverseSearchResult& before, const Search::IReverseSearchResult& now,
                    Library::Heading course)
{
    const Library::DOUBLEPOSITION a = before.GetPosition().d();
    const Library::DOUBLEPOSITION b = now.GetPosition().d();
    const double east =
        Library::Geometry::HaversineDistance(a, Library::DOUBLEPOSITION(b.lX, a.lY)) * (b.lX >= a.lX ? 1.0 : -1.0);
    const double north =
        Library::Geometry::HaversineDistance(a, Library::DOUBLEPOSITION(a.lX, b.lY)) * (b.lY >= a.lY ? 1.0 : -1.0);
    const double radians = course.Get() * M_PI / 180.0;
    // The course counts clockwise from north, so its unit vector is (sin, cos) in east and north.
    // With course 90 and `now` 5 m east of `before` this gives -(5 * 1 + 0) = -5: ahead.
    return -(east * std::sin(radians) + north * std::cos(radians));
}

std::vector<PublishedSnap> ReplaySnapping(const GroundTruthTrace& trace,
                                          const std::shared_ptr<Position::MapMatching::FacadeImpl>& facade,
                                          std::chrono::milliseconds timeout,
                                          const std::set<MapReader::CObjectId>& trajectoryRoads, EPublishing publishing)
{
    using namespace Position::MapMatching;
    const Filter::Constraints constraints{4.0, 0.0, 0, timeout.count()};
    Library::CTimeWatcher watcher("CTimeWatcher-RoadSnapping");
    LocationHistory history(units::length::meter_t(100.0));
    std::vector<PublishedSnap> published;
    Search::IReverseSearchResult::Handle last;
    for (const TraceFix& fix : trace.fixes)
    {
        // Fix speeds are metres per second and the constraint is in km/h: 1 m/s is 3.6 and too
        // slow for the 4.0. Such a fix never enters the history.
        if (!Filter::IsRelevantSpeed(constraints, fix.speed * 3.6))
        {
            published.push_back({last});
            continue;
        }
        history.Add(fix.position, fix.accuracy, fix.stamp);
        if (!Filter::SatisfiedLength(constraints, history))
        {
            published.push_back({});
            continue;
        }
        const Filter::MatchParameters parameters{history.GetCoordinates(), history.GetAccuracies(),
                                                 history.GetTimeStamps()};
        const auto started = std::chrono::steady_clock::now();
        auto snap = ComputeSnapPoint(facade, facade->Pool(), watcher,
                                     std::make_unique<RoadSetTrajectory>(trajectoryRoads), parameters, constraints);
        // The wait outlasts the step's own timeout by 30 seconds, so an ordinary timeout arrives
        // as an exception from GetValue and a step that hangs ends the replay.
        if (snap.WaitFor(timeout + std::chrono::seconds(30)) != Library::EFutureStatus::Ready)
            throw std::runtime_error("a snap step never completed");
        PublishedSnap result;
        result.cost = std::chrono::steady_clock::now() - started;
        try
        {
            // When this throws the timeout error, the trimming below is skipped and the history
            // keeps its fixes for the next match.
            const ComputeSnapPointResult point = snap.GetValue();
            history.RemoveOldest(point.staleFixes);
            result.candidate = point.currentCandidate;
            if (publishing == EPublishing::NeverBack && result.candidate && last &&
                MetresBehind(*last, *result.candidate, fix.course) > 0.0)
                result.candidate = last;
        }
        catch (const road_snapping_timeout_error&)
        {
            result.timedOut = true;
        }
        // A step without a candidate leaves `last` alone, so a later slow fix may repeat one from
        // several fixes before.
        if (result.candidate)
            last = result.candidate;
        published.push_back(result);
    }
    return published;
}
}  // namespace MorvaTest::Traces
