#pragma once

#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/Map/AttributeMask.h"

#include <cstddef>
#include <cstdint>

// The element record of graph levels 1 to 4, at the element's offset in the level's graph file, little-endian:
//
//   0      attribute word 0  u32  (word 1 is 0), decoded with the map's graph mask
//   4      logistic value    u32  only when the graph header's flag bit 0 is set; q = 8 with it, else 4
//   q      point offset A    u32
//   q+4    point offset B    u32
//   q+8    position at A     x i32, latitude << 5 | z
//   q+16   position at B
//   q+24   road word         u32  bits 3-31 first level-0 road; bits 0-1 length width (0: 4, 1: 2, else 1 byte);
//                                 bit 2: end road absolute (u32), else an i16 back delta from the first road
//   q+28   average speed     u8
//   q+29   length            1, 2 or 4 bytes, metres
//   then   end road          u32 or i16
//   then   speed profiles    2 x u32, only with attribute 14: along the record, then against it
//   then   extra byte        u8, only on level 4 of a map with logistics
namespace LxRecordBytes
{
// The most a record takes: 49 bytes, the logistic value and the extra byte.
constexpr size_t kLongestRecord = 49 + 4 + 1;

struct TLayout
{
    bool logistic = false;   // the record carries a logistic value
    bool extraByte = false;  // the record ends with the extra byte
    bool reversed = false;   // the element runs from B to A
};

// Fills the element of the record in the size bytes; false when the record does not end inside them.
bool Decode(const uint8_t* data, size_t size, const TLayout& layout, const MapReader::CAttributeMask& graphMask,
            MapReader::GraphElementInfo& info);
}  // namespace LxRecordBytes
