/*
 * Reads Level123 blocks, encoded by the writer library or given as literal bytes, and compares the
 * records that come back. A road is made by one helper, wrapped into a block at a fixed start by
 * the next, then encoded and read back by ReadRoads. Whether rectangles are united is told twice,
 * to the writer in the block and to the reader in the context, and the two must agree. A malformed
 * block has to throw as a whole instead of returning the records read so far.
 */
#include "MapReader/Source/MapReader/Road/Level123RoadRecord.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapWriter/Roads/SimplifiedRoads.h"
#include "Support/WriterFixtures/RoadRecordSamples.h"

#include <gtest/gtest.h>

namespace
{
using Library::LONGPOSITION;
using MapReader::RoadFerryOffsets;
using MapReader::TElementType;
using MapReader::RoadReader::Level123Context;
using MapReader::RoadReader::RoadRecord;
using MapWriter::Level123Block;
using MapWriter::Level123Road;
using ByteStream = Library::IStream<unsigned char>;

// Not zero, so an offset that left out the block start would show: the first record is expected at
// 1000 + 24 = 1024.
constexpr int32_t kLevel123BlockStart = 1000;

Level123Context Context(bool united)
{
    Level123Context context;
    context.m_bUnitedRectangles = united;
    context.m_mask = MapReader::CAttributeMask::defNewRoadAttributeMask;
    context.m_elementType = TElementType::RoadClass3;
    return context;
}

std::vector<RoadRecord> ReadRoads(const Level123Block& block, bool united)
{
    const MapWriter::Bytes bytes = MapWriter::EncodeLevel123Block(block);
    return MapReader::RoadReader::ReadLevel123Block(bytes.data(), bytes.size(), block.head.blockStart,
                                                    Context(united));
}

// Fills in the complex offset and both name entries whichever layout gets written. The plain
// layout gives back the offset, the united one the names. With narrow set, each step between
// points must fit a signed byte.
Level123Road Level123RoadOf(bool narrow, std::vector<MapWriter::RoadPoint> points)
{
    Level123Road road;
    road.complexOffset = 0xABCD;
    road.nameEntry = 40;
    road.secondNameEntry = 60;
    road.narrowDeltas = narrow;
    road.points = std::move(points);
    return road;
}

Level123Block Level123BlockOf(bool united, std::vector<Level123Road> roads)
{
    Level123Block block;
    block.head.blockStart = kLevel123BlockStart;
    block.unitedRectangles = united;
    block.roads = std::move(roads);
    return block;
}

TEST(Level123RoadRecordTest, PointHeaderChoosesTheDeltaWidth)
{
    // H = 0x8003: three points, two 8-bit delta pairs; H = 0x0003: two 16-bit delta pairs.
    const Level123Road narrow = Level123RoadOf(true, {{500, 500}, {510, 490}, {400, 495}});
    // The steps here are (2000, -1500) and (-32500, 1495), which need 16 bits. Those of the narrow
    // road, (10, -10) and (-110, 5), fit in 8.
    const Level123Road wide = Level123RoadOf(false, {{500, 500}, {2500, -1000}, {-30000, 495}});
    const std::vector<RoadRecord> roads = ReadRoads(Level123BlockOf(false, {narrow, wide}), false);

    ASSERT_EQ(roads.size(), 2u);
    EXPECT_EQ(roads[0].m_geometry, MorvaTest::Positions(narrow.points));
    // Worked out from the points, with the larger y as top: x runs from 400 to 510, y from 490 to
    // 500.
    EXPECT_EQ(roads[0].m_rect, Library::LONGRECT(400, 500, 510, 490));
    EXPECT_EQ(roads[0].m_nOffset, kLevel123BlockStart + 24);
    EXPECT_EQ(roads[1].m_geometry, MorvaTest::Positions(wide.points));
    // The head takes 24 bytes and a one-point record 15; two narrow steps of two bytes each bring
    // the first record to 19.
    EXPECT_EQ(roads[1].m_nOffset, kLevel123BlockStart + 24 + 15 + 2 * 2);
    for (const RoadRecord& road : roads)
    {
        EXPECT_EQ(road.m_nComplexOffset, 0xABCDu);
        EXPECT_EQ(road.m_byZFirst, 255);
        EXPECT_EQ(road.m_byZLast, 255);
        EXPECT_EQ(road.m_nFromPointOffset, RoadRecord::kNone);
        EXPECT_EQ(road.m_nToPointOffset, RoadRecord::kNone);
        EXPECT_EQ(road.m_elementType, TElementType::RoadClass3);
        EXPECT_EQ(road.m_attributes.GetAttribute(MapReader::RoadClass), 3u);
        EXPECT_TRUE(road.m_sideData.m_bLoaded);
        EXPECT_EQ(road.m_sideData.m_arrEntries[0], RoadFerryOffsets::kUnset);
    }
}

TEST(Level123RoadRecordTest, GoldenBlock)
{
    // Block at 0x100: one record at 0x118, complex offset 9, H = 0x8003, (1, 2) then deltas (2, -1), (-1, 1).
    const unsigned char block[] = {
        0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x18, 1, 0, 0, 0, 0, 0, 0,
        0, 9, 0, 0, 0, 0x03, 0x80, 1, 0, 0, 0, 2, 0, 0, 0, 2, 0xFF, 0xFF, 1,
    };
    const std::vector<RoadRecord> roads =
        MapReader::RoadReader::ReadLevel123Block(block, sizeof(block), 0x100, Context(false));
    ASSERT_EQ(roads.size(), 1u);
    EXPECT_EQ(roads[0].m_nOffset, 0x118);
    EXPECT_EQ(roads[0].m_nComplexOffset, 9u);
    // Each step counts from the point before it: (1, 2) + (2, -1) = (3, 1), then (3, 1) + (-1, 1)
    // = (2, 2).
    EXPECT_EQ(roads[0].m_geometry, (std::vector<LONGPOSITION>{{1, 2}, {3, 1}, {2, 2}}));
}

TEST(Level123RoadRecordTest, UnitedRoadCarriesItsNameEntries)
{
    const Level123Road road = Level123RoadOf(true, {{1, 2}});
    const std::vector<RoadRecord> roads = ReadRoads(Level123BlockOf(true, {road, road}), true);

    ASSERT_EQ(roads.size(), 2u);
    // A united record of one point takes 19 bytes, four more than a plain one.
    EXPECT_EQ(roads[1].m_nOffset, kLevel123BlockStart + 24 + 19);
    RoadFerryOffsets expected;
    expected.m_arrEntries[RoadFerryOffsets::FirstStreetName] = 40;
    expected.m_arrEntries[RoadFerryOffsets::FirstFurtherName] = 60;
    expected.m_bLoaded = true;
    EXPECT_EQ(roads[0].m_sideData, expected);
    // The road was given 0xABCD, but a united record does not carry it.
    EXPECT_EQ(roads[0].m_nComplexOffset, RoadRecord::kNone);
    EXPECT_EQ(roads[0].m_geometry, (std::vector<LONGPOSITION>{{1, 2}}));
}

TEST(Level123RoadRecordTest, FirstRecordWhereTheHeadPoints)
{
    Level123Block block = Level123BlockOf(false, {Level123RoadOf(true, {{7, 7}})});
    block.head.firstRecordPosition = kLevel123BlockStart + 24;
    EXPECT_EQ(ReadRoads(block, false).size(), 1u);
}

TEST(Level123RoadRecordTest, BlocksThatLieFailWhole)
{
    Level123Block tooMany = Level123BlockOf(false, {Level123RoadOf(true, {{1, 1}, {2, 2}})});
    tooMany.head.count = 2;
    Level123Block allCounts = tooMany;
    // Reserving room for this count before checking it could fail with an error other than the
    // out_of_range expected below.
    allCounts.head.count = 0xFFFFFFFF;
    Level123Block before = tooMany;
    before.head.firstRecordPosition = kLevel123BlockStart - 1;
    Level123Block after = tooMany;
    after.head.firstRecordPosition = kLevel123BlockStart + 1000;
    Level123Road pastData = Level123RoadOf(false, {{1, 1}, {2, 2}});
    // 32767 points ask for 32766 * 4 = 131064 bytes of steps, while a single step follows.
    pastData.pointCount = 0x7FFF;

    // The last value is the number of bytes cut off the encoded block. A block without roads is
    // just its head, so a cut of 1 leaves 23 bytes.
    const MorvaTest::SLyingBlock<Level123Block> cases[] = {
        {"a head shorter than 24 bytes", Level123BlockOf(false, {}), 1},
        {"a count larger than its records", tooMany, 0},
        {"a count of all ones", allCounts, 0},
        {"a first record before the block", before, 0},
        {"a first record past the block", after, 0},
        {"a delta run past the data", Level123BlockOf(false, {pastData}), 0},
        {"a record cut in its first point", Level123BlockOf(false, {Level123RoadOf(true, {{1, 1}})}), 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapWriter::Bytes bytes = MapWriter::EncodeLevel123Block(c.block);
        bytes.resize(bytes.size() - c.cut);
        EXPECT_THROW(
            MapReader::RoadReader::ReadLevel123Block(bytes.data(), bytes.size(), kLevel123BlockStart, Context(false)),
            ByteStream::out_of_range);
    }
}

TEST(Level123RoadRecordTest, RecordOfNoPointsIsRejected)
{
    for (const bool narrow : {true, false})
    {
        SCOPED_TRACE(narrow ? "8-bit deltas" : "16-bit deltas");
        Level123Road empty = Level123RoadOf(narrow, {{1, 1}, {2, 2}});
        // Both points are still written, so there are bytes enough and the failure is a
        // read_error, not an out_of_range.
        empty.pointCount = 0;
        EXPECT_THROW(ReadRoads(Level123BlockOf(false, {empty}), false), Library::CFile::read_error);
    }
}
}  // namespace
