/*
 * Walks the matched nodes pair by pair, collecting road ids, and asks the facade for a path only
 * where two successive roads share no end point.
 */
#include "Position/Source/Position/MapMatching/MissingRoads/FindMissingRoads.h"

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <algorithm>

namespace Position::MapMatching
{
namespace Helper
{
bool AreNeighbours(const RoadCandidate& a, const RoadCandidate& b)
{
    const auto& first = *a->GetRoadData()->GetGeometry();
    const auto& second = *b->GetRoadData()->GetGeometry();
    // Calling front() or back() on an empty geometry is undefined.
    if (first.empty() || second.empty())
        return false;
    const auto touches = [&second](const Library::LONGPOSITION& end)
    { return end == second.front() || end == second.back(); };
    return touches(first.front()) || touches(first.back());
}
}  // namespace Helper

RoadGroups FindMissingRoads(IDataFacade<RoadCandidate, MapReader::CObjectId>& facade,
                            const std::vector<RoadCandidate>& nodes)
{
    std::vector<RoadCandidate> path(nodes);
    // Compares pointers, so only one candidate object repeated in succession collapses; distinct
    // candidates on one road both stay.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    RoadGroups groups;
    if (path.empty())
        return groups;
    std::vector<MapReader::CObjectId> current;
    for (size_t i = 0; i + 1 < path.size(); ++i)
    {
        current.push_back(path[i]->GetRoadData()->GetId());
        if (Helper::AreNeighbours(path[i], path[i + 1]))
            continue;
        const auto between = facade.GetNetworkDistance(path[i], path[i + 1]);
        if (IsNoPath(between.distance))
        {
            // Never empty here: road i was pushed above.
            groups.push_back(std::move(current));
            current.clear();
            continue;
        }
        // The facade's path leaves out both end roads; the next turn, or the push after the loop,
        // adds road i + 1.
        current.insert(current.end(), between.path.begin(), between.path.end());
    }
    // The loop stops one node short; a single node yields one group of one id.
    current.push_back(path.back()->GetRoadData()->GetId());
    groups.push_back(std::move(current));
    return groups;
}
}  // namespace Position::MapMatching
