/*
 * Encodes level 0 road records, reads them back and compares geometry, attributes and offsets. The
 * record layout depends on the block's united rectangles flag and on the road's attributes, so
 * Block and Context must be given the same flag and share one attribute mask. Without united
 * rectangles, end points come from the graph nodes held by the fixture. Where a record's length is
 * in question, a Marker road follows it: if its complex offset comes back intact, the record
 * before it was consumed to its exact end.
 */
#include "MapReader/Source/MapReader/Road/Level0RoadRecord.h"

#include "MapWriter/Roads/Level0Roads.h"
#include "Support/MapFixtures/GraphNodeBytes.h"
#include "Support/WriterFixtures/RoadRecordSamples.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
using Library::LONGPOSITION;
using MapReader::CAttributeMask;
using MapReader::TElementType;
using MapReader::RoadReader::Level0Context;
using MapReader::RoadReader::RoadRecord;
using MapWriter::Level0Block;
using MapWriter::Level0Road;
using MapWriter::RoadPoint;
using ByteStream = Library::IStream<unsigned char>;

// Not zero, so that an offset counted from the block start differs from one that includes the
// block's own position in the file.
constexpr int32_t kBlockStart = 4096;
constexpr uint32_t kMarker = 0x5A5A;

class Level0RoadRecordTest : public testing::Test
{
protected:
    Level0Context Context(bool united, TElementType::EType type = TElementType::RoadClass2) const
    {
        Level0Context context;
        context.m_bUnitedRectangles = united;
        context.m_mask = CAttributeMask::defNewRoadAttributeMask;
        context.m_elementType = type;
        // The context only points to the fixture's graph, so it must not be used after the fixture
        // is gone.
        context.m_pGraphNodes = &m_graph;
        return context;
    }

    Level0Block Block(bool united, std::vector<Level0Road> roads) const
    {
        Level0Block block;
        block.unitedRectangles = united;
        // The positions come from the same mask as in Context; with different masks the reader
        // would look for attributes in other bits than the writer set.
        block.positions = MorvaTest::PositionsOf(CAttributeMask::defNewRoadAttributeMask);
        block.roads = std::move(roads);
        return block;
    }

    std::vector<RoadRecord> Read(const Level0Block& block, const Level0Context& context) const
    {
        const MapWriter::Bytes bytes = MapWriter::EncodeLevel0Block(block);
        return MapReader::RoadReader::ReadLevel0Block(bytes.data(), bytes.size(), kBlockStart, context);
    }

    // A road that tells whether the record before it was read to its exact end.
    static Level0Road Marker()
    {
        Level0Road road;
        road.complexOffset = kMarker;
        road.points = {{5, 5}};
        return road;
    }

    // Graph nodes at 0 (start, z 6) and 8 (end, z 31).
    static constexpr RoadPoint kStartNode{700000, 4000000};
    static constexpr RoadPoint kEndNode{700040, 4000030};
    // The nodes are appended without a gap and take eight bytes each, which puts the end node at
    // offset 8 and the end of the graph at 16.
    MorvaTest::CGraphNodeBytes m_graph{[] {
        MapWriter::Bytes graph = MapWriter::EncodeGraphNode(kStartNode, 6);
        MapWriter::AppendBytes(graph, MapWriter::EncodeGraphNode(kEndNode, 31));
        return graph;
    }()};
};

