#pragma once

#include "MapWriter/Header/ChunkHeader.h"

#include <cstdint>

// LEVELHEADER, 16 bytes at the level header offset of the map header record, the same in every road-level file:
//
//    0  chunk          CHUNK_HEADER; in the level-2 file "2VEL", feature bit 1: time-dependent road directions
//    8  treePosition   u32  where the level's rectangle tree begins
//   12                 4 bytes, not read
namespace MapWriter
{
struct LevelHeaderLayout
{
    static constexpr size_t kSize = 16;
    static constexpr size_t kTreePositionAt = 8;
    static constexpr uint8_t kTimeDependentDirectionsBit = 0x02;
};

struct LevelHeader
{
    ChunkHeader chunk;
    uint32_t treePosition = 0;
};

Bytes EncodeLevelHeader(const LevelHeader& header);
}  // namespace MapWriter
