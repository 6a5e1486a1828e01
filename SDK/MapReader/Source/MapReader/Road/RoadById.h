#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

#include <memory>

namespace MapReader
{
class CRoad;
}  // namespace MapReader

namespace MapReader::RoadReader
{
// The level-0 road of a road id, of a map found through the services, read whole from the record at the id's offset
// of the map's ".l2g" file (ReadWholeLevel0Record: a long track or ferry as well), without its side data: time zone
// byte 0, no city names, the road class as stored and element type 0. A null road for an id that is no level-0 road
// id. Never throws; fails with MapReader::no_map for a map that is not loaded (the code) or that lacks its ".l2g"
// file or, without united rectangles, its ".g0" graph file (the code and which file, and why when it was refused);
// with invalid_offset for an offset at or past the end of the file; with the errors of ReadWholeLevel0Record for a
// failed read, a record cut short by the file's end and an unreadable end node. The read holds the map.
Library::CFuture<std::shared_ptr<CRoad>> ReadLevel0RoadSimple(const MapServicesPtr& services, const CObjectId& roadId);

// The same road with its side-data offsets (ReadRoadOffsets, synchronous for a map without united rectangles); a
// map unloaded since the road was read fails with MapReader::no_map.
Library::CFuture<IRoadExtended::Ptr> ReadLevel0RoadExtended(const MapServicesPtr& services, const CObjectId& roadId);
}  // namespace MapReader::RoadReader
