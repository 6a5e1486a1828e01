#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Objects/Polyline.h"

#include <cstdint>
#include <optional>
#include <vector>

// An exit block (motorway exits of one map rectangle), little-endian, packed:
//
//   block   0 u32 0 (not read)   4 u32 record count   8 u32 0 (not read)
//          12 u32 file position of the first record, which follows the header after gap bytes
//   record  0 i8 flags   1 u32 number text offset   5 u32 name text offset   9 i32 x   13 i32 y
namespace MapWriter
{
struct Exit
{
    Point position;
    int8_t flags = 0;
    uint32_t numberOffset = 0xFFFFFFFF;
    uint32_t nameOffset = 0xFFFFFFFF;
};

struct ExitBlock
{
    std::vector<Exit> exits;
    uint32_t gap = 0;
    // Written instead of the true values.
    std::optional<uint32_t> recordCount;
    std::optional<uint32_t> firstRecordPosition;
};

// The block as it lies at position in its file.
Bytes EncodeExitBlock(const ExitBlock& block, uint32_t position);
}  // namespace MapWriter
