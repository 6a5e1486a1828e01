#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// Lane records, as the sign file (or the level-2 file of a map with united rectangles) holds them at the lane
// offsets of roads (all numbers little-endian):
//
//   u8 L                       payload length
//   u8 H                       bit 0: entries carry time periods; bits 1-7: number of lanes N
//   N × lane block             u32 lane word (bit 31 set: no entries), then, without bit 31, entries:
//                              u16 E (bit 0 another entry follows, bits 1-2 direction, bits 3-15 vehicle types)
//                              and, with bit 0 of H, u16 offset of a time-domain text in the names file
//   connection part (optional) u8 C, then per set: u8 K, K × u32 road offsets, u8 M, M pair bytes
//
// The names-file records of time-domain texts are a language byte, a length byte and the 8-bit text.
//
//   MapWriter::LaneRecord record;
//   record.lanes = {{0x1, {{1, 5, std::nullopt}}}};
//   const MapWriter::Bytes bytes = MapWriter::EncodeLaneRecord(record);
namespace MapWriter
{
struct LaneDirectionEntry
{
    uint8_t direction = 0;      // 0..3
    uint16_t vehicleTypes = 0;  // 13 bits
    std::optional<uint16_t> timeDomainOffset;  // written only when the record has time periods
};

struct LaneBlock
{
    uint32_t laneWord = 0;  // bit 31 is set by the writer when there are no entries
    std::vector<LaneDirectionEntry> entries;
};

struct LaneConnectionSet
{
    std::vector<uint32_t> roadOffsets;
    std::vector<uint8_t> lanePairs;  // from << 4 | to
};

struct LaneRecord
{
    bool timePeriods = false;
    std::vector<LaneBlock> lanes;
    // Without: the payload ends after the lane blocks.
    std::optional<std::vector<LaneConnectionSet>> connections;
    // Written instead of the payload length: a record that lies about its size.
    std::optional<uint8_t> lengthOverride;
};

Bytes EncodeLaneRecord(const LaneRecord& record);

struct WrittenRecords
{
    Bytes content;
    std::vector<uint32_t> offsets;  // of each record, in order
};

// The records one after another behind lead.
WrittenRecords EncodeLaneRecords(const Bytes& lead, const std::vector<LaneRecord>& records);
}  // namespace MapWriter
