#pragma once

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
// Whether a sequence of roads (runs of ids separated by empty ids) starts with the roads of entry's chain of n,
// oldest first, as far as the chain reaches.
bool FindNthOrderProhibitedManoeuvre(PriorityFrontEntry* entry, const std::vector<MapReader::CObjectId>& roads, int n);
// entry and up to n - 1 of its predecessors, oldest first.
void GetNElementPredecessors(PriorityFrontEntry* entry, int n, std::vector<PriorityFrontEntry*>& out);
}  // namespace Utils
}  // namespace RouteCompute
