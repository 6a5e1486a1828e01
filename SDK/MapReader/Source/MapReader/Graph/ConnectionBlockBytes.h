#pragma once

#include "Library/Source/Geo/LongPositionXYZ.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// The border junctions of one graph level, a block of the level-0 graph file between the start and end offsets of
// the level record, little-endian:
//
//   0         record count N  u32
//   4 + 12i   x               i32  longitude in 1e-5 degree
//   8 + 12i   packed          u32  bits 5-31 latitude (signed), bits 0-4 z
//  12 + 12i   junction offset i32  of the junction's record in this map's graph file of the level
namespace ConnectionBlockBytes
{
constexpr size_t kRecordSize = 12;

// Calls visit(position, junction offset) for each record in file order until it answers false, and only for
// records wholly inside the size bytes, whatever count the block claims. Returns the claimed count.
uint32_t Walk(const uint8_t* data, size_t size,
              const std::function<bool(const Library::LONGPOSITION_XYZ&, int32_t)>& visit);
}  // namespace ConnectionBlockBytes
