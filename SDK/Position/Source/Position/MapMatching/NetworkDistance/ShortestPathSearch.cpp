#include "Position/Source/Position/MapMatching/NetworkDistance/ShortestPathSearch.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory_resource>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Position::MapMatching
{
namespace
{
constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

// A road driven to its far junction, or (target) the step onto the target road up to the candidate.
struct Label
{
    Library::CIso map;
    uint32_t junctionOffset = 0;
    MapReader::CObjectId road;
    double distance = 0.0;
    uint32_t parent = kNoParent;
    bool target = false;
    // A shorter way to the same arrival was found after this one was queued.
    bool superseded = false;
};

// A road entered towards one of its junctions: the state of an edge-based search, so that the turns allowed from
// the road arrived by are the ones that count.
struct Arrival
{
    MapReader::CObjectId road;
    uint32_t junctionOffset = 0;

    bool operator==(const Arrival& other) const { return junctionOffset == other.junctionOffset && road == other.road; }
};

struct ArrivalHash
{
    size_t operator()(const Arrival& arrival) const
    {
        return std::hash<MapReader::CObjectId>()(arrival.road) * 31u + arrival.junctionOffset;
    }
};

using Queued = std::pair<double, uint32_t>;
using Front = std::priority_queue<Queued, std::pmr::vector<Queued>, std::greater<Queued>>;

MapReader::CAdjacentBufferStart JunctionRequest(const Label& label, bool walker)
{
    MapReader::CAdjacentBufferStart start;
    start.m_iso = label.map;
    start.m_nOffset = static_cast<int32_t>(label.junctionOffset);
    start.m_roadId = label.road;
    start.m_vecExcludedRoads = {label.road};
    start.m_bIgnoreProhibited = walker;
    start.m_bExcludeWalkways = !walker;
    start.m_nDirectionFilter = walker ? 0 : 1;
    return start;
}

// The roads between the start road and the target road, in driving order.
std::vector<MapReader::CObjectId> RoadsBefore(const std::pmr::vector<Label>& labels, uint32_t target)
{
    std::vector<MapReader::CObjectId> roads;
    for (uint32_t i = labels[target].parent; i != kNoParent && labels[i].parent != kNoParent; i = labels[i].parent)
        roads.push_back(labels[i].road);
    std::reverse(roads.begin(), roads.end());
    return roads;
}
}  // namespace

PathSearchResult FindShortestPath(const FacadeMapAccess::Adjacency& adjacency, const PathSearchStart& start,
                                  const PathSearchTarget& target, double limit)
{
    PathSearchResult result;
    // A label and an arrival for each road reached: their memory comes from one arena, freed as one.
    std::array<std::byte, 16384> scratch;
    std::pmr::monotonic_buffer_resource arena(scratch.data(), scratch.size());
    std::pmr::vector<Label> labels(&arena);
    labels.push_back({start.map, start.junctionOffset, start.road, 0.0, kNoParent, false});
    // The label of the shortest way found to each arrival.
    std::pmr::unordered_map<Arrival, uint32_t, ArrivalHash> best(&arena);
    Front front{std::greater<Queued>(), std::pmr::vector<Queued>(&arena)};
    front.emplace(0.0, 0u);
    // The nearest junction left unexpanded for want of its roads: an answer beyond it may not be the shortest.
    double nearestUnread = std::numeric_limits<double>::infinity();
    while (!front.empty())
    {
        const auto [distance, index] = front.top();
        front.pop();
        if (distance > limit)
            break;
        if (labels[index].target)
        {
            result.answer = {distance, RoadsBefore(labels, index)};
            result.complete = distance <= nearestUnread;
            if (result.complete)
                result.unread.clear();
            return result;
        }
        if (labels[index].superseded || labels[index].junctionOffset == 0)
            continue;
        // Copied: the labels grow below.
        const Library::CIso map = labels[index].map;
        const uint32_t junctionOffset = labels[index].junctionOffset;
        Library::CFuture<FacadeMapAccess::Junction> read = adjacency(JunctionRequest(labels[index], start.walker));
        if (!read.IsReady())
        {
            nearestUnread = std::min(nearestUnread, distance);
            result.unread.push_back(std::move(read));
            continue;
        }
        for (const std::shared_ptr<MapReader::IGraphElement>& element : read.GetValue())
        {
            if (element->GetId() == target.road)
            {
                const bool fromFirst = junctionOffset == target.firstJunctionOffset;
                if (!fromFirst && junctionOffset != target.lastJunctionOffset)
                    continue;
                const double total = distance + (fromFirst ? target.legFromFirst : target.legFromLast);
                if (total <= limit)
                {
                    labels.push_back({map, junctionOffset, target.road, total, index, true});
                    front.emplace(total, static_cast<uint32_t>(labels.size() - 1));
                }
                continue;
            }
            const double reached = distance + element->GetRoadLength();
            if (reached > limit)
                continue;
            const auto next = static_cast<uint32_t>(labels.size());
            const auto [known, added] = best.try_emplace({element->GetId(), element->GetToPointOffset()}, next);
            if (!added)
            {
                if (labels[known->second].distance <= reached)
                    continue;
                labels[known->second].superseded = true;
                known->second = next;
            }
            labels.push_back(
                {element->GetMapIso(), element->GetToPointOffset(), element->GetId(), reached, index, false});
            front.emplace(reached, next);
        }
    }
    // No path is proven only when every junction within the limit was read.
    result.complete = nearestUnread > limit;
    if (result.complete)
        result.unread.clear();
    return result;
}
}  // namespace Position::MapMatching
