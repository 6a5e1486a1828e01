#pragma once

#include "MapWriter/Bytes.h"
#include "MapWriter/Roads/RoadAttributes.h"
#include "MapWriter/Roads/RoadPoints.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The level-0 road block of a level file: a 20-byte head with the record count at byte 4, then the road and
// ferry records back to back. The attribute values decide a record's layout (see ELevel0LayoutAttribute):
//
//   u32 complex offset, u32 attribute word 0, u32 attribute word 1, u32 from-point offset, u32 to-point offset
//   point count N    u32 ferry / u16 wide count / u8; left out without united rectangles when the to-point
//                    offset is not 0 and the optional-count attribute is set
//   first point      united only: u64, x << 5 | z first in the low word, y << 5 | z last in the high word
//   point nibbles    ceil(M / 2) zero bytes with the point-flags attribute
//   M points         ferry: absolute; else i16 deltas (wide-deltas attribute and a stored count) or i8 deltas
//   address offset   u32, not for a ferry, with the address attribute
//   speed profiles   2 x u32, not for a ferry, with the speed-profile attribute
namespace MapWriter
{
struct Level0RoadLayout
{
    static constexpr uint32_t kMaxNarrowPointCount = 0xFF;  // the u8 count
    static constexpr uint32_t kMaxPointCount = 0xFFFF;      // the u16 wide count, for a road that is no ferry
};

struct Level0Road
{
    uint32_t complexOffset = 0xFFFFFFFF;
    std::map<int, uint32_t> attributes;  // attribute number -> stored value
    uint32_t fromPointOffset = 0;
    uint32_t toPointOffset = 0;
    // Packed in the record with united rectangles; otherwise the graph node at fromPointOffset, which the
    // record's first delta starts from.
    RoadPoint first;
    uint8_t zFirst = 0;
    uint8_t zLast = 0;
    // The M stored points after the first, absolute: M = N + 1 with united rectangles (at least one), else N.
    std::vector<RoadPoint> points;
    uint32_t addressOffset = 0;
    std::array<uint32_t, 2> speedProfiles = {0, 0};  // stored as written: the indexes plus 1
    // Written instead of the true point count (a count that runs past the data).
    std::optional<uint32_t> pointCount;
};

struct Level0Block
{
    bool unitedRectangles = true;
    AttributePositions positions{};
    std::vector<Level0Road> roads;
    // Written instead of the number of records.
    std::optional<uint32_t> count;
};

Bytes EncodeLevel0Record(const Level0Road& road, bool unitedRectangles, const AttributePositions& positions);
Bytes EncodeLevel0Block(const Level0Block& block);
// Where each record of the block starts, counted from the block's first byte.
std::vector<size_t> Level0RecordPositions(const Level0Block& block);

// A node of the level-0 routing graph file, 8 bytes: i32 x, i32 y << 5 | z (z in the low five bits).
Bytes EncodeGraphNode(RoadPoint point, uint8_t z);
}  // namespace MapWriter
