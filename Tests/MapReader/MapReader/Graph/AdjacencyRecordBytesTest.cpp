/*
 * Checks how AdjacencyRecordBytes::Decode turns the bytes of a junction's road list into a
 * TRecord. Two records spelled out byte by byte pin the layout itself; records encoded by
 * MapWriter then make a round trip, so writer and reader must agree on head, offsets and entries.
 * AdjacencyOf cuts the writer's output down to the part Decode takes, and Entries turns the
 * decoded roads into pairs that can be compared as a whole. Short or impossible input has to make
 * Decode return false.
 */
#include "MapReader/Source/MapReader/Graph/AdjacencyRecordBytes.h"

#include "MapWriter/Graph/JunctionRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using AdjacencyRecordBytes::TEntry;
using AdjacencyRecordBytes::TRecord;

// Keeps the order of the record: entry 0 is the base of the compact entries, so a reordered list
// must fail the comparison.
std::vector<std::pair<uint32_t, bool>> Entries(const TRecord& record)
{
    std::vector<std::pair<uint32_t, bool>> entries;
    for (const TEntry& entry : record.entries)
        entries.emplace_back(entry.offset, entry.reversed);
    return entries;
}

// The adjacency record alone: on level 0 the writer puts the position record before it.
MapWriter::Bytes AdjacencyOf(const MapWriter::JunctionRecord& junction)
{
    MapWriter::Bytes bytes = MapWriter::EncodeJunctionRecord(junction);
    // Decode expects the head byte at byte 0. Upper-level records already start with it.
    if (junction.level == 0)
        bytes.erase(bytes.begin(), bytes.begin() + MapWriter::JunctionRecordLayout::kPositionSize);
    return bytes;
}

TEST(AdjacencyRecordBytesTest, CompactLevelZeroExampleGivesThreeRoads)
{
    // 0x23: three roads, compact; 2 x 1000 + 1; then 2 x (-5) and 2 x 7 + 1.
    const std::vector<uint8_t> bytes = {0x23, 0xD1, 0x07, 0x00, 0x00, 0xF6, 0xFF, 0x0F, 0x00};
    TRecord record;
    ASSERT_TRUE(AdjacencyRecordBytes::Decode(bytes.data(), bytes.size(), 0, record));
    // The difference is subtracted from entry 0: 0xFFF6 is -10, half of it is -5, and 1000 - (-5)
    // = 1005. 0x000F is 15, so 7 with the reversed bit set, and 1000 - 7 = 993.
    EXPECT_EQ(Entries(record), (std::vector<std::pair<uint32_t, bool>>{{1000, true}, {1005, false}, {993, true}}));
    EXPECT_FALSE(record.downLevelSaved);
    EXPECT_EQ(record.downLevelOffset, -1);
}

TEST(AdjacencyRecordBytesTest, UpperLevelReadsTheDownLevelOffsetFirstAndCompactsByEntryZero)
{
    // 0x62: two roads, a down-level and a prohibited offset; entry 0 = 4 x 300 + compact bit; entry 1 = 2 x 4 + 1.
    const std::vector<uint8_t> bytes = {0x62, 0x11, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00,
                                        0x00, 0xB2, 0x04, 0x00, 0x00, 0x09, 0x00};
    TRecord record;
    // The level decides how the head is read: bit 0x20 means compact on level 0 but a saved
    // down-level offset here, so the compact mark sits in bit 1 of entry 0. 0x04B2 is 1202 = 4 x
    // 300 + 2, with the reversed bit 0 clear.
    ASSERT_TRUE(AdjacencyRecordBytes::Decode(bytes.data(), bytes.size(), 2, record));
    EXPECT_TRUE(record.downLevelSaved);
    EXPECT_TRUE(record.prohibited);
    EXPECT_EQ(record.downLevelOffset, 0x11);
    EXPECT_EQ(record.prohibitedOffset, 0x22);
    EXPECT_EQ(record.upLevelOffset, -1);
    EXPECT_EQ(Entries(record), (std::vector<std::pair<uint32_t, bool>>{{300, false}, {296, true}}));
}

