#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <memory>
#include <vector>

namespace MapReader
{
class CMMFMap;
class CRoad;
}  // namespace MapReader

namespace MapReader::RoadReader
{
using RoadBatch = std::vector<std::shared_ptr<CRoad>>;
using ExtendedRoads = std::vector<IRoadExtended::Ptr>;

// Stores into every road of a batch of one map its decoded side-data record (SetOffsets) and hands the roads back
// in their order. Each distinct record is read once; a road without one (complex offset all ones) gets unset
// entries without a read. The records lie in the level-0 file of a map with united rectangles, else in its ".cof"
// file; a record is read up to 120 bytes, fewer at the end of the file.
//
// Asynchronous: one multi-read, decoded on the reader pool of the map's services. Fails with MapReader::no_map (the
// code) for a map that is not loaded, MapReader::no_file_handle for a missing side-data file and
// Library::CFile::read_error for a failed read or a record at or past the end of the file; no road is handed back then.
// The reads hold the map and the file.
Library::CFuture<ExtendedRoads> ReadRoadOffsets(IMapServices& services, const Library::CIso& iso, RoadBatch&& roads);
// The same for a map the caller holds.
Library::CFuture<ExtendedRoads> ReadRoadOffsets(std::shared_ptr<const CMMFMap> map, RoadBatch&& roads);

namespace Offline
{
// Synchronous, from the ".cof" file, on the calling thread: an empty list for a map that is not loaded; throws
// MapReader::no_file_handle when records are to be read without a ".cof" file, and Library::CFile::read_error
// for a failed or short read or a record past the end of the file.
ExtendedRoads ReadRoadOffsets(IMapServices& services, const Library::CIso& iso, RoadBatch&& roads);
}  // namespace Offline
}  // namespace MapReader::RoadReader
