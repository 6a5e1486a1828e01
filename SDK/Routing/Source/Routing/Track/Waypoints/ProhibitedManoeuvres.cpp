/*
 * Decides whether a turn, or a longer chain of roads ending in a turn, is banned. The record is
 * looked up by the road being turned onto and lists the roads that must come before it, as runs of
 * ids. ProhibitedManoeuvreOrder collects those earlier roads from the entry's predecessors, while
 * TurnBanned takes a single road; both leave the comparison of runs to PathEndsInManoeuvre, except
 * that a record of order 1 is settled by a plain search.
 */
#include "Routing/Source/Routing/Track/Waypoints/ProhibitedManoeuvres.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"
#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontEntry.h"

#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"

#include <algorithm>
#include <cstddef>

namespace RouteCompute::Utils
{
namespace
{
MapReader::CObjectId RoadOf(const PriorityFrontEntry& entry)
{
    return ManoeuvreRoadOf(entry.Road());
}
}  // namespace

MapReader::CObjectId ManoeuvreRoadOf(CandidateRoad road)
{
    return road.Level() != 0 ? road.EndRoadId() : road.RoadId();
}

int ProhibitedManoeuvreOrder(MapReaderServiceProvider& provider, const CGraphElement& element,
                             unsigned int prohibitedOffset, PriorityFrontEntry* entry, bool backward)
{
    // The entry must not be null: its map and, below, its road are read without a test.
    const std::shared_ptr<const MapReader::ProhibitedManeuver> record =
        provider.GetProhibitedManeuver(int(prohibitedOffset), entry->GetIso(), element.GetRoadId(), backward);
    if (!record || record->maxSequenceLength < 1)
    {
        return 0;
    }
    const int order = record->maxSequenceLength;
    if (order > 1)
    {
        // The value comes from the record's longest sequence, not the one that matched: in a
        // record of order 3, a match on a run of one road still gives 4.
        return FindNthOrderProhibitedManoeuvre(entry, record->roadIds, order) ? order + 1 : 0;
    }
    const MapReader::CObjectId road = RoadOf(*entry);
    return std::find(record->roadIds.begin(), record->roadIds.end(), road) != record->roadIds.end() ? 2 : 0;
}

bool TurnBanned(MapReaderServiceProvider& provider, unsigned int prohibitedOffset, const Library::CIso& iso,
                const MapReader::CObjectId& from, const MapReader::CObjectId& onto)
{
    const std::shared_ptr<const MapReader::ProhibitedManeuver> record =
        provider.GetProhibitedManeuver(int(prohibitedOffset), iso, onto, /*backward=*/false);
    // With a path of one road, only runs of one id can match, so longer sequences never ban the
    // turn here.
    return record && record->maxSequenceLength >= 1 && PathEndsInManoeuvre(record->roadIds, {from});
}

bool FindNthOrderProhibitedManoeuvre(PriorityFrontEntry* entry, const std::vector<MapReader::CObjectId>& roads, int n)
{
    std::vector<PriorityFrontEntry*> chain;
    GetNElementPredecessors(entry, n, chain);
    std::vector<MapReader::CObjectId> path;
    path.reserve(chain.size());
    for (const PriorityFrontEntry* step : chain)
        path.push_back(RoadOf(*step));
    return PathEndsInManoeuvre(roads, path);
}

bool PathEndsInManoeuvre(const std::vector<MapReader::CObjectId>& roads, const std::vector<MapReader::CObjectId>& path)
{
    // Compared from its first road, a sequence shorter than the record's longest met the path's older roads: a
    // manoeuvre of one turn was missed where another over a via road ends on the same road.
    size_t begin = 0;
    // Goes one step past the last id so that a final run without a closing empty id is tested too.
    // For runs A and B, C and a path X, B, C, the first run fails against C and the second matches
    // the last two roads.
    for (size_t i = 0; i <= roads.size(); ++i)
    {
        if (i < roads.size() && roads[i].IsValid() && !roads[i].IsEmpty())
            continue;
        const size_t length = i - begin;
        // Two separators in a row give length 0, which would otherwise match every path; the upper
        // bound keeps the iterator from moving before the path's start.
        if (length > 0 && length <= path.size() &&
            std::equal(roads.begin() + std::ptrdiff_t(begin), roads.begin() + std::ptrdiff_t(i),
                       path.end() - std::ptrdiff_t(length)))
            return true;
        begin = i + 1;
    }
    return false;
}

void GetNElementPredecessors(PriorityFrontEntry* entry, int n, std::vector<PriorityFrontEntry*>& out)
{
    // Expects out to be empty, since its size limits the walk and the reversal covers all of it.
    // For n below 2 the entry alone is returned.
    out.push_back(entry);
    for (PriorityFrontEntry* previous = entry->GetPredecessor(); n >= 2 && previous != nullptr && int(out.size()) < n;
         previous = previous->GetPredecessor())
    {
        out.push_back(previous);
    }
    std::reverse(out.begin(), out.end());
}
}  // namespace RouteCompute::Utils