TEST_F(Level0RoadRecordTest, UnitedRecordWithNarrowDeltas)
{
    // N = 2: the packed first point, then three points as 8-bit deltas.
    Level0Road road;
    road.complexOffset = 77;
    road.attributes = {{MapReader::SpeedCategory, 2}};
    road.fromPointOffset = 11;
    road.toPointOffset = 22;
    road.first = {1000, 2000};
    road.zFirst = 3;
    road.zLast = 7;
    road.points = {{1010, 1990}, {1005, 2005}, {1000, 2000}};
    const std::vector<RoadRecord> roads = Read(Block(true, {road, Marker()}), Context(true));

    ASSERT_EQ(roads.size(), 2u);
    const RoadRecord& read = roads[0];
    // The block head takes 20 bytes, so the first record starts right behind it.
    EXPECT_EQ(read.m_nOffset, kBlockStart + 20);
    EXPECT_EQ(read.m_nComplexOffset, 77u);
    EXPECT_EQ(read.m_nFromPointOffset, 11u);
    EXPECT_EQ(read.m_nToPointOffset, 22u);
    EXPECT_EQ(read.m_geometry, (std::vector<LONGPOSITION>{{1000, 2000}, {1010, 1990}, {1005, 2005}, {1000, 2000}}));
    // The rectangle is left, top, right, bottom, with the larger y on top. It spans all the
    // points: x from 1000 to 1010 and y from 1990 to 2005.
    EXPECT_EQ(read.m_rect, Library::LONGRECT(1000, 2005, 1010, 1990));
    EXPECT_EQ(read.m_byZFirst, 3);
    EXPECT_EQ(read.m_byZLast, 7);
    EXPECT_EQ(read.m_attributes._GetAttribute(MapReader::SpeedCategory), 2u);
    // The record itself sets only the speed category; the class 2 agrees with the element type
    // that the context supplies.
    EXPECT_EQ(read.m_attributes.GetAttribute(MapReader::RoadClass), 2u);
    EXPECT_EQ(read.m_elementType, TElementType::RoadClass2);
    EXPECT_EQ(read.m_nAddressOffset, RoadRecord::kNone);
    EXPECT_EQ(read.m_nSpeedProfileForward, -1);
    EXPECT_EQ(read.m_nSpeedProfileBackward, -1);
    EXPECT_EQ(read.m_sideData, MapReader::RoadFerryOffsets());
    EXPECT_EQ(roads[1].m_nComplexOffset, kMarker);
    // The first record is five four-byte words, one count byte, eight bytes for the packed first
    // point and two bytes for each of three deltas: 20 + 1 + 8 + 6 = 55 bytes including no head,
    // so with the head the next one starts at 4096 + 55.
    EXPECT_EQ(roads[1].m_nOffset, kBlockStart + 20 + 5 * 4 + 1 + 8 + 3 * 2);
}

