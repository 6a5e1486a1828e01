#pragma once

#include "Position/Source/Position/MapMatching/Facade/IDataFacade.h"
#include "Position/Source/Position/MapMatching/Filter/MatchFilter.h"

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include "Library/Source/Async/CFutureFwd.h"

#include <cfloat>
#include <cstdint>
#include <exception>
#include <memory>

namespace Library
{
class CTimeWatcher;
class IExecutor;
}  // namespace Library

namespace Position
{
class ITrajectory;
}  // namespace Position

// The snap step of road snapping: the recent trace thinned, road candidates searched around it within a time limit,
// those on the trajectory ahead preferred, the whole trace matched, and the snapped candidates of the newest fix and
// of the one before it handed back.
//
//   ComputeSnapPoint(facade, pool, watcher, std::move(trajectory), parameters, constraints)
//       .Then([history](auto f) { const auto snap = f.GetValue(); history->RemoveOldest(snap.staleFixes); ... },
//       Library::InlineExecutor());
namespace Position::MapMatching
{
using SnapCandidate = Search::IReverseSearchResult::Handle;
using SnapFacade = IDataFacade<SnapCandidate, MapReader::CObjectId>;

// The candidate search took longer than the constraints' time-out.
struct road_snapping_timeout_error : std::exception
{
};

struct ComputeSnapPointResult
{
    // The candidate of the newest fix; empty when no matching covers the newest fix.
    SnapCandidate currentCandidate;
    // The candidate of the fix before it; present whenever currentCandidate is, but for a lone fix.
    SnapCandidate previousCandidate;
    // Of the matching that covers the newest fix; DBL_MAX when there is none, and for a lone fix.
    double confidence = DBL_MAX;
    // How many of the oldest fixes of the matched history lie before the chain of the newest fix (all but the newest
    // when none covers it): the owner drops them, so that a break is not matched again with every later fix.
    uint64_t staleFixes = 0;
};

// Never waits: the candidate search is limited to constraints.timeout milliseconds (road_snapping_timeout_error
// then fails the future), and the matching runs on the thread that delivers the candidates, a match again after
// lacking reads on the pool. The facade is shared with that step, so its owner may let it go meanwhile.
Library::CFuture<ComputeSnapPointResult> ComputeSnapPoint(std::shared_ptr<SnapFacade> facade, Library::IExecutor& pool,
                                                          Library::CTimeWatcher& watcher,
                                                          std::unique_ptr<ITrajectory> trajectory,
                                                          const Filter::MatchParameters& history,
                                                          const Filter::Constraints& constraints);
}  // namespace Position::MapMatching
