#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/MultilangRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class CFile;
class IExecutor;
}  // namespace Library

namespace MapReader
{
class CMMFMap;
}  // namespace MapReader

// Name offsets resolved to names. An offset is the offset of a name record, or an index of a name pointer table
// (an array of 4-byte record offsets, one per language):
//   wide, map without united rectangles, any of bits 27-30 set: an index of the preferred language's table below
//     maxIndex, else of the default table;
//   not wide, bit 31 set: an index of the table of record 0 of the multilingual table at tableOffset (a POI's);
//   else a record offset.
// A table offset of -1 means there is no such table: an index that needs it fails with negative_offset. The
// continuations of the table steps run on pool and hold the file, never the map. Every failure travels in the
// future: no_map_info, negative_offset, Library::CFile::read_error (a failed or short read), std::out_of_range (a
// language byte of 141 or more).
namespace MapReader::Name::Detail
{
// The record offsets of the indexes (low 27 bits), in order, from one batch read of 4-byte entries. With useSplit
// an index of splitIndex or more, or any index when firstTable is -1, takes secondTable.
Library::CFuture<std::vector<int32_t>> ResolveDirectNameOffsets(std::shared_ptr<Library::CFile> file,
                                                                int32_t firstTable, int32_t secondTable,
                                                                int32_t splitIndex, const std::vector<int32_t>& indexes,
                                                                bool useSplit);

// The name with the language of its record.
Library::CFuture<IName::Ptr> ReadName(const std::shared_ptr<const CMMFMap>& map, std::shared_ptr<Library::CFile> file,
                                      int32_t tableOffset, int32_t defaultOffset, int32_t maxIndex,
                                      MultiTableOffsetType offsetKind, int32_t nameOffset, bool wide,
                                      Library::IExecutor& pool);

// One name per offset, in order, each with the map's code as its language; a failure of any fails all.
Library::CFuture<NameList> MultiReadNameList(const std::shared_ptr<const CMMFMap>& map,
                                             std::shared_ptr<Library::CFile> file,
                                             const std::vector<int32_t>& nameOffsets, int32_t tableOffset,
                                             int32_t defaultOffset, int32_t maxIndex, MultiTableOffsetType offsetKind,
                                             bool wide, Library::IExecutor& pool);
// MultiReadNameList, each name a pointer of its own that keeps the list.
Library::CFuture<std::vector<IName::Ptr>>
MultiReadName(const std::shared_ptr<const CMMFMap>& map, std::shared_ptr<Library::CFile> file,
              const std::vector<int32_t>& nameOffsets, int32_t tableOffset, int32_t defaultOffset, int32_t maxIndex,
              MultiTableOffsetType offsetKind, bool wide, Library::IExecutor& pool);
// A pointer to each name of the list, each keeping the whole list.
std::vector<IName::Ptr> PointersInto(const NameList& names);
}  // namespace MapReader::Name::Detail
