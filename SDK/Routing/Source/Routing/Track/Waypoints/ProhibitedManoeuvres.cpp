#include "Routing/Source/Routing/Track/Waypoints/ProhibitedManoeuvres.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"

#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"

#include <algorithm>

namespace RouteCompute::Utils
{
namespace
{
// The road an entry stands for in a manoeuvre record: its last road above graph level 0.
MapReader::CObjectId RoadOf(const PriorityFrontEntry& entry)
{
    return entry.GetGraphLevel() != 0 ? entry.GetEndRoadId() : entry.GetRoadId();
}
}  // namespace

int ProhibitedManoeuvreOrder(MapReaderServiceProvider& provider, const CGraphElement& element,
                             unsigned int prohibitedOffset, PriorityFrontEntry* entry, bool backward)
{
    const std::shared_ptr<const MapReader::ProhibitedManeuver> record =
        provider.GetProhibitedManeuver(int(prohibitedOffset), entry->GetIso(), element.GetRoadId(), backward);
    if (!record || record->maxSequenceLength < 1)
    {
        return 0;
    }
    const int order = record->maxSequenceLength;
    if (order > 1)
    {
        return FindNthOrderProhibitedManoeuvre(entry, record->roadIds, order) ? order + 1 : 0;
    }
    const MapReader::CObjectId road = RoadOf(*entry);
    return std::find(record->roadIds.begin(), record->roadIds.end(), road) != record->roadIds.end() ? 2 : 0;
}

bool FindNthOrderProhibitedManoeuvre(PriorityFrontEntry* entry, const std::vector<MapReader::CObjectId>& roads, int n)
{
    std::vector<PriorityFrontEntry*> chain;
    GetNElementPredecessors(entry, n, chain);
    size_t position = 0;
    bool skip = false;
    bool matched = false;
    for (const MapReader::CObjectId& id : roads)
    {
        if (id.IsEmpty())
        {
            if (matched)
            {
                return true;
            }
            position = 0;
            skip = false;
        }
        else if (!skip)
        {
            if (position == chain.size())
            {
                skip = true;
                continue;
            }
            matched = RoadOf(*chain[position]) == id;
            if (matched)
            {
                ++position;
            }
            else
            {
                skip = true;
            }
        }
    }
    return matched;
}

void GetNElementPredecessors(PriorityFrontEntry* entry, int n, std::vector<PriorityFrontEntry*>& out)
{
    out.push_back(entry);
    for (PriorityFrontEntry* previous = entry->GetPredecessor(); n >= 2 && previous != nullptr && int(out.size()) < n;
         previous = previous->GetPredecessor())
    {
        out.push_back(previous);
    }
    std::reverse(out.begin(), out.end());
}
}  // namespace RouteCompute::Utils
