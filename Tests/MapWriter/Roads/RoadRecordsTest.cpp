/*
 * Pins the byte layouts of road, railway, side-data, logistic and address records. Level 0 roads
 * depend on a table that says at which bit each attribute stands, and some attributes also decide
 * which fields a record has. The other encoders need no such table. Points are mostly stored as
 * differences from the point before, and values too big for their bits are refused with an
 * exception.
 */
#include "MapWriter/Roads/AddressRecords.h"
#include "MapWriter/Roads/Level0Roads.h"
#include "MapWriter/Roads/LogisticRecord.h"
#include "MapWriter/Roads/SideData.h"
#include "MapWriter/Roads/SimplifiedRoads.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using MapWriter::Bytes;

// Attribute 13 (ferry) at bit 3, attribute 14 (speed profiles) at bit 4, attribute 26 (16-bit deltas) at bit 40
// (word 1, bit 8), attribute 28 (address offset) at bit 41; the rest absent.
MapWriter::AttributePositions SmallMask()
{
    MapWriter::AttributePositions positions;
    // 255 means that an attribute has no place, so the table starts out with every attribute
    // absent.
    positions.fill(255);
    positions[0] = 0;
    positions[13] = 3;
    positions[14] = 4;
    positions[26] = 40;
    positions[28] = 41;
    return positions;
}

TEST(RoadRecordsTest, AttributesPackAtTheirPositions)
{
    // Value 5 at bit 0 and 1 at bit 4 make 0x15. Position 41 is bit 9 of the second word, hence
    // 0x200.
    const MapWriter::AttributeWords words = MapWriter::PackAttributes(SmallMask(), {{0, 5}, {14, 1}, {28, 1}});
    EXPECT_EQ(words.word0, 0x15u);
    EXPECT_EQ(words.word1, 0x200u);
    // Attribute 20 still has position 255, so there is no bit to write it to.
    EXPECT_THROW(MapWriter::PackAttributes(SmallMask(), {{20, 1}}), std::invalid_argument);
}

TEST(RoadRecordsTest, UnitedLevel0RecordWithTrailer)
{
    MapWriter::Level0Road road;
    road.complexOffset = 0x01020304;
    road.attributes = {{14, 1}, {28, 1}};
    road.fromPointOffset = 0x10;
    road.toPointOffset = 0;
    road.first = {-1, 2};
    road.zFirst = 31;
    road.zLast = 3;
    // The differences start from the first point (-1, 2): (0, 1) gives 1, -1, and (-2, 3) gives
    // -2, 2.
    road.points = {{0, 1}, {-2, 3}};
    road.addressOffset = 0xA0;
    road.speedProfiles = {1, 2};
    const Bytes expected = {
        0x04, 0x03, 0x02, 0x01, 0x10, 0, 0, 0, 0x00, 0x02, 0, 0,  // complex offset, attribute words
        0x10, 0,    0,    0,    0,    0, 0, 0,                    // from-point, to-point offsets
        1,                                                        // N = M - 1
        0xFF, 0xFF, 0xFF, 0xFF, 0x43, 0, 0, 0,                    // x << 5 | 31, y << 5 | 3
        1,    0xFF, 0xFE, 2,                                      // 8-bit deltas
        0xA0, 0,    0,    0,    1,    0, 0, 0, 2, 0, 0, 0,        // address offset, speed profiles
    };
    EXPECT_EQ(MapWriter::EncodeLevel0Record(road, true, SmallMask()), expected);
}

TEST(RoadRecordsTest, FerryHasAWideCountAndAbsolutePoints)
{
    MapWriter::Level0Road ferry;
    ferry.attributes = {{13, 1}, {28, 1}};
    // The count is the number of points itself, not one less, and 0x100 stands unshifted, as no
    // z-level shares its word.
    ferry.points = {{0x100, -1}};
    const Bytes expected = {
        0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0, 0, 0, 0x00, 0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        1,    0,    0,    0,                                     // u32 count
        0,    1,    0,    0,    0xFF, 0xFF, 0xFF, 0xFF,          // absolute point, no address offset
    };
    EXPECT_EQ(MapWriter::EncodeLevel0Record(ferry, false, SmallMask()), expected);
}

