#pragma once

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <memory>
#include <unordered_map>

namespace RouteCompute
{
// The roads one computation has read, by id: its owner passes the same cache to the geometry and junction
// generation of every route part, so that each road is read once. An id may map to null (a road the map lacks).
using RoadCache = std::unordered_map<MapReader::CObjectId, std::shared_ptr<MapReader::IRoadSimple>>;

class MapReaderServiceProvider;

// The cached road, else the one the provider reads, cached also when it is null.
std::shared_ptr<MapReader::IRoadSimple> FindOrLoad(MapReaderServiceProvider& provider, RoadCache& roads,
                                                   const MapReader::CObjectId& roadId);
}  // namespace RouteCompute
