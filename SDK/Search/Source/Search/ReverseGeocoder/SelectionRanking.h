#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/MapObjects/Address.h"
#include "Root/Source/String/CString.h"

#include <set>
#include <vector>

namespace MapReader
{
class CObjectId;
}  // namespace MapReader

// How roads found at a position are ranked and chosen, and where on a road a position lies. Pure functions.
namespace Search
{
// Nearer first; at equal distance two-way roads, then one-way roads away from their marked end, then roads
// without direction, then one-way roads at their marked end; then the smaller road id.
struct SelectionComparator
{
    bool operator()(const IReverseSearchResult::Handle& a, const IReverseSearchResult::Handle& b) const;
};

using RankedSelections = std::set<IReverseSearchResult::Handle, SelectionComparator>;

// The best-ranked result, or the last result of the road objectId (an empty id prefers none) that is less than
// 30 m farther than the best one; an empty handle for an empty set.
IReverseSearchResult::Handle TopMostSelection(const RankedSelections& ranked, const MapReader::CObjectId& objectId);

// Metres from the start of the polyline to the position's nearest point on it, and the polyline's length. Fewer
// than two points leave the distance at the largest double and the length 0.
void DistanceFromStartOfRoad(const std::vector<Library::LONGPOSITION>& points, const Library::LONGPOSITION& position,
                             double& distanceFromStart, double& length);

// The house numbers on each side at that distance along a road of that length, from its address ranges; a side
// without a range leaves its text unchanged.
void HouseNumbersAt(const std::vector<MapReader::CAddress>& addresses, double distanceFromStart, double length,
                    Root::CString& left, Root::CString& right);
}  // namespace Search
