#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Objects/Polyline.h"

#include <cstdint>
#include <optional>
#include <vector>

// A border block of the world map's area files, little-endian, packed:
//
//   block   0 u32 0x424F4E44 ("DNOB" in the file)   4 u32 record count
//           8 u32 file position of the block   12 u32 file position just past it   16 the records back to back
//   record  0 u8 type   1 u32 vertex count   5 the delta-coded vertices (AppendDeltaPolyline)
namespace MapWriter
{
struct Border
{
    uint8_t type = 0;
    std::vector<Point> vertices;
    // Written instead of the true vertex count.
    std::optional<uint32_t> vertexCount;
};

struct BorderBlock
{
    std::vector<Border> borders;
    // Written instead of the true values.
    std::optional<uint32_t> signature;
    std::optional<uint32_t> recordCount;
    std::optional<uint32_t> rangeEnd;
};

// The block as it lies at position in its file.
Bytes EncodeBorderBlock(const BorderBlock& block, uint32_t position);
}  // namespace MapWriter
