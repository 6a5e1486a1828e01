#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <optional>
#include <vector>

// A junction record of a graph file. On level 0 the 8-byte position record comes first (x i32, then w i32 with the
// latitude in bits 5-31 and the z level in bits 0-4), the adjacency record behind it; on levels 1 to 4 the
// adjacency record alone:
//
//   byte 0   bits 0-3 road count (0 to 15) | 4 continues in another map | 5 level 0: compact entries,
//            levels 1-4: down-level offset present | 6 prohibited-manoeuvre offset present | 7 up-level offset
//   then, each when present: down-level u32, prohibited u32, up-level u32
//   entry 0  u32: reversed bit 0, offset << 1 on level 0; reversed bit 0, compact bit 1, offset << 2 above
//   entries 1 to n-1, compact: i16 = ((first offset - offset) << 1) | reversed; full: u32 as entry 0
namespace MapWriter
{
struct JunctionRoad
{
    uint32_t offset = 0;  // of the element record: ".l2g" on level 0, the level's graph file above
    bool reversed = false;
};

struct JunctionRecord
{
    uint8_t level = 0;
    int32_t x = 0;  // level 0 only: the position record
    int32_t y = 0;
    uint8_t z = 0;
    bool continuesInOtherMap = false;
    bool compact = false;
    std::optional<uint32_t> downLevelOffset;  // levels 1 to 4
    std::optional<uint32_t> prohibitedOffset;
    std::optional<uint32_t> upLevelOffset;
    std::vector<JunctionRoad> roads;  // at most 15
    // Written instead of the true road count, for lying records.
    std::optional<uint8_t> roadCount;
};

struct JunctionRecordLayout
{
    static constexpr size_t kPositionSize = 8;
    static constexpr size_t kMaxRoads = 15;
};

// Throws std::invalid_argument for more than 15 roads, a down-level offset on level 0, an offset that its entry
// cannot hold, or a compact difference that does not fit 15 bits.
Bytes EncodeJunctionRecord(const JunctionRecord& junction);
}  // namespace MapWriter
