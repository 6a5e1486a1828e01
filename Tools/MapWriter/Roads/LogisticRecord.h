#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// A logistics record of the ".lat" file, little-endian:
//
//   0  u32  flags: bits 0-1 delivery, 2-3 truck, 4-5 toll direction, 6-31 carried along
//   4  u8   N, the number of entries
//   5       N entries: u8 (bit 7 a time-domain offset follows, bits 0-6 type), u16 vehicle mask, u32 value word
//           (bits 30-31 direction, 0-29 value), u32 time-domain offset when bit 7 is set
namespace MapWriter
{
struct LogisticEntry
{
    uint8_t type = 0;  // at most 127
    uint16_t vehicles = 0;
    uint8_t direction = 0;  // at most 3
    uint32_t value = 0;     // at most 30 bits
    std::optional<uint32_t> timeDomain;
};

struct LogisticRecord
{
    uint32_t flags = 0;
    std::vector<LogisticEntry> entries;
    std::optional<uint8_t> count;  // written instead of the number of entries
};

// Throws std::invalid_argument for a field too wide or more than 255 entries.
Bytes EncodeLogisticRecord(const LogisticRecord& record);
}  // namespace MapWriter
