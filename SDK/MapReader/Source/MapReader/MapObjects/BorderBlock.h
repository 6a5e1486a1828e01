#pragma once

#include "MapReader/Source/MapReader/MapObjects/Border.h"

#include <cstdint>
#include <vector>

namespace MapReader::BorderBlock
{
// The borders of a border block of the world map's area files, in stored order. Little-endian, packed:
//
//   block   0 u32 signature 0x424F4E44 ("DNOB" in the file)   4 u32 record count N
//           8 u32 file position of the block (not compared)   12 u32 file position just past it: offset + size
//          16 N records back to back
//   record  0 u8 type   1 u32 vertex count V (at least 1)   5 i32 x, i32 y of the first vertex
//          13 V - 1 steps of i16 dx, i16 dy, added with 32-bit wrap-around
//
// Throws std::runtime_error "Invalid border signature from offset {offset}" or "Invalid border tile data range
// from offset {offset}", both logged at Error, and Library::CFile::read_error for a record without vertices or
// records that run past the block.
std::vector<IBorder::Ptr> Parse(const std::vector<uint8_t>& block, int32_t offset);
}  // namespace MapReader::BorderBlock
