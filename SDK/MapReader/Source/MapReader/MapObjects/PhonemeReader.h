#pragma once

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/Name.h"
#include "MapReader/Source/MapReader/MultilangRecords.h"

#include <cstdint>
#include <exception>
#include <memory>

namespace Library
{
class CFile;
class IExecutor;
}  // namespace Library

namespace MapReader
{
class CMMFMap;
}  // namespace MapReader

// The phoneme of a name: the name record of the name file, then its phoneme link right behind the text (u8 flag, 0
// for none; s32 offset of the phoneme record in the phoneme file, PhonemeStrings.h).
namespace MapReader::Name
{
// A name of 8-bit text cannot lead to a phoneme through an index of a POI's table.
class not_implemented : public std::exception
{
public:
    const char* what() const noexcept override { return "not_implemented"; }
};

namespace Detail
{
// The phoneme text with the invalid language; empty text for a name without a phoneme. The name offset is resolved
// as ReadName resolves it for a wide read, through the table values given; the reads after the first run on pool.
// Fails with no_map_info without the map's file information, no_file_handle without its phoneme file (a map of
// united rectangles, whose phonemes are not kept, gives empty text after a warning), not_implemented for a
// negative offset read narrow, and with the failure of any read or of the resolution.
Library::CFuture<IName::Ptr> ReadPhonem(const std::shared_ptr<const CMMFMap>& map, std::shared_ptr<Library::CFile> file,
                                        int32_t tableOffset, int32_t defaultOffset, int32_t maxIndex,
                                        int32_t nameOffset, bool wide, Library::IExecutor& pool);
}  // namespace Detail
}  // namespace MapReader::Name
