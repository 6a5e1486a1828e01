#pragma once

#include "MapWriter/Bytes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The header of one rectangle of a road-level or area file, 9 bytes:
//
//   0  tag            4 bytes  "TCER" (the constant RECT as a little-endian u32)
//   4  count          u8       records in the element table; a reader's table holds at most 128
//   5  tablePosition  i32      where the element table lies in the same file
//
// and its element table, count records of 12 bytes:
//
//   0  id     u8       element id 0..127 (128 and above are ignored)
//   1         3 bytes  reserved
//   4  begin  u32      where the element's data starts in the same file
//   8  end    u32      where it ends, exclusive
namespace MapWriter
{
struct RectangleHeaderLayout
{
    static constexpr size_t kHeaderSize = 9;
    static constexpr size_t kRecordSize = 12;
    static constexpr size_t kMaxRecords = 128;
};

inline const std::string kRectangleTag = "TCER";

struct ElementSlot
{
    uint8_t id = 0;
    uint32_t begin = 0;
    uint32_t end = 0;
    std::array<uint8_t, 3> reserved = {};
};

struct RectangleHeader
{
    std::string tag = kRectangleTag;  // exactly 4 bytes
    // Written instead of the number of slots (a count over the table's room).
    std::optional<uint8_t> count;
    int32_t tablePosition = 0;
    std::vector<ElementSlot> slots;
};

// The 9-byte header; throws std::invalid_argument for a tag that is not 4 bytes or more slots than a count holds.
Bytes EncodeRectangleHeader(const RectangleHeader& header);
// The element table: 12 bytes per slot, in slot order.
Bytes EncodeElementTable(const std::vector<ElementSlot>& slots);
}  // namespace MapWriter
