/*
 * Checks junction records and prohibited maneuver blocks byte for byte. The compact form is the
 * hard part: the first road is stored whole, and the later ones as 16-bit differences from it.
 */
#include "MapWriter/Graph/JunctionRecord.h"

#include "MapWriter/Graph/ProhibitedManeuvers.h"
#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MorvaTest::I32At;
using MorvaTest::Slice;
using MorvaTest::U32At;

// The first word is 1000 * 2 + 1 = 0x07D1, with the road's flag in the low bit. Road 1005 gives
// (1000 - 1005) * 2 = -10, or 0xFFF6, and road 993 gives 7 * 2 + 1 = 0x000F. The low four bits of
// 0x23 are the road count.
TEST(JunctionRecordWriterTest, CompactLevelZeroRecordIsTheExampleBehindItsPosition)
{
    MapWriter::JunctionRecord junction;
    junction.x = -5;
    junction.y = 4800000;
    junction.z = 3;
    junction.compact = true;
    junction.roads = {{1000, true}, {1005, false}, {993, true}};
    const MapWriter::Bytes bytes = MapWriter::EncodeJunctionRecord(junction);
    EXPECT_EQ(I32At(bytes, 0), -5);
    EXPECT_EQ(I32At(bytes, 4), 4800000 * 32 + 3);
    EXPECT_EQ(Slice(bytes, 8, bytes.size() - 8),
              (MapWriter::Bytes{0x23, 0xD1, 0x07, 0x00, 0x00, 0xF6, 0xFF, 0x0F, 0x00}));
}

// Entry zero here has two low bits, the road's flag and above it the compact bit: 300 * 4 + 2 =
// 0x04B2. The second entry keeps one: (300 - 296) * 2 + 1 = 9. The record starts without a
// position.
TEST(JunctionRecordWriterTest, UpperLevelsCarryTheDownLevelOffsetAndTheCompactBitInEntryZero)
{
    MapWriter::JunctionRecord junction;
    junction.level = 2;
    junction.compact = true;
    junction.downLevelOffset = 0x11;
    junction.prohibitedOffset = 0x22;
    junction.roads = {{300, false}, {296, true}};
    EXPECT_EQ(
        MapWriter::EncodeJunctionRecord(junction),
        (MapWriter::Bytes{0x62, 0x11, 0x00, 0x00, 0x00, 0x22, 0x00, 0x00, 0x00, 0xB2, 0x04, 0x00, 0x00, 0x09, 0x00}));
}

// Each record breaks one rule: 16 roads do not fit the four-bit count, a level 0 junction has no
// level below, and the difference 16385 doubled is 32770, beyond a signed 16-bit value.
TEST(JunctionRecordWriterTest, ImpossibleRecordsAreRefused)
{
    MapWriter::JunctionRecord sixteen;
    sixteen.roads.resize(16, {10, false});
    MapWriter::JunctionRecord downOnLevelZero;
    downOnLevelZero.downLevelOffset = 4;
    MapWriter::JunctionRecord farApart;
    farApart.compact = true;
    farApart.roads = {{20000, false}, {3615, false}};
    for (const MapWriter::JunctionRecord& junction : {sixteen, downOnLevelZero, farApart})
        EXPECT_THROW(MapWriter::EncodeJunctionRecord(junction), std::invalid_argument);
}

TEST(ProhibitedManeuversWriterTest, CountThenRecordsOfCountAndRoads)
{
    MapWriter::ProhibitedManeuverBlock block;
    block.records = {{7, 8}, {}};
    const MapWriter::Bytes bytes = MapWriter::EncodeProhibitedManeuvers(block);
    ASSERT_EQ(bytes.size(), 1u + 9u + 1u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(U32At(bytes, 2), 7u);
    EXPECT_EQ(U32At(bytes, 6), 8u);
    EXPECT_EQ(bytes[10], 0);

    // A list of 32 roads is refused although the number would fit the count byte.
    block.records.assign(1, std::vector<uint32_t>(32, 1));
    EXPECT_THROW(MapWriter::EncodeProhibitedManeuvers(block), std::invalid_argument);
}
}  // namespace
