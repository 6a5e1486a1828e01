#pragma once

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <memory>
#include <vector>

namespace MapReader
{
class RoadIndex;
}  // namespace MapReader

namespace Search
{
// Whether the roads search of the query can be answered from the maps' road indexes: it keeps every road within
// its radius and asks for the roads the indexes hold (road classes and ferries).
bool IndexesAnswer(const ISDKReverseGeocoder::SelectionsQuery& query);

// The ids of the roads of the indexes that the roads search of such a query within radius of the position (box
// being the position grown by the radius) could keep: the roads it would not leave out that meet box and lie within
// radius, the query's number of nearest ones and every other road as near as the last of them. Searched in boxes
// growing around the position up to box, each proven to hold every road nearer than those kept. A road lies in
// the index of its own map alone, so each id comes once.
std::vector<MapReader::CObjectId>
NearestIndexedRoads(const std::vector<std::shared_ptr<const MapReader::RoadIndex>>& indexes,
                    const Library::LONGPOSITION& position, const ISDKReverseGeocoder::SelectionsQuery& query,
                    double radius, const Library::LONGRECT& box);
}  // namespace Search
