#pragma once

#include "MapWriter/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The routing graph header at the start of the level-0 graph file (".g0"), little-endian, unaligned:
//
//    0  chunk id       4 bytes  "PRGV" (the u32 0x56475250); "HPRG" is a graph of another version
//    4  flags          u32      bit 0: level 1 to 4 element records carry a logistic word
//    8  length L       u32      bytes of the whole header, these 12 included
//   12  enabled        u8       0: the graph is not to be used
//   13  kept words     4 x u32
//   29  level count N  u8
//   30  N level records of 19 bytes:
//         0 max road class u8 | 1 kept u32 | 5 kept u32 | 9 connections start i32 | 13 connections end i32 |
//        17 kept u8 | 18 bit 7: not interconnected, bits 0-6 kept
namespace MapWriter
{
struct GraphHeaderLayout
{
    static constexpr size_t kLevelTableAt = 30;
    static constexpr size_t kLevelRecordSize = 19;
    static constexpr uint8_t kNotInterconnectedBit = 0x80;
};

struct GraphLevelRecord
{
    uint8_t maxRoadClass = 0;
    uint32_t kept1 = 0;
    uint32_t kept2 = 0;
    int32_t connectionsStart = 0;
    int32_t connectionsEnd = 0;
    uint8_t kept3 = 0;
    uint8_t kept4 = 0;  // bits 0-6 of byte 18
    bool interconnected = true;
};

struct GraphHeader
{
    std::string chunkId = "PRGV";  // exactly 4 bytes
    uint32_t flags = 0;
    uint8_t enabled = 1;
    std::array<uint32_t, 4> keptWords{};
    std::vector<GraphLevelRecord> levels;
    // Written instead of the true values, for lying headers.
    std::optional<uint32_t> headerLength;
    std::optional<uint8_t> levelCount;
};

// L is 30 + 19 x N unless given. Throws std::invalid_argument for a chunk id that is not 4 bytes or more than 255
// levels.
Bytes EncodeGraphHeader(const GraphHeader& header);
}  // namespace MapWriter
