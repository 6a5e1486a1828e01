#include "Position/Source/Position/Modifiers/SnapPoint/SnapPoint.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"
#include "Position/Source/Position/MapMatching/Facade/UntilFinal.h"
#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"
#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"
#include "Position/Source/Position/Modifiers/SnapPoint/TrajectoryCandidates.h"
#include "Position/Source/TimeWatcher/FutureTimeout.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Position::MapMatching
{
namespace
{
constexpr Filter::Thresholds kThinning{16.0, 2.0};
constexpr double kRadiusFactor = 3.0;

// One radius per position: from the accuracies, or of unknown accuracy where the trace has none.
std::vector<units::length::meter_t> SearchRadii(const Filter::MatchParameters& trace)
{
    std::vector<units::length::meter_t> radii = trace.accuracies;
    if (radii.size() != trace.coordinates.size())
        radii.assign(trace.coordinates.size(), units::length::meter_t(std::numeric_limits<double>::quiet_NaN()));
    Utils::ExpandRadius(radii, kRadiusFactor);
    return radii;
}

// The snapped candidates of the newest kept fix, and what of the history lies before its chain.
ComputeSnapPointResult SnapPointOf(const SubMatchingList<SnapCandidate>& matchings,
                                   const std::vector<uint64_t>& keptIndices)
{
    ComputeSnapPointResult result;
    if (keptIndices.empty())
        return result;
    const uint32_t newest = static_cast<uint32_t>(keptIndices.size() - 1);
    // A matching that ends before the newest fix would publish an older fix's road point for it.
    if (matchings.empty() || matchings.back().indices.back() != newest)
    {
        result.staleFixes = keptIndices.back();
        return result;
    }
    const auto& last = matchings.back();
    result.currentCandidate = last.nodes.back();
    result.previousCandidate = last.nodes[last.nodes.size() - 2];
    result.confidence = last.confidence;
    result.staleFixes = keptIndices[last.indices.front()];
    return result;
}

// A lone fix (the first of a drive, or of a trace started afresh) has no chain to be matched in: its nearest
// candidate, the first of equals, as the matcher would start a chain from it.
ComputeSnapPointResult LoneFixPoint(const SnapFacade::Candidates& lists)
{
    ComputeSnapPointResult result;
    if (lists.size() != 1 || lists.front().empty())
        return result;
    const auto nearest = std::min_element(lists.front().begin(), lists.front().end(),
                                          [](const auto& a, const auto& b) { return a.distance < b.distance; });
    result.currentCandidate = nearest->node;
    return result;
}

ComputeSnapPointResult SnapPointOver(SnapFacade& facade, const SnapFacade::Candidates& lists,
                                     const Filter::TidiedParameters& tidied)
{
    if (tidied.keptIndices.size() == 1)
        return LoneFixPoint(lists);
    const auto matchings = Match(facade, lists, tidied.kept.coordinates, tidied.kept.timeStamps, tidied.kept.accuracies,
                                 /*splitOnTimeGaps=*/true);
    return SnapPointOf(matchings, tidied.keptIndices);
}
}  // namespace

Library::CFuture<ComputeSnapPointResult> ComputeSnapPoint(std::shared_ptr<SnapFacade> facade, Library::IExecutor& pool,
                                                          Library::CTimeWatcher& watcher,
                                                          std::unique_ptr<ITrajectory> trajectory,
                                                          const Filter::MatchParameters& history,
                                                          const Filter::Constraints& constraints)
{
    if (!trajectory)
        return Library::MakeExceptionalFuture<ComputeSnapPointResult>(
            std::make_exception_ptr(std::logic_error("Trajectory does not exist")));
    Filter::TidiedParameters tidied = Filter::Tidy(history, kThinning);
    const std::vector<units::length::meter_t> radii = SearchRadii(tidied.kept);
    Library::CFuture<SnapFacade::Candidates> candidates;
    try
    {
        candidates = facade->GetCandidatesInRange(tidied.kept.coordinates, radii);
    }
    catch (...)
    {
        return Library::MakeExceptionalFuture<ComputeSnapPointResult>(std::current_exception());
    }
    const auto limited = Library::Timeout(candidates, std::chrono::milliseconds(constraints.timeout),
                                          road_snapping_timeout_error{}, watcher);
    return limited.Then(
        [facade = std::move(facade), &pool, trajectory = std::shared_ptr<ITrajectory>(std::move(trajectory)),
         tidied = std::move(tidied)](Library::CFuture<SnapFacade::Candidates> found)
        {
            const SnapFacade::Candidates lists = found.GetValue();
            SnapFacade::Candidates onTrajectory = CandidatesOnTrajectory(lists, *trajectory);
            return UntilFinal(facade, pool,
                              [lists, onTrajectory = std::move(onTrajectory), tidied](SnapFacade& candidatesOf)
                              {
                                  if (onTrajectory.empty() && !lists.empty())
                                      return SnapPointOver(candidatesOf, lists, tidied);
                                  ComputeSnapPointResult preferred = SnapPointOver(candidatesOf, onTrajectory, tidied);
                                  // The trajectory's roads lie near the fixes but do not carry the drive (the other
                                  // carriageway of a one-way pair): every road near them is matched instead.
                                  if (!preferred.currentCandidate && !lists.empty())
                                      return SnapPointOver(candidatesOf, lists, tidied);
                                  return preferred;
                              });
        },
        Library::InlineExecutor());
}
}  // namespace Position::MapMatching
