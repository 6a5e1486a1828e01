#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/Poi/PoiDetail.h"

#include <cstdint>

namespace MapReader
{
// The detail record of a map POI at detailOffset of the map's POI tree file, little-endian, without gaps:
//
//   0  u8      count of entries, 1 to 255
//   1  5 × count entries:  u8 attribute, then i32: for SubType (20) the value itself, else the name offset of
//                          the text (through the POI's multilingual table, or the POI name file when deprecated)
//
// The map is found through the services. A detail offset of 0 or -1 is no record: the empty detail, at once, without a
// map. The texts are read at once, all before any is awaited. Fails with MapReader::no_map or no_file_handle without
// the map or its file, Library::CFile::read_error when the record does not lie whole inside the file,
// std::invalid_argument "Invalid POI details count" for a count of 0, and with the failure of any name read.
Library::CFuture<CPoiDetail> ReadPoiDetail(const MapServicesPtr& services, const Library::CIso& iso,
                                           int32_t detailOffset, int32_t multilangTableOffset, bool deprecated);

// A name of the older POI format; fails with MapReader::no_map, without a log line, when the map is not loaded.
Library::CFuture<IName::Ptr> ReadDeprecatedPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                                   int32_t nameOffset);
}  // namespace MapReader
