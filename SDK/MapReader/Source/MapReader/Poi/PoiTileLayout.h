#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/PoiTypes.h"

#include <cstdint>
#include <vector>

// The data of a POI tile in the POI tree file, little-endian, offsets from the start of the file:
//
//   tile offset:           u32 records end (end of the last block), u32 multilingual table offset of the tile's
//                          names, u32 (not read), u32 category table offset
//   category table offset: i16 count (from 1), then count entries of u16 category and u32 block offset
//   block offset:          the 26-byte POI records of the category (PoiRecord.h), up to the next entry's block
//                          offset, the last up to the records end
namespace MapReader::PoiTileLayout
{
struct THeader
{
    static constexpr uint32_t kSize = 16;

    uint32_t recordsEnd = 0;
    uint32_t multilangTableOffset = 0;
    uint32_t categoryTableOffset = 0;
};

struct TCategoryEntry
{
    static constexpr uint32_t kSize = 6;

    EPoiType category = EPoiType::Unknown;
    uint32_t blockOffset = 0;
};

struct TBlock
{
    uint32_t offset = 0;
    uint32_t length = 0;
};

// Throws Library::CFile::read_error for fewer than 16 bytes.
THeader ReadHeader(const std::vector<uint8_t>& bytes);
// Throws std::invalid_argument "POI category count bad value" for a count below 1 or a table longer than the file.
uint32_t CheckedCategoryTableSize(const std::vector<uint8_t>& countBytes, uint32_t fileLength);
// Throws std::invalid_argument "RangeLoop: unaligned buffer size" for bytes that are no whole entries.
std::vector<TCategoryEntry> ReadCategoryEntries(const std::vector<uint8_t>& bytes);
// Whether a category passes the filter: all of them for a filter with Unknown, none for an empty one.
bool PassesFilter(EPoiType category, const std::vector<EPoiType>& filter);
// The blocks of the entries that pass the filter, in table order. A block whose length (a signed 32-bit
// difference) is not positive, or longer than the file, is logged and left out; a block that is no whole number
// of records throws std::invalid_argument "RangeLoop: unaligned buffer size".
std::vector<TBlock> WantedBlocks(const std::vector<TCategoryEntry>& entries, uint32_t recordsEnd,
                                 const std::vector<EPoiType>& filter, uint32_t fileLength, const Library::CIso& iso);
}  // namespace MapReader::PoiTileLayout