TEST(AdjacencyRecordBytesTest, WrittenRecordsOfEveryFormReadBackWhole)
{
    std::vector<MapWriter::JunctionRoad> fifteen;
    for (uint32_t i = 0; i < 15; ++i)
        fifteen.push_back({20000 + 1000 * i - 16000 * (i % 2), i % 3 == 0});
    // First road minus road spans -16384 (70000 - 86384) to 16383 (70000 - 53617). Doubled and
    // with the reversed bit added, that just fits a signed 16-bit entry; one step further would
    // not.
    std::vector<MapWriter::JunctionRoad> fifteenClose;
    for (uint32_t i = 0; i < 15; ++i)
        fifteenClose.push_back({70000 + 16384 * (i % 2) - 16383 * (i % 3 == 2), i % 2 == 1});  // both extremes
    struct Case
    {
        const char* name;
        MapWriter::JunctionRecord junction;
        // Bytes without the position: 1 for the head, 4 per offset present, 4 for the first road,
        // then 4 (full) or 2 (compact) per further road. Three offsets and 15 full roads make 1 +
        // 12 + 60 = 73.
        size_t size;
    };
    const Case cases[] = {
        {"level 0 full, 15 roads, other map, prohibited, up",
         {0, 1, 2, 3, true, false, {}, 77, 88, fifteen, {}},
         1 + 8 + 4 + 14 * 4},
        {"level 0 compact, 15 roads", {0, 1, 2, 3, false, true, {}, {}, {}, fifteenClose, {}}, 1 + 4 + 14 * 2},
        {"level 3 compact, 15 roads, down", {3, 0, 0, 0, false, true, 5, {}, {}, fifteenClose, {}}, 1 + 4 + 4 + 14 * 2},
        {"the longest record: level 4 full, 15 roads, all offsets",
         {4, 0, 0, 0, true, false, 5, 6, 7, fifteen, {}},
         AdjacencyRecordBytes::kLongestRecord},
        {"no roads", {1, 0, 0, 0, false, false, {}, 9, {}, {}, {}}, 5},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const MapWriter::Bytes bytes = AdjacencyOf(test.junction);
        ASSERT_EQ(bytes.size(), test.size);
        TRecord record;
        ASSERT_TRUE(AdjacencyRecordBytes::Decode(bytes.data(), bytes.size(), test.junction.level, record));
        std::vector<std::pair<uint32_t, bool>> expected;
        for (const MapWriter::JunctionRoad& road : test.junction.roads)
            expected.emplace_back(road.offset, road.reversed);
        EXPECT_EQ(Entries(record), expected);
        EXPECT_EQ(record.continuesInOtherMap, test.junction.continuesInOtherMap);
        // An absent offset must come back as -1, since 0 would look like a real offset.
        EXPECT_EQ(record.downLevelOffset, static_cast<int32_t>(test.junction.downLevelOffset.value_or(-1)));
        EXPECT_EQ(record.prohibitedOffset, static_cast<int32_t>(test.junction.prohibitedOffset.value_or(-1)));
        EXPECT_EQ(record.upLevelOffset, static_cast<int32_t>(test.junction.upLevelOffset.value_or(-1)));

        // Any cut leaves a record that does not exist, never one read from bytes behind it.
        for (size_t cut = 0; cut < bytes.size(); ++cut)
            EXPECT_FALSE(AdjacencyRecordBytes::Decode(bytes.data(), cut, test.junction.level, record)) << cut;
    }
}

TEST(AdjacencyRecordBytesTest, CompactEntryBelowOffsetZeroMakesNoJunction)
{
    MapWriter::JunctionRecord junction;
    junction.compact = true;
    junction.roads = {{10, false}, {11, false}};
    MapWriter::Bytes bytes = AdjacencyOf(junction);
    TRecord record;
    // The untouched bytes have to decode first, so that the refusal below can be put down to the
    // changed entry.
    ASSERT_TRUE(AdjacencyRecordBytes::Decode(bytes.data(), bytes.size(), 0, record));
    // Entry 1 becomes 64 = 2 x 32, which would place its road at 10 - 32 = -22. The whole record
    // is refused, although its length is right.
    bytes[5] = 0x40;  // offset 10 - 32
    bytes[6] = 0x00;
    EXPECT_FALSE(AdjacencyRecordBytes::Decode(bytes.data(), bytes.size(), 0, record));
}
}  // namespace
