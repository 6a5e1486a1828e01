#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// The border junctions of one graph level, a block of the level-0 graph file that the level record points at
// (start and end offsets, end exclusive):
//
//   0         record count N  u32
//   4 + 12i   x               i32  longitude in 1e-5 degree
//   8 + 12i   packed          u32  latitude << 5 | z (0 to 31)
//  12 + 12i   junction offset i32  of the junction's record in this map's graph file of the level
namespace MapWriter
{
struct ConnectionRecord
{
    int32_t x = 0;
    int32_t y = 0;  // 27 bits, signed
    uint8_t z = 0;
    int32_t junctionOffset = 0;
};

struct ConnectionBlock
{
    std::vector<ConnectionRecord> records;
    // Written instead of the true count, for lying blocks.
    std::optional<uint32_t> recordCount;
};

Bytes EncodeConnectionBlock(const ConnectionBlock& block);
}  // namespace MapWriter
