/*
 * Checks the index that leads from countries over groups and blocks down to rectangle records. How
 * deep the tree goes depends on the tier setting: level 0 uses every step, level 1 puts its
 * entries under the groups, and levels 2 and 3 put them right under the country. The tests find
 * each list through its dotted path of indices, such as "0.0" for the first group of the first
 * country, and read the fields from there. The last test places an index inside a level file.
 */
#include "MapWriter/Rectangles/LevelIndex.h"

#include "MapWriter/Rectangles/RectangleFiles.h"
#include "Support/WriterFixtures/ByteReading.h"

#include <gtest/gtest.h>

namespace
{
using MapWriter::Bytes;
using MorvaTest::I32At;
using MorvaTest::U32At;

// Four different values, one of them negative, make a swapped field or a lost sign show up.
const MapWriter::Bounds kBounds{-10, 40, 30, 20};

// Expects the four bounds as consecutive signed 32-bit words from the given byte on.
void ExpectBounds(const Bytes& bytes, size_t at)
{
    EXPECT_EQ(I32At(bytes, at), -10);
    EXPECT_EQ(I32At(bytes, at + 4), 40);
    EXPECT_EQ(I32At(bytes, at + 8), 30);
    EXPECT_EQ(I32At(bytes, at + 12), 20);
}

// One country, group, block and rectangle record at file position 100.
MapWriter::LevelIndex OneOfEach(MapWriter::EIndexTiers tiers, bool united)
{
    MapWriter::IndexRectangle rectangle;
    rectangle.bounds = kBounds;
    rectangle.position = 0x01020304;
    rectangle.type = 0x85;
    rectangle.unitedValue = 0x0A0B0C0D;
    MapWriter::LevelIndex index;
    index.tiers = tiers;
    index.united = united;
    MapWriter::IndexBlock block{0x11223344, kBounds, {rectangle}, {}};
    MapWriter::IndexGroup group{kBounds, {block}, {rectangle}, {}};
    index.countries = {{kBounds, {group}, {rectangle}, {}}};
    return index;
}

TEST(LevelIndexTest, Level0TiersStandAsTheirRecordTablesSay)
{
    for (const bool united : {false, true})
    {
        // Names the variant in failures, which would otherwise look the same for both passes,
        // above all those reported inside ExpectBounds.
        SCOPED_TRACE(united ? "united" : "plain");
        const MapWriter::WrittenLevelIndex index =
            MapWriter::EncodeLevelIndex(OneOfEach(MapWriter::EIndexTiers::Level0, united), 100, {});
        const Bytes& bytes = index.bytes;
        EXPECT_EQ(U32At(bytes, 1), 1u);  // countries
        // COUNTRY at 22: count at 3, list at 7 (stored one before), bounds at 11; its groups right behind it.
        EXPECT_EQ(U32At(bytes, 22 + 3), 1u);
        // The lists hold file positions, so the 100 at which the index starts is part of them;
        // subtracting it gives an index into the bytes.
        EXPECT_EQ(index.lists.at("0"), 100u + 22 + 27);
        EXPECT_EQ(U32At(bytes, 22 + 7), index.lists.at("0") - 1);
        ExpectBounds(bytes, 22 + 11);
        // RECTGROUP: count at 4, list at 8, bounds at 12.
        const size_t group = 22 + 27;
        EXPECT_EQ(U32At(bytes, group + 4), 1u);
        EXPECT_EQ(U32At(bytes, group + 8), index.lists.at("0.0") - 1);
        ExpectBounds(bytes, group + 12);
        // RECTBLOCK: group word at 0, count at 12, list at 16, bounds at 20.
        const size_t block = index.lists.at("0.0") - 100;
        EXPECT_EQ(U32At(bytes, block), 0x11223344u);
        EXPECT_EQ(U32At(bytes, block + 12), 1u);
        EXPECT_EQ(U32At(bytes, block + 16), index.lists.at("0.0.0") - 1);
        ExpectBounds(bytes, block + 20);
        // LEVEL0RECT: type, position at 1; united value at 9 and bounds at 13, else bounds at 5.
        const size_t record = index.lists.at("0.0.0") - 100;
        EXPECT_EQ(bytes.at(record), 0x85);
        EXPECT_EQ(U32At(bytes, record + 1), 0x01020304u);
        if (united)
        {
            EXPECT_EQ(U32At(bytes, record + 9), 0x0A0B0C0Du);
        }
        ExpectBounds(bytes, record + (united ? 13 : 5));
        // The united form is 8 bytes longer, 29 instead of 21, because its bounds start at 13
        // instead of 5. The size also proves that this record is the last thing in the index.
        EXPECT_EQ(bytes.size(), record + (united ? 29u : 21u));
    }
}

TEST(LevelIndexTest, EntriesOfLevels1To3HoldPositionAndBounds)
{
    for (const bool united : {false, true})
    {
        SCOPED_TRACE(united ? "united" : "plain");
        const MapWriter::WrittenLevelIndex level1 =
            MapWriter::EncodeLevelIndex(OneOfEach(MapWriter::EIndexTiers::Level1, united), 100, {});
        const size_t entry1 = level1.lists.at("0.0") - 100;
        EXPECT_EQ(U32At(level1.bytes, entry1), 0x01020304u);
        // United entries have four more bytes between position and bounds, which makes them 24
        // bytes long instead of 20.
        ExpectBounds(level1.bytes, entry1 + (united ? 8 : 4));
        EXPECT_EQ(level1.bytes.size(), entry1 + (united ? 24u : 20u));

        const MapWriter::WrittenLevelIndex level2 =
            MapWriter::EncodeLevelIndex(OneOfEach(MapWriter::EIndexTiers::Level23, united), 100, {});
        const size_t entry2 = level2.lists.at("0") - 100;
        EXPECT_EQ(entry2, 22u + 27);
        EXPECT_EQ(U32At(level2.bytes, entry2), 0x01020304u);
        ExpectBounds(level2.bytes, entry2 + (united ? 8 : 4));
    }
}

TEST(LevelIndexTest, TheLevelFilePutsTheIndexBehindItsRectanglesAndPointsItsHeaderAtIt)
{
    MapWriter::LevelFile level;
    level.levelHeaderOffset = 8;
    level.rectangles = {MapWriter::MapRectangle{}};
    level.index = OneOfEach(MapWriter::EIndexTiers::Level23, false);
    // Without a position of its own, the entry gets that of the rectangle header the level file
    // has written, as the last check shows.
    level.index->countries[0].rectangles[0].position.reset();
    const MapWriter::WrittenRectangleFile written = MapWriter::EncodeLevelFile(level);
    const uint32_t tree = U32At(written.content, 8 + 8);
    EXPECT_EQ(tree, 8u + 16 + 9);  // the level header, one rectangle header without elements
    // The list position is used without subtracting anything, as here it counts from the start of
    // the whole file.
    EXPECT_EQ(U32At(written.content, written.indexLists.at("0")), written.rectangles.at(0).headerPosition);
}
}  // namespace
