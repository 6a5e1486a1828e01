#pragma once

#include "Routing/Source/Routing/Common/SearchContexts/CandidateRoad.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <vector>

class CGraphElement;

namespace RouteCompute
{
class MapReaderServiceProvider;
class PriorityFrontEntry;

// The prohibited-manoeuvre tests that the reach test and the adjacency filter share.
namespace Utils
{
// 0 when no prohibited manoeuvre concerns the turn from entry onto element; 2 when that turn is banned; n + 1 when
// entry's predecessor chain followed by element completes a banned sequence of order n (n >= 2).
int ProhibitedManoeuvreOrder(MapReaderServiceProvider& provider, const CGraphElement& element,
                             unsigned int prohibitedOffset, PriorityFrontEntry* entry, bool backward);
// Whether the one turn from road from onto road onto, at the junction of the map iso whose manoeuvres lie at
// prohibitedOffset, is banned (a no-turn, or a barrier no car passes), as the search reads it from a drive's last road.
bool TurnBanned(MapReaderServiceProvider& provider, unsigned int prohibitedOffset, const Library::CIso& iso,
                const MapReader::CObjectId& from, const MapReader::CObjectId& onto);
// Whether a sequence of roads (runs of ids separated by empty ids) is the end of entry's chain of n, oldest first.
bool FindNthOrderProhibitedManoeuvre(PriorityFrontEntry* entry, const std::vector<MapReader::CObjectId>& roads, int n);
// Whether a drive whose roads are path, oldest first, ends with one of the sequences of roads (runs of ids, each
// closed by an empty id): its last roads are the sequence's, however far the path reaches back before them. A path
// shorter than a sequence does not end with it: what came before its first road is not known.
bool PathEndsInManoeuvre(const std::vector<MapReader::CObjectId>& roads, const std::vector<MapReader::CObjectId>& path);
// The id a road has in the manoeuvre records: its last road above graph level 0.
MapReader::CObjectId ManoeuvreRoadOf(CandidateRoad road);
// entry and up to n - 1 of its predecessors, oldest first.
void GetNElementPredecessors(PriorityFrontEntry* entry, int n, std::vector<PriorityFrontEntry*>& out);
}  // namespace Utils
}  // namespace RouteCompute
