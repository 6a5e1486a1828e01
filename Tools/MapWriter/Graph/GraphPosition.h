#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>

// A position of the graph files, 8 bytes: x i32 (longitude in 1e-5 degree), then the latitude in bits 5-31 (signed)
// and the z level in bits 0-4.
namespace MapWriter
{
inline void AppendGraphPosition(Bytes& out, int32_t x, int32_t y, uint8_t z)
{
    AppendLittleEndian<int32_t>(out, x);
    AppendLittleEndian<uint32_t>(out, static_cast<uint32_t>(y) << 5 | (z & 0x1Fu));
}
}  // namespace MapWriter
