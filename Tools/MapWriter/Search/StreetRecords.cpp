/*
 * Serializes street records into one byte block, and lists of record positions into a separate
 * section. Fixed-size records come first and the variable-length tile lists collect in a side
 * buffer that is appended last, so a record can name its list before the list is in place. The
 * positions returned with the records are the input for the offsets list.
 */
#include "MapWriter/Search/StreetRecords.h"

#include <stdexcept>

namespace MapWriter
{
namespace
{
constexpr uint32_t kStreetRecordSize = 12;
constexpr uint32_t kFirstRecord = 8;
constexpr uint32_t kTileListFlag = 0x80000000u;
constexpr uint32_t kWordValueLimit = 0x40000000u;  // bits 30 and 31 are flags
}  // namespace

WrittenStreetRecords EncodeStreetRecords(const std::vector<StreetRecord>& records)
{
    WrittenStreetRecords written;
    AppendLittleEndian(written.content, uint32_t{0});
    AppendLittleEndian(written.content, uint32_t{0});
    Bytes lists;
    // Lists start right behind the records: with two records that is 8 + 2 × 12 = 32. If the first
    // to need a list has 3 tiles, its list takes 1 + 3 × 4 = 13 bytes and the next one starts at
    // 45.
    uint32_t nextList = kFirstRecord + kStreetRecordSize * static_cast<uint32_t>(records.size());
    for (const StreetRecord& record : records)
    {
        if (record.tiles.empty() || record.tiles.size() > kMaxStreetTiles)
            throw std::invalid_argument("a street record names 1 to 255 tiles");
        for (const uint32_t tile : record.tiles)
        {
            if (tile >= kWordValueLimit)
                throw std::invalid_argument("a street's tile offset must be below 2^30");
        }
        // The position is later used as a rectangles word, so it must leave the two flag bits
        // clear.
        if (written.content.size() >= kWordValueLimit)
            throw std::invalid_argument("the street records outgrow the 30 bits of a rectangles word");
        written.recordPositions.push_back(static_cast<uint32_t>(written.content.size()));
        AppendLittleEndian(written.content, record.name);
        // A single tile is stored as the word itself, without a flag, which saves the list.
        if (record.tiles.size() == 1)
        {
            AppendLittleEndian(written.content, record.tiles.front());
        }
        else
        {
            if (nextList >= kWordValueLimit)
                throw std::invalid_argument("the street tile lists outgrow the 30 bits of a rectangle word");
            AppendLittleEndian(written.content, kTileListFlag | nextList);
            lists.push_back(static_cast<uint8_t>(record.tiles.size()));
            for (const uint32_t tile : record.tiles)
                AppendLittleEndian(lists, tile);
            nextList = kFirstRecord + kStreetRecordSize * static_cast<uint32_t>(records.size()) +
                       static_cast<uint32_t>(lists.size());
        }
        AppendLittleEndian(written.content, record.addressBlock);
    }
    AppendBytes(written.content, lists);
    return written;
}

uint32_t AppendStreetOffsets(Bytes& section, const std::vector<uint32_t>& recordPositions)
{
    // Taken before the append, so it points at the count and not past the list.
    const auto position = static_cast<uint32_t>(section.size());
    AppendLittleEndian(section, static_cast<uint32_t>(recordPositions.size()));
    for (const uint32_t record : recordPositions)
        AppendLittleEndian(section, record);
    return kTileListFlag | position;
}
}  // namespace MapWriter
