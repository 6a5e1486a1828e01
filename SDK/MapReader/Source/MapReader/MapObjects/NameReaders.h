#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MapFileType.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"

#include <cstdint>
#include <vector>

// The names of map objects, by the kind of file that holds them. Each finds the loaded map of iso and its file
// through the services,
// takes the values of the file's multilingual table where the kind has one, and resolves the offsets
// (NameResolution.h) on the "MapReader ThreadPool"; none blocks. A name offset of -1 gives the empty name and an
// empty list an empty list, at once, without a map. A missing map fails with MapReader::no_map, a missing file
// with MapReader::no_file_handle, each after a log line. A list reader gives every name the map's code as its
// language; a single reader gives the language of the record. wide allows UTF-16 records.
//
//   MapReader::Name::ReadGlobalMultilangName(services, Library::CIso("deu"), road.nameOffset, /*wide=*/true)
//       .Then([](auto name) { Show(name.GetValue()->ToString()); }, Library::InlineExecutor());
namespace MapReader::Name
{
// The map's name file, through its multilingual table.
Library::CFuture<IName::Ptr> ReadGlobalMultilangName(const MapServicesPtr& services, const Library::CIso& iso,
                                                     int32_t nameOffset, bool wide);
Library::CFuture<std::vector<IName::Ptr>> MultiReadGlobalMultilangName(const MapServicesPtr& services,
                                                                       const Library::CIso& iso,
                                                                       const std::vector<int32_t>& nameOffsets,
                                                                       bool wide);
// Records stored at their offsets in a file of kind, without a table.
Library::CFuture<IName::Ptr> ReadSimpleName(const MapServicesPtr& services, const Library::CIso& iso, EMapFileType kind,
                                            int32_t nameOffset, bool wide);
Library::CFuture<std::vector<IName::Ptr>> MultiReadSimpleName(const MapServicesPtr& services, const Library::CIso& iso,
                                                              EMapFileType kind,
                                                              const std::vector<int32_t>& nameOffsets, bool wide);
// Names of exits and signposts of a map of united rectangles; ReadSimpleName.
Library::CFuture<IName::Ptr> ReadUnitedRectangleName(const MapServicesPtr& services, const Library::CIso& iso,
                                                     EMapFileType kind, int32_t nameOffset, bool wide);
// POIs of the current format: an index (bit 31) goes through the POI's own multilingual table at poiTableOffset.
Library::CFuture<IName::Ptr> ReadPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                         int32_t poiTableOffset, int32_t nameOffset);
Library::CFuture<std::vector<IName::Ptr>> MultiReadPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                                           int32_t poiTableOffset,
                                                           const std::vector<int32_t>& nameOffsets);
// MultiReadPoiName, the names in the one list they share, for a caller that hands them out together.
Library::CFuture<NameList> MultiReadPoiNameList(const MapServicesPtr& services, const Library::CIso& iso,
                                                int32_t poiTableOffset, const std::vector<int32_t>& nameOffsets);
// POIs of the older format, through the POI name file and its table.
Library::CFuture<IName::Ptr> ReadDeprecatedPoiName(const MapServicesPtr& services, const Library::CIso& iso,
                                                   int32_t nameOffset);
Library::CFuture<std::vector<IName::Ptr>> MultiReadDeprecatedPoiName(const MapServicesPtr& services,
                                                                     const Library::CIso& iso,
                                                                     const std::vector<int32_t>& nameOffsets);
// MultiReadDeprecatedPoiName, the names in the one list they share.
Library::CFuture<NameList> MultiReadDeprecatedPoiNameList(const MapServicesPtr& services, const Library::CIso& iso,
                                                          const std::vector<int32_t>& nameOffsets);
// Phonemes are not read: the empty name.
Library::CFuture<IName::Ptr> ReadPhonem(const Library::CIso& iso, EMapFileType kind, int32_t nameOffset);
}  // namespace MapReader::Name