TEST(RoadRecordsTest, GraphNodeHoldsZInItsLowBits)
{
    // X stands unshifted as 1, unlike in a level 0 record, where the first point's x shares its
    // word with a z-level.
    EXPECT_EQ(MapWriter::EncodeGraphNode({1, -1}, 31), (Bytes{1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(RoadRecordsTest, Level123BlockHeadAndRecord)
{
    MapWriter::Level123Block block;
    // Record positions count from the file's start, so the first record, 24 bytes into the block,
    // is announced as 0x118.
    block.head.blockStart = 0x100;
    block.unitedRectangles = false;
    MapWriter::Level123Road road;
    road.complexOffset = 9;
    // The low part of H counts all three points. Only the first is stored in full; the others are
    // the differences 2, -1 and -1, 1.
    road.points = {{1, 2}, {3, 1}, {2, 2}};
    block.roads = {road};
    const Bytes expected = {
        0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x18, 1, 0, 0, 0, 0, 0, 0,  // count, first record at 0x118
        0, 9, 0, 0, 0, 0x03, 0x80,                                                 // lead, complex offset, H
        1, 0, 0, 0, 2, 0, 0, 0, 2, 0xFF, 0xFF, 1,                                  // first point, 8-bit deltas
    };
    EXPECT_EQ(MapWriter::EncodeLevel123Block(block), expected);
}

TEST(RoadRecordsTest, RailwayRecordIs24Plus4NBytes)
{
    MapWriter::RailwayBlock block;
    block.head.blockStart = 0;
    MapWriter::Railway railway;
    railway.left = 1;
    railway.top = 2;
    railway.right = 3;
    railway.bottom = 4;
    railway.points = {{5, 6}, {4, 8}};
    railway.zFirst = 7;
    railway.zLast = 9;
    block.railways = {railway};
    const Bytes expected = {
        0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0,  // count, first record at 20
        1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 2, 0,          // rectangle, N
        5, 0, 0, 0, 6, 0, 0, 0, 0xFF, 0xFF, 2, 0, 7, 9,                // first point, 16-bit delta, z-levels
    };
    EXPECT_EQ(MapWriter::EncodeRailwayBlock(block), expected);
    // The fixed part is 16 bytes of rectangle, 2 of count, 8 of first point and 2 of z-levels.
    // With 4 bytes for each further point that is 28 + 4 × (N - 1), or 24 + 4 × N.
    EXPECT_EQ(expected.size() - 20, 24u + 4 * 2);
}

TEST(RoadRecordsTest, SideDataWordsCarryTheirTagInTheTopBits)
{
    // The tag fills the top four bits, so {3, 50} becomes 0x30000032. A zero word ends the record.
    EXPECT_EQ(MapWriter::EncodeSideDataRecord({{0, 100}, {3, 50}, {11, 1000}}),
              (Bytes{100, 0, 0, 0, 50, 0, 0, 0x30, 0xE8, 0x03, 0, 0xB0, 0, 0, 0, 0}));
    // Tag 16 needs a fifth bit.
    EXPECT_THROW(MapWriter::EncodeSideDataRecord({{16, 1}}), std::invalid_argument);
}

TEST(RoadRecordsTest, TimeWordsPackTheirCodesAboveTheNameOffset)
{
    // Speed code 10 (50 km/h) for the condition at 5; closed (code 3) during the domain at 12.
    EXPECT_EQ(MapWriter::EncodeSideDataRecord(
                  {MapWriter::ConditionalSpeedWord(5, 10), MapWriter::DirectionInTimeWord(12, 3)}, false),
              (Bytes{0x05, 0, 0x80, 0x72, 0x0C, 0, 0, 0x8C}));
    // The limits follow from the bits: the speed word has 22 for the offset and 5 for the code,
    // the direction word 26 and 2.
    EXPECT_THROW(MapWriter::ConditionalSpeedWord(0x400000, 0), std::invalid_argument);
    EXPECT_THROW(MapWriter::ConditionalSpeedWord(0, 32), std::invalid_argument);
    EXPECT_THROW(MapWriter::DirectionInTimeWord(0x4000000, 0), std::invalid_argument);
    EXPECT_THROW(MapWriter::DirectionInTimeWord(0, 4), std::invalid_argument);
}

TEST(RoadRecordsTest, LogisticRecordsCarryTheirEntriesWithOptionalTimeDomains)
{
    MapWriter::LogisticRecord record;
    record.flags = 0x31;
    // The third member goes into the top two bits of the value word: 2 << 30 gives the 0x80 behind
    // 250. The optional last member adds a word of its own.
    record.entries = {{14, 0x400, 2, 250, {}}, {21, 1, 0, 7, 9}};
    EXPECT_EQ(MapWriter::EncodeLogisticRecord(record),
              (Bytes{0x31, 0, 0, 0, 2,                                // flags, N
                     14, 0x00, 0x04, 250, 0, 0, 0x80,                 // width, trucks, against the element
                     21 | 0x80, 1, 0, 7, 0, 0, 0, 9, 0, 0, 0}));      // time-dependent direction, its domain
    // Bit 7 of the type byte says that a time domain follows, so types end at 127.
    record.entries = {{128, 0, 0, 0, {}}};
    EXPECT_THROW(MapWriter::EncodeLogisticRecord(record), std::invalid_argument);
}

TEST(RoadRecordsTest, AddressEntriesOfBothKinds)
{
    MapWriter::AddressRange numbers;
    numbers.left = true;
    numbers.scheme = 2;
    numbers.position = 2;
    numbers.first = 12;
    numbers.last = 32;
    MapWriter::AddressRange texts;
    texts.position = 15;
    texts.firstText = "1a";
    texts.lastText = "17b";
    // The leading 13 counts the entries' bytes, 5 for the numbers and 8 for the texts. 0x25 is
    // left (1), scheme 2 << 1 and position 2 << 4; 0xF8 is position 15 << 4 with bit 3 set for
    // texts, which carry their length in front.
    EXPECT_EQ(MapWriter::EncodeAddressRecord({{numbers, texts}, {}}),
              (Bytes{13, 0, 0x25, 0x0C, 0x00, 0x20, 0x00, 0xF8, 2, '1', 'a', 3, '1', '7', 'b'}));
}

TEST(RoadRecordsTest, DeltaTooWideForItsStoreIsRefused)
{
    MapWriter::Level123Block block;
    MapWriter::Level123Road road;
    // A signed byte ends at 127, so a step of 128 is the smallest positive one that no longer
    // fits.
    road.points = {{0, 0}, {128, 0}};
    block.roads = {road};
    EXPECT_THROW(MapWriter::EncodeLevel123Block(block), std::invalid_argument);
}
}  // namespace
