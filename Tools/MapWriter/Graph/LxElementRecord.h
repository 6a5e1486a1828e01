#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <utility>

// The element record of graph levels 1 to 4, at the element's offset in the level's graph file:
//
//   0      attribute word 0  u32
//   4      logistic value    u32  only when the graph header's flag bit 0 is set; q = 8 with it, else 4
//   q      point offset A    u32
//   q+4    point offset B    u32
//   q+8    position at A     8 bytes (GraphPosition)
//   q+16   position at B
//   q+24   road word         u32  road << 3 | end road absolute << 2 | length width (0: 4, 1: 2, 2: 1 byte)
//   q+28   average speed     u8
//   q+29   length            1, 2 or 4 bytes, metres
//   then   end road          u32 when absolute, else i16 = road - end road
//   then   speed profiles    2 x u32 when given (the attribute word must say so): along, then against
//   then   extra byte        u8 when given (level 4 of a map with logistics)
namespace MapWriter
{
struct LxElementRecord
{
    uint32_t attributeWord = 0;
    std::optional<uint32_t> logistic;
    uint32_t pointA = 0;
    uint32_t pointB = 0;
    int32_t xA = 0;
    int32_t yA = 0;
    int32_t xB = 0;
    int32_t yB = 0;
    uint32_t road = 0;  // below 2^29
    uint32_t endRoad = 0;
    bool endRoadAbsolute = true;
    uint8_t averageSpeed = 0;
    uint32_t length = 0;
    uint8_t lengthWidth = 0;  // 0: 4 bytes, 1: 2 bytes, 2: 1 byte
    std::optional<std::pair<uint32_t, uint32_t>> speedProfiles;
    std::optional<uint8_t> extraByte;
};

// Throws std::invalid_argument for a road past 29 bits, a length its width cannot hold or an end road that a
// 16-bit back delta cannot reach.
Bytes EncodeLxElementRecord(const LxElementRecord& record);
}  // namespace MapWriter
