#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"

#include <memory>

namespace MapReader
{
class CRoadTile;
}  // namespace MapReader

namespace MapReader::RoadReader
{
// The roads of a road tile in file order, of the map found through the tile's services, as road objects with the tile's
// time zone and name offsets: the tile's block is read with one read and parsed on the map reader's pool; level-0
// roads, and in maps without united rectangles the roads of levels 1 to 3, then get their side-data offsets
// (ReadRoadOffsets). Never throws; fails with MapReader::no_map (the code) for a map that is not loaded, empty_record
// for a rectangle without records of the type, no_data_file without a level file, MapReader::no_file_handle ("deu: no
// level-0 graph file (.g0)") at level 0 of a map without united rectangles and without its graph file,
// std::runtime_error for a type that is no road, ferry or railway, Library::CFile::read_error
// for a failed or short read, Library::IStream out_of_range for a block or record shorter than its format and
// std::logic_error for a graph node that cannot be read. The reads hold the tile, the map and its files.
Library::CFuture<RoadList> ReadRoads(const std::shared_ptr<CRoadTile>& tile);
}  // namespace MapReader::RoadReader
