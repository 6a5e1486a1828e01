#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The adjacency record of a junction in the graph file of its level, little-endian, unaligned. On level 0 it
// follows the junction's 8-byte position record; on levels 1 to 4 it starts at the junction offset.
//
//   byte 0   bits 0-3 road count n (0 to 15) | 4 continues in another map | 5 level 0: compact entries,
//            levels 1-4: down-level offset present | 6 prohibited-manoeuvre offset present | 7 up-level offset
//   then, each when present: down-level u32, prohibited u32, up-level u32
//   entry 0  u32 w   level 0: reversed = bit 0, offset o0 = w >> 1
//                    levels 1-4: reversed = bit 0, bit 1 = compact entries, o0 = w >> 2
//   entries 1 to n-1, compact: i16 s, reversed = bit 0, offset = o0 - (s >> 1) (arithmetic shift)
//                     full:    u32 as entry 0 (bit 1 unused above level 0)
//
// The longest record: levels 1-4, 15 roads in full form and all three offsets, 1 + 12 + 4 + 14 x 4 = 73 bytes.
namespace AdjacencyRecordBytes
{
constexpr size_t kJunctionPositionSize = 8;
constexpr size_t kMaxRoads = 15;
constexpr size_t kLongestRecord = 1 + 3 * 4 + 4 + (kMaxRoads - 1) * 4;

struct TEntry
{
    uint32_t offset = 0;  // of the element record: in ".l2g" on level 0, in the level's graph file above
    bool reversed = false;
};

struct TRecord
{
    bool continuesInOtherMap = false;
    bool prohibited = false;
    bool upLevelSaved = false;
    bool downLevelSaved = false;  // never on level 0
    int32_t downLevelOffset = -1;
    int32_t prohibitedOffset = -1;
    int32_t upLevelOffset = -1;
    std::vector<TEntry> entries;
};

// False when the size bytes do not hold the whole record, or a compact entry's offset falls below 0: such a
// junction does not exist.
bool Decode(const uint8_t* data, size_t size, uint8_t level, TRecord& record);
}  // namespace AdjacencyRecordBytes
