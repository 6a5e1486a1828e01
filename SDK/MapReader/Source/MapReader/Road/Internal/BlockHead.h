#pragma once

#include "MapReader/Source/MapReader/Road/Internal/PointRun.h"

#include <cstddef>
#include <cstdint>

namespace MapReader::RoadReader
{
// The head that level 1 to 3 and railway blocks share: the record count at byte 4 and, at byte 16, the level-file
// position of the first record.
struct BlockHead
{
    uint32_t m_nCount = 0;
    int64_t m_nFirstRecord = 0;  // its position in the level file
};

// Reads the head of headLength bytes and leaves the stream at the first record; throws out_of_range when the
// head or the first record's position lies outside the block.
BlockHead ReadBlockHead(ByteStream& stream, size_t headLength, int32_t blockStart, bool signedPosition);

// Throws Library::CFile::read_error for a record that claims no points.
void RequirePoints(uint32_t count);
}  // namespace MapReader::RoadReader
