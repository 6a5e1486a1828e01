#pragma once

#include "MapReader/Source/MapReader/Map/AttributeMask.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/Road/RoadRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MapReader::RoadReader
{
// What the records of a level 1 to 3 block need of their map and tile.
struct Level123Context
{
    bool m_bUnitedRectangles = false;
    CAttributeMask m_mask;
    TElementType::EType m_elementType = TElementType::RoadClass0;
};

// The simplified roads, ferries and railways of a level 1 to 3 block that starts at blockStart in the level file.
// Little-endian:
//
//   head     24 bytes: u32 record count C at byte 4, i32 level-file position P of the first record at byte 16
//   record   (from block position P - blockStart, back to back)
//            u8 lead byte, not used
//            without united rectangles: u32 complex offset
//            with united rectangles: u32 side-data entry 0, u32 side-data entry 6 (loaded, nothing to read)
//            u16 H: N = H & 0x7FFF points, bit 15 set: i8 deltas, clear: i16 deltas
//            i32 x, i32 y of the first point, then N - 1 delta pairs added to the point before
//
// A record's offset is its level-file position. All or nothing: a head or record past the bytes throws
// Library::IStream out_of_range (checked before any points are allocated); a record of no points has no
// length of its own, so it fails the block with Library::CFile::read_error.
std::vector<RoadRecord> ReadLevel123Block(const unsigned char* data, size_t length, int32_t blockStart,
                                          const Level123Context& context);
}  // namespace MapReader::RoadReader
