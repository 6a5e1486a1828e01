/*
 * Reads railway blocks, both encoded by the writer library and spelled out byte by byte, and
 * checks the records that come back. Track and RailwayBlockOf build the input; ReadRailways takes
 * encoded bytes and not a block, so a test can shorten them first. Unlike the rectangle of a
 * Level123 road, the one here is stored in the record and returned untouched. Counts or positions
 * that lead outside the data must fail the whole block.
 */
#include "MapReader/Source/MapReader/Road/RailwayRecord.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapWriter/Roads/SimplifiedRoads.h"
#include "Support/WriterFixtures/RoadRecordSamples.h"

#include <gtest/gtest.h>

namespace
{
using MapReader::TElementType;
using MapReader::RoadReader::RoadRecord;
using MapWriter::Railway;
using MapWriter::RailwayBlock;
using ByteStream = Library::IStream<unsigned char>;

constexpr int32_t kRailwayBlockStart = 2000;

std::vector<RoadRecord> ReadRailways(const MapWriter::Bytes& bytes)
{
    return MapReader::RoadReader::ReadRailwayBlock(bytes.data(), bytes.size(), kRailwayBlockStart,
                                                   TElementType::Railway);
}

// The rectangle and z-levels are the same for each track, so one loop can check them on all
// records. Consecutive points must differ by no more than a signed 16-bit step.
Railway Track(std::vector<MapWriter::RoadPoint> points)
{
    Railway railway;
    railway.left = 0;
    railway.top = 10;
    railway.right = 10;
    railway.bottom = 0;
    railway.points = std::move(points);
    railway.zFirst = 2;
    railway.zLast = 254;
    return railway;
}

RailwayBlock RailwayBlockOf(std::vector<Railway> railways)
{
    RailwayBlock block;
    block.head.blockStart = kRailwayBlockStart;
    block.railways = std::move(railways);
    return block;
}

TEST(RailwayRecordTest, RecordsFollowOneAnother)
{
    // N = 2: the second record starts 32 bytes after the first. The rectangle is kept as stored, although it
    // does not enclose the points.
    const Railway first = Track({{100, 100}, {30000, -2000}});
    const Railway second = Track({{5, 6}});
    const std::vector<RoadRecord> railways =
        ReadRailways(MapWriter::EncodeRailwayBlock(RailwayBlockOf({first, second})));

    ASSERT_EQ(railways.size(), 2u);
    // Counted from the start of the block, not of the file: 20 and not 2020, although the block
    // starts at 2000.
    EXPECT_EQ(railways[0].m_nOffset, 20);
    // A record is 16 bytes of rectangle, 2 of count, 8 for the first point, 4 for each further
    // point and 2 of z-levels. Two points make 16 + 2 + 8 + 4 + 2 = 32.
    EXPECT_EQ(railways[1].m_nOffset, 20 + 32);
    EXPECT_EQ(railways[0].m_geometry, MorvaTest::Positions(first.points));
    EXPECT_EQ(railways[1].m_geometry, MorvaTest::Positions(second.points));
    for (const RoadRecord& railway : railways)
    {
        EXPECT_EQ(railway.m_rect, Library::LONGRECT(0, 10, 10, 0));
        EXPECT_EQ(railway.m_byZFirst, 2);
        EXPECT_EQ(railway.m_byZLast, 254);
        EXPECT_EQ(railway.m_elementType, TElementType::Railway);
        EXPECT_FALSE(railway.m_attributes.IsValid());
        EXPECT_EQ(railway.m_nComplexOffset, RoadRecord::kNone);
        EXPECT_EQ(railway.m_sideData, MapReader::RoadFerryOffsets());
    }
}

TEST(RailwayRecordTest, GoldenBlock)
{
    // Block at 0, first record at 20: rectangle (1, 2, 3, 4), N = 2, (5, 6) and delta (-1, 2), z-levels 7 and 9.
    const unsigned char block[] = {
        0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 0, 0, 0,
        1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 2, 0,
        5, 0, 0, 0, 6, 0, 0, 0, 0xFF, 0xFF, 2, 0, 7, 9,
    };
    const std::vector<RoadRecord> railways =
        MapReader::RoadReader::ReadRailwayBlock(block, sizeof(block), 0, TElementType::Railway);
    ASSERT_EQ(railways.size(), 1u);
    EXPECT_EQ(railways[0].m_rect, Library::LONGRECT(1, 2, 3, 4));
    // (5, 6) plus the step (-1, 2) gives (4, 8).
    EXPECT_EQ(railways[0].m_geometry, (std::vector<Library::LONGPOSITION>{{5, 6}, {4, 8}}));
    EXPECT_EQ(railways[0].m_byZFirst, 7);
    EXPECT_EQ(railways[0].m_byZLast, 9);
}

TEST(RailwayRecordTest, BlocksThatLieFailWhole)
{
    RailwayBlock pastEnd = RailwayBlockOf({Track({{1, 1}, {2, 2}})});
    // Only one record of 32 bytes follows the head, so reading a second one runs past the end.
    pastEnd.head.count = 2;
    RailwayBlock allCounts = pastEnd;
    allCounts.head.count = 0xFFFFFFFF;
    RailwayBlock farAway = pastEnd;
    // As a signed 32-bit number this is -16, so a careless sum with it could wrap back to a place
    // before the block.
    farAway.head.firstRecordPosition = 0xFFFFFFF0;
    RailwayBlock before = pastEnd;
    before.head.firstRecordPosition = kRailwayBlockStart - 4;
    Railway pastData = Track({{1, 1}});
    // 65535 points ask for 65534 * 4 = 262136 bytes of steps, and only the two z-level bytes
    // follow the first point.
    pastData.pointCount = 0xFFFF;

    // The last value is the number of bytes cut off the end. For the record without its z-levels,
    // a cut of 1 takes just the second of the two.
    const MorvaTest::SLyingBlock<RailwayBlock> cases[] = {
        {"a head shorter than 20 bytes", RailwayBlockOf({}), 1},
        {"a record past the block end", pastEnd, 0},
        {"a count of all ones", allCounts, 0},
        {"a first record far past the block", farAway, 0},
        {"a first record before the block", before, 0},
        {"a delta run past the data", RailwayBlockOf({pastData}), 0},
        {"a record without its z-levels", RailwayBlockOf({Track({{1, 1}})}), 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapWriter::Bytes bytes = MapWriter::EncodeRailwayBlock(c.block);
        bytes.resize(bytes.size() - c.cut);
        EXPECT_THROW(ReadRailways(bytes), ByteStream::out_of_range);
    }
}

TEST(RailwayRecordTest, RecordOfNoPointsIsRejected)
{
    Railway empty = Track({{1, 1}});
    // The count alone is changed, and a good record follows. The bad one is not skipped: the whole
    // read fails.
    empty.pointCount = 0;
    EXPECT_THROW(ReadRailways(MapWriter::EncodeRailwayBlock(RailwayBlockOf({empty, Track({{2, 2}})}))),
                 Library::CFile::read_error);
}
}  // namespace