TEST_F(Level0RoadRecordTest, AttributesChooseTheLayout)
{
    struct SCase
    {
        const char* name;
        std::map<int, uint32_t> attributes;
        std::vector<RoadPoint> points;
        uint32_t address;
        int32_t forward;
        int32_t backward;
    };
    // 1300 lies 300 from the first point's 1000, more than a signed byte can hold, so these points
    // need the 16-bit deltas. The near ones differ by at most 4.
    const std::vector<RoadPoint> far = {{1300, 1700}, {-200, 900}};
    const std::vector<RoadPoint> near = {{1001, 1002}, {999, 998}};
    // The ferry case sets the attributes for the address offset and speed profiles too, yet
    // expects neither, since a ferry record has no trailer. Its x of -5000000 would not fit a
    // 16-bit delta.
    const SCase cases[] = {
        {"wide count and 16-bit deltas", {{20, 1}, {26, 1}}, far, RoadRecord::kNone, -1, -1},
        {"point nibbles are skipped", {{27, 1}}, near, RoadRecord::kNone, -1, -1},
        {"address offset and speed profiles", {{28, 1}, {14, 1}}, near, 0x1234, 4, -1},
        {"a ferry: absolute points and no trailer", {{13, 1}, {28, 1}, {14, 1}, {26, 1}}, {{-5000000, 80000}, {7, 8}},
         RoadRecord::kNone, -1, -1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Level0Road road;
        road.attributes = c.attributes;
        road.first = {1000, 1000};
        road.points = c.points;
        road.addressOffset = 0x1234;
        // Stored profiles are one higher than the value read: 5 comes back as 4, and 0 means none
        // and comes back as -1. Address and profiles are set in every case, but must appear only
        // where the attributes announce them.
        road.speedProfiles = {5, 0};
        const std::vector<RoadRecord> roads = Read(Block(true, {road, Marker()}), Context(true));
        ASSERT_EQ(roads.size(), 2u);
        // The first point is stored apart from the others, so it has to be put in front of them
        // here.
        std::vector<LONGPOSITION> expected = {{1000, 1000}};
        for (const LONGPOSITION& point : MorvaTest::Positions(c.points))
        {
            expected.push_back(point);
        }
        EXPECT_EQ(roads[0].m_geometry, expected);
        EXPECT_EQ(roads[0].m_nAddressOffset, c.address);
        EXPECT_EQ(roads[0].m_nSpeedProfileForward, c.forward);
        EXPECT_EQ(roads[0].m_nSpeedProfileBackward, c.backward);
        EXPECT_EQ(roads[1].m_nComplexOffset, kMarker);
    }
}

TEST_F(Level0RoadRecordTest, EndPointsFromTheGraphWithoutUnitedRectangles)
{
    Level0Road toZero;  // the record holds the last point: N points after the start node
    toZero.fromPointOffset = 0;
    toZero.first = kStartNode;
    toZero.points = {{700010, 4000010}, {700020, 4000000}};

    Level0Road noCount;  // end node stored, attribute 24: no count, start and end node only
    noCount.attributes = {{24, 1}};
    noCount.fromPointOffset = 0;
    noCount.toPointOffset = 8;

    // The copy keeps both node offsets, 0 and 8. Clearing the attributes brings the count back,
    // and with it the point between the nodes.
    Level0Road counted = noCount;  // end node stored, count present: the points lie between the nodes
    counted.attributes = {};
    counted.first = kStartNode;
    counted.points = {{700030, 4000020}};

    const std::vector<RoadRecord> roads = Read(Block(false, {toZero, noCount, counted, Marker()}), Context(false));

    ASSERT_EQ(roads.size(), 4u);
    const LONGPOSITION start(kStartNode.x, kStartNode.y);
    const LONGPOSITION end(kEndNode.x, kEndNode.y);
    EXPECT_EQ(roads[0].m_geometry, (std::vector<LONGPOSITION>{start, {700010, 4000010}, {700020, 4000000}}));
    EXPECT_EQ(roads[0].m_byZFirst, 6);
    // No end node is read for this road, so z last is 0, while z first is the start node's 6.
    EXPECT_EQ(roads[0].m_byZLast, 0);
    EXPECT_EQ(roads[1].m_geometry, (std::vector<LONGPOSITION>{start, end}));
    EXPECT_EQ(roads[1].m_byZLast, 15);  // four bits of the end node's 31
    // Both corners come from graph nodes, so the rectangle is right even for a record that holds
    // no points.
    EXPECT_EQ(roads[1].m_rect, Library::LONGRECT(700000, 4000030, 700040, 4000000));
    EXPECT_EQ(roads[2].m_geometry, (std::vector<LONGPOSITION>{start, {700030, 4000020}, end}));
    EXPECT_EQ(roads[3].m_nComplexOffset, kMarker);
}

TEST_F(Level0RoadRecordTest, PackedFirstPointKeepsItsSign)
{
    // A low word of -1: x = -1 and z first = 31.
    Level0Road road;
    // z first takes 5 bits of the 32-bit low word, which leaves 27 for x. With x = -1 and z = 31
    // all bits are set, so x must be sign-extended and z must not be.
    road.first = {-1, -3};
    road.zFirst = 31;
    road.zLast = 0;
    road.points = {{-1, -3}};
    const std::vector<RoadRecord> roads = Read(Block(true, {road}), Context(true));
    ASSERT_EQ(roads.size(), 1u);
    EXPECT_EQ(roads[0].m_geometry.front(), LONGPOSITION(-1, -3));
    EXPECT_EQ(roads[0].m_byZFirst, 31);
    // The 0 beside the negative y shows that sign bits of y do not spill into z last.
    EXPECT_EQ(roads[0].m_byZLast, 0);
}

TEST_F(Level0RoadRecordTest, RoadReadByIdKeepsItsOwnClass)
{
    Level0Road road;
    road.attributes = {{MapReader::RoadClass, 1}};
    road.points = {{1, 1}};
    const MapWriter::Bytes bytes =
        MapWriter::EncodeLevel0Record(road, true, MorvaTest::PositionsOf(CAttributeMask::defNewRoadAttributeMask));
    ByteStream stream(bytes.data(), bytes.size());
    // With element type None the context supplies no class, so the record's own attribute has to.
    // The offset 99 is handed through unchanged, as there is no block to count it from.
    const RoadRecord read = MapReader::RoadReader::ReadLevel0Road(stream, Context(true, TElementType::None), 99);
    EXPECT_EQ(read.m_attributes._GetAttribute(MapReader::RoadClass), 1u);
    EXPECT_EQ(read.m_elementType, TElementType::RoadClass0);
    EXPECT_EQ(read.m_nOffset, 99);
    // The stream must stand exactly at the record's end; bytes left over would mean that a field
    // was skipped.
    EXPECT_EQ(stream.GetRemaining(), 0u);
}

TEST_F(Level0RoadRecordTest, BlocksThatLieFailWhole)
{
    Level0Road road;
    road.first = {10, 10};
    road.points = {{11, 11}, {12, 12}};

    Level0Block tooMany = Block(true, {road, road});
    tooMany.count = 3;
    Level0Block allCounts = Block(true, {road});
    // A count of all ones must end in out_of_range. An attempt to reserve memory for that many
    // roads first would throw another exception and fail the test; the ferry's point count below
    // is the same case for points.
    allCounts.count = 0xFFFFFFFF;
    Level0Road countPastData = road;
    countPastData.pointCount = 200;
    Level0Road hugeFerry = road;
    hugeFerry.attributes = {{13, 1}};
    hugeFerry.pointCount = 0xFFFFFFFF;

    // The last value is the number of bytes cut from the end of the encoded block. An empty block
    // is just its 20-byte head, so cutting one leaves 19.
    const MorvaTest::SLyingBlock<Level0Block> cases[] = {
        {"a head shorter than 20 bytes", Block(true, {}), 1},
        {"a count larger than its records", tooMany, 0},
        {"a count of all ones", allCounts, 0},
        {"a point count past the data", Block(true, {countPastData}), 0},
        {"a ferry count of all ones", Block(true, {hugeFerry}), 0},
        {"a record cut short", Block(true, {road}), 1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        MapWriter::Bytes bytes = MapWriter::EncodeLevel0Block(c.block);
        bytes.resize(bytes.size() - c.cut);
        // Records read before the faulty one are not returned either: in the block that claims
        // three roads, two are complete and the call still throws.
        EXPECT_THROW(MapReader::RoadReader::ReadLevel0Block(bytes.data(), bytes.size(), kBlockStart, Context(true)),
                     ByteStream::out_of_range);
    }
}

TEST_F(Level0RoadRecordTest, UnreadableGraphNodeFailsTheBlock)
{
    Level0Road road;
    road.fromPointOffset = 0;
    // The graph ends at 16, so only four of the eight bytes a node needs are left at offset 12.
    road.toPointOffset = 12;  // the end node's last half and nothing after it
    const MapWriter::Bytes bytes = MapWriter::EncodeLevel0Block(Block(false, {road}));
    try
    {
        MapReader::RoadReader::ReadLevel0Block(bytes.data(), bytes.size(), kBlockStart, Context(false));
        FAIL() << "no error";
    }
    catch (const std::logic_error& error)
    {
        // The message has to name the offset that could not be read, so the error is caught and
        // its text compared.
        EXPECT_STREQ(error.what(), "Could not read road geometry from graph: no node at 12");
    }
}
}  // namespace
