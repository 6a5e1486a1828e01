#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A road's address record in the address file: u16 S, then S bytes of entries. An entry's first byte B holds the
// side (bit 0 set: left), the scheme type (bits 1-2), the text flag (bit 3) and where the range starts along the
// road in tenths (bits 4-7); a numeric entry follows with u16 first and u16 last number, a text entry with u8 L1,
// the first text, u8 L2, the last text.
namespace MapWriter
{
struct AddressRange
{
    bool left = false;
    uint8_t scheme = 0;    // 0..3
    uint8_t position = 0;  // 0..15 as stored
    uint16_t first = 0;
    uint16_t last = 0;
    // Both set: a text entry, numbers not written.
    std::optional<std::string> firstText;
    std::optional<std::string> lastText;
};

struct AddressRecord
{
    std::vector<AddressRange> ranges;
    // Written instead of the true entry length S (0, or a length that cuts an entry).
    std::optional<uint16_t> entryLength;
};

Bytes EncodeAddressRecord(const AddressRecord& record);
}  // namespace MapWriter
