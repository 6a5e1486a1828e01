#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// The prohibited manoeuvres that pass one junction, a block of the level-0 graph file:
//
//   0  record count N  u8
//   1  N records: u8 road count C in bits 0-4 (bits 5-7 unused), then C u32 level-0 road offsets in driving order
namespace MapWriter
{
struct ProhibitedManeuverBlock
{
    std::vector<std::vector<uint32_t>> records;  // at most 255, each of at most 31 roads
    // Written instead of the true record count, for lying blocks.
    std::optional<uint8_t> recordCount;
    // Set in bits 5-7 of every road count byte, which carry nothing.
    uint8_t unusedCountBits = 0;
};

struct ProhibitedManeuverLayout
{
    static constexpr size_t kMaxRecords = 255;
    static constexpr size_t kMaxRoads = 31;
    static constexpr size_t kLongestRecord = 1 + 4 * kMaxRoads;
};

// Throws std::invalid_argument for more than 255 records or a record of more than 31 roads.
Bytes EncodeProhibitedManeuvers(const ProhibitedManeuverBlock& block);
}  // namespace MapWriter
