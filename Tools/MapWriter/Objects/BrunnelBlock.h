#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Objects/Polyline.h"

#include <cstdint>
#include <optional>
#include <vector>

// A brunnel block (bridges and tunnels of one map rectangle), little-endian, packed:
//
//   block   0 u32 0 (not read)   4 u32 record count   8 (12) zeros   20 the records back to back
//   record  0 i32 left, top, right, bottom: bounds of the points
//          16 u16 descriptor: bits 0-13 point count, bit 14 railway crossing, bit 15 a further flag
//          18 the delta-coded points (AppendDeltaPolyline)
namespace MapWriter
{
struct Brunnel
{
    std::vector<Point> points;
    bool railwayCrossing = false;
    bool flag15 = false;
    // Written instead of the true point count (a count the record does not hold).
    std::optional<uint16_t> pointCount;
};

struct BrunnelBlock
{
    std::vector<Brunnel> brunnels;
    // Written instead of the true record count.
    std::optional<uint32_t> recordCount;
};

// Throws std::invalid_argument for a brunnel without points, with more than 16383 or with a step too long.
Bytes EncodeBrunnelBlock(const BrunnelBlock& block);
}  // namespace MapWriter
