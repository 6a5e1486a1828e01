/*
 * Filters each position's road candidates down to those whose road the trajectory contains, giving
 * up at the first position left without one.
 */
#include "Position/Source/Position/Modifiers/SnapPoint/TrajectoryCandidates.h"

#include "Position/Source/PathBrowse/Trajectory/ITrajectory.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

namespace Position::MapMatching
{
SnapFacade::Candidates CandidatesOnTrajectory(const SnapFacade::Candidates& lists, const ITrajectory& trajectory)
{
    SnapFacade::Candidates filtered;
    filtered.reserve(lists.size());
    for (const auto& list : lists)
    {
        auto& kept = filtered.emplace_back();
        for (const auto& candidate : list)
        {
            // A candidate without a node or without road data counts as off the trajectory, so it
            // is dropped here.
            const auto road = candidate.node ? candidate.node->GetRoadData() : nullptr;
            if (road && trajectory.IsPartOfTrajectory(road->GetId()))
                kept.push_back(candidate);
        }
        if (kept.empty())
            return {};
    }
    return filtered;
}
}  // namespace Position::MapMatching
