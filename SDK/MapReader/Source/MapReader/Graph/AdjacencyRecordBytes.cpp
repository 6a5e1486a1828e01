/*
 * Turns the bytes of one adjacency record into a TRecord by moving a cursor over flags, offsets
 * and road entries in file order. A read that the cursor refuses ends the decode with false, and
 * the record may by then be partly filled, so its content counts only after true.
 */
#include "MapReader/Source/MapReader/Graph/AdjacencyRecordBytes.h"

#include "MapReader/Source/MapReader/Map/LittleEndian.h"

#include <utility>

namespace AdjacencyRecordBytes
{
namespace
{
constexpr uint8_t kCountBits = 0x0F;
constexpr uint8_t kOtherMapBit = 0x10;
constexpr uint8_t kCompactOrDownLevelBit = 0x20;
constexpr uint8_t kProhibitedBit = 0x40;
constexpr uint8_t kUpLevelBit = 0x80;
constexpr uint32_t kReversedBit = 0x1;
constexpr uint32_t kCompactEntryBit = 0x2;

bool TakeOffset(GraphBytes::CCursor& cursor, bool present, int32_t& offset)
{
    return !present || cursor.Take(offset);
}
}  // namespace

bool Decode(const uint8_t* data, size_t size, uint8_t level, TRecord& record)
{
    GraphBytes::CCursor cursor(data, size);
    uint8_t flags = 0;
    if (!cursor.Take(flags))
        return false;
    const size_t count = flags & kCountBits;
    // The entries keep their room for the next record decoded into the same one.
    std::vector<TEntry> entries = std::move(record.entries);
    entries.clear();
    // Puts the offsets back to -1, so that an absent one does not keep the previous record's
    // value.
    record = TRecord();
    record.entries = std::move(entries);
    record.continuesInOtherMap = (flags & kOtherMapBit) != 0;
    record.prohibited = (flags & kProhibitedBit) != 0;
    record.upLevelSaved = (flags & kUpLevelBit) != 0;
    record.downLevelSaved = level != 0 && (flags & kCompactOrDownLevelBit) != 0;
    // The calls must stay in file order, as each present offset moves the cursor on to the next.
    if (!TakeOffset(cursor, record.downLevelSaved, record.downLevelOffset) ||
        !TakeOffset(cursor, record.prohibited, record.prohibitedOffset) ||
        !TakeOffset(cursor, record.upLevelSaved, record.upLevelOffset))
        return false;
    if (count == 0)
        return true;

    uint32_t first = 0;
    if (!cursor.Take(first))
        return false;
    const unsigned shift = level == 0 ? 1 : 2;
    const uint32_t firstOffset = first >> shift;
    // On level 1 a first word of 23 has bits 0 and 1 set: reversed, compact, offset 23 >> 2 = 5.
    const bool compact = level == 0 ? (flags & kCompactOrDownLevelBit) != 0 : (first & kCompactEntryBit) != 0;
    record.entries.reserve(count);
    record.entries.push_back({firstOffset, (first & kReversedBit) != 0});
    for (size_t i = 1; i < count; ++i)
    {
        if (compact)
        {
            int16_t difference = 0;
            if (!cursor.Take(difference))
                return false;
            // Subtracted in 64 bits, so that a result below 0 shows instead of wrapping. From a
            // first offset of 100, 41 gives 100 - 20 = 80, reversed; -40 gives 100 + 20 = 120, not
            // reversed.
            const int64_t offset = int64_t{firstOffset} - (difference >> 1);
            if (offset < 0)
                return false;
            record.entries.push_back({static_cast<uint32_t>(offset), (difference & kReversedBit) != 0});
        }
        else
        {
            uint32_t word = 0;
            if (!cursor.Take(word))
                return false;
            record.entries.push_back({word >> shift, (word & kReversedBit) != 0});
        }
    }
    return true;
}
}  // namespace AdjacencyRecordBytes
