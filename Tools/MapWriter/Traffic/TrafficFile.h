#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Objects/Polyline.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The traffic file ".traffic0": TMC locations tied to the roads of a map. Little-endian, packed:
//
//   header   0 "FART" (u32 0x54524146)   4 u8 not read   5 u16 0   7 (11) not read   18 u32 index record count
//   index    from 22, 20 bytes per record, sorted by location id (unsigned):
//            0 u32 packed location id   4 i32 file offset of the next location's record (0: none)
//            8 i32 a second record link   12 i32 file offset of the detail block (0: none)   16 u32 its length
//   detail   0 i32 left, top, right, bottom   16 u16 road count R   18 R x u32 road word   u16 point count P
//            P x (i32 x, i32 y)
//   road word  bits 0-29 level-0 road offset, bit 30 not read, bit 31 orientation
//
// The detail blocks follow the index in location order. Records are written in the order given, so that a test
// can also write an index that is not sorted.
//
//   MapWriter::TrafficFile file;
//   file.locations.push_back({0x1D013039, 0, 0, MapWriter::TrafficDetail{{0, 10, 10, 0}, {roadWord}, {{0, 0}}}});
//   files[MapWriter::EMapFileKind::Traffic] = MapWriter::EncodeTrafficFile(file);
namespace MapWriter
{
constexpr uint32_t kTrafficTag = 0x54524146;
constexpr uint32_t kTrafficHeaderSize = 22;
constexpr uint32_t kTrafficRecordSize = 20;

struct TrafficRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

struct TrafficDetail
{
    TrafficRect bounds;
    std::vector<uint32_t> roadWords;
    std::vector<Point> points;
    // Written instead of the true counts (counts the block does not hold).
    std::optional<uint16_t> roadCount;
    std::optional<uint16_t> pointCount;
};

struct TrafficLocation
{
    uint32_t id = 0;
    int32_t next = 0;  // a record's file offset (TrafficRecordOffset), 0 for none
    int32_t other = 0;
    std::optional<TrafficDetail> detail;
    // Written instead of where the detail block lies and how long it is.
    std::optional<int32_t> detailOffset;
    std::optional<uint32_t> detailLength;
};

struct TrafficFile
{
    std::vector<TrafficLocation> locations;
    uint32_t tag = kTrafficTag;
    uint16_t zeroField = 0;
    // Written instead of the number of locations.
    std::optional<uint32_t> recordCount;
};

// The file offset of the index'th index record.
constexpr uint32_t TrafficRecordOffset(size_t index)
{
    return kTrafficHeaderSize + kTrafficRecordSize * static_cast<uint32_t>(index);
}

// The road word of a level-0 road offset (bits 0-29) and its orientation bit.
uint32_t TrafficRoadWord(uint32_t roadOffset, bool orientation);

Bytes EncodeTrafficDetail(const TrafficDetail& detail);
Bytes EncodeTrafficFile(const TrafficFile& file);
}  // namespace MapWriter
