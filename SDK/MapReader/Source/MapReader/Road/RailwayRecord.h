#pragma once

#include "MapReader/Source/MapReader/Map/ElementType.h"
#include "MapReader/Source/MapReader/Road/RoadRecord.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MapReader::RoadReader
{
// The railways of a level-0 railway block that starts at blockStart in the level file. Little-endian:
//
//   head     20 bytes: u32 record count C at byte 4, u32 level-file position P of the first record at byte 16
//   record   (from block position p = P - blockStart, back to back, 24 + 4 N bytes)
//            i32 left, top, right, bottom of the railway's rectangle, kept as stored
//            u16 N, then i32 x, i32 y of the first point and N - 1 pairs of i16 deltas
//            u8 z-level of the first point, u8 z-level of the last point
//
// A railway's offset is its block position p. All or nothing: a head or record past the bytes throws
// Library::IStream out_of_range (checked before any points are allocated); a record of no points does not
// match its own length, so it fails the block with Library::CFile::read_error.
std::vector<RoadRecord> ReadRailwayBlock(const unsigned char* data, size_t length, int32_t blockStart,
                                         TElementType::EType elementType);
}  // namespace MapReader::RoadReader
