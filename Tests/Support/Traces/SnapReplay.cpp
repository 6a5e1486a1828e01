#include "Support/Traces/SnapReplay.h"

#include "Support/Traces/RoadSetTrajectory.h"

#include "Position/Source/Position/MapMatching/Filter/LocationHistory.h"
#include "Position/Source/TimeWatcher/CTimeWatcher.h"

#include "Library/Source/Async/CFuture.h"

#include <stdexcept>

namespace MorvaTest::Traces
{
std::vector<PublishedSnap> ReplaySnapping(const GroundTruthTrace& trace,
                                          const std::shared_ptr<Position::MapMatching::SnapFacade>& facade,
                                          std::chrono::milliseconds timeout)
{
    using namespace Position::MapMatching;
    const Filter::Constraints constraints{4.0, 0.0, 0, timeout.count()};
    Library::CTimeWatcher watcher("CTimeWatcher-RoadSnapping");
    LocationHistory history(units::length::meter_t(100.0));
    std::vector<PublishedSnap> published;
    Search::IReverseSearchResult::Handle last;
    for (const TraceFix& fix : trace.fixes)
    {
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
        auto snap =
            ComputeSnapPoint(facade, watcher, std::make_unique<RoadSetTrajectory>(std::set<MapReader::CObjectId>{}),
                             parameters, constraints);
        if (snap.WaitFor(timeout + std::chrono::seconds(30)) != Library::EFutureStatus::Ready)
            throw std::runtime_error("a snap step never completed");
        PublishedSnap result;
        result.cost = std::chrono::steady_clock::now() - started;
        try
        {
            const ComputeSnapPointResult point = snap.GetValue();
            history.RemoveOldest(point.staleFixes);
            result.candidate = point.currentCandidate;
        }
        catch (const road_snapping_timeout_error&)
        {
            result.timedOut = true;
        }
        if (result.candidate)
            last = result.candidate;
        published.push_back(result);
    }
    return published;
}
}  // namespace MorvaTest::Traces
