/*
 * Writes level-0 roads with the map writer, reads them back through the element source and
 * compares ends, length, speed, directions and logistic offset. A test shapes its roads from one
 * template, wraps them into a map, loads that map and only then asks for elements, at offsets
 * worked out from the same map description. Reads go through a future that gives an element, gives
 * null or fails; the last test holds the immediate path to the same results. The whole suite runs
 * once for each file handling it is instantiated with.
 */
#include "MapReader/Source/MapReader/Graph/Level0ElementSource.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapWriter/Roads/SideData.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using Library::LONGPOSITION_XYZ;
using MapReader::GraphElementInfoPtr;
using MapWriter::Level0Road;
using MorvaTest::RoadMaps::RoadMap;

constexpr MapWriter::RoadPoint kStart{100000, 4100000};
constexpr MapWriter::RoadPoint kEnd{100300, 4100200};
// This is a byte offset into the graph, so it is right only while the node encoded before it takes
// eight bytes.
constexpr uint32_t kEndNode = 8;  // the second node of the graph file

// A one-way road (open along its record only) of speed category 2 from the node at 0 (z 6) over two shape points to the node at 8
// (z 20, beyond the four bits the road reader keeps for the last point).
Level0Road OneWayRoad()
{
    Level0Road road;
    road.first = kStart;
    // Only the shape points between the nodes go here: the end position is missing from the record
    // and is taken from the graph node that toPointOffset names.
    road.points = {{100100, 4100050}, {100200, 4100150}};
    road.toPointOffset = kEndNode;
    road.attributes = {{MapReader::DirectionTraffic, 1}, {MapReader::SpeedCategory, 5}};  // stored 7 - category
    return road;
}

// The order of the roads matters, because the tests find a record again by its index here, as in
// Level0RoadOffset(map, 0, 1) for the second road.
RoadMap MapOf(std::vector<Level0Road> roads)
{
    RoadMap map;
    map.united = false;
    MapWriter::Level0Block block;
    block.unitedRectangles = false;
    block.positions = MorvaTest::RoadMaps::AttributePositions();
    block.roads = std::move(roads);
    map.level0[0] = block;
    // The start node must be written first: it then lies at offset 0 and the end node at kEndNode,
    // the two point offsets the tests expect back.
    map.graph = MapWriter::EncodeGraphNode(kStart, 6);
    MapWriter::AppendBytes(map.graph, MapWriter::EncodeGraphNode(kEnd, 20));
    // This is the only side data record and it starts at offset 0, so a road with complexOffset 0
    // refers to it and gets 55 as its logistic offset.
    map.sideData = MapWriter::EncodeSideDataRecord({{6, 55}});  // the logistic entry
    return map;
}

// Adds the distances between neighbouring points, starting at the second one, so an empty list or
// a single point gives 0. The points must be in road order, with the first point included.
double PathLength(const std::vector<LONGPOSITION>& points)
{
    double metres = 0.0;
    for (size_t i = 1; i < points.size(); ++i)
        metres += Library::Geometry::HaversineDistance(points[i - 1], points[i]);
    return metres;
}

class Level0ElementSourceTest : public MorvaTest::RoadMapFixture
{
protected:
    // Hands out the future itself, so a test can expect a failure from it. The map is looked up on
    // every call, which is why Load has to come first.
    Library::CFuture<GraphElementInfoPtr> Read(uint32_t offset, bool reversed, uint8_t level = 0)
    {
        return m_source.GetElement(m_manager->GetMMFMap(Library::CIso("deu")), level, offset, reversed, false, nullptr);
    }
    // For reads that should succeed, or give null: the value is taken out of the future here, so a
    // failed read would surface at this call.
    GraphElementInfoPtr Element(uint32_t offset, bool reversed)
    {
        Library::CFuture<GraphElementInfoPtr> future = Read(offset, reversed);
        return TakeInTime(future);
    }

    MapReader::CLevel0ElementSource m_source;
};

TEST_P(Level0ElementSourceTest, RoadRecordGivesTheElementAlongAndAgainstItsRecord)
{
    const RoadMap map = MapOf({OneWayRoad()});
    Load(map);
    const uint32_t offset = MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0);
    // The expected length runs over four points, the two shape points and both nodes, hence three
    // segments.
    const double length = PathLength({{100000, 4100000}, {100100, 4100050}, {100200, 4100150}, {100300, 4100200}});

    const GraphElementInfoPtr along = Element(offset, false);
    ASSERT_TRUE(along);
    EXPECT_EQ(along->element.m_nRoadOffset, offset);
    EXPECT_EQ(along->element.GetIso(), Library::CIso("deu"));
    EXPECT_EQ(along->element.m_nFromPointOffset, 0u);
    EXPECT_EQ(along->element.GetToPointOffset(), kEndNode);
    EXPECT_EQ(along->element.GetFromPosition(), LONGPOSITION_XYZ(100000, 4100000, 6));
    // A height of 20 needs five bits; cut to four it would be 20 & 15 = 4. Getting 20 back shows
    // that the height comes from the graph node.
    EXPECT_EQ(along->element.GetToPosition(), LONGPOSITION_XYZ(100300, 4100200, 20));
    EXPECT_DOUBLE_EQ(along->element.GetLength(), length);
    EXPECT_EQ(along->element.m_nAverageSpeed, 95);
    // The road has no Logistics attribute, so the side data in the map must not be used for it.
    EXPECT_EQ(along->element.m_nLogisticOffset, CGraphElement::kNoOffset);
    EXPECT_EQ(along->directionPos, 1);
    EXPECT_EQ(along->directionNeg, 0);

    const GraphElementInfoPtr against = Element(offset, true);
    ASSERT_TRUE(against);
    // Reading against the record swaps the two ends and the two directions, while the length stays
    // the same.
    EXPECT_EQ(against->element.m_nFromPointOffset, kEndNode);
    EXPECT_EQ(against->element.GetToPointOffset(), 0u);
    EXPECT_EQ(against->element.GetFromPosition(), along->element.GetToPosition());
    EXPECT_EQ(against->element.GetToPosition(), along->element.GetFromPosition());
    EXPECT_DOUBLE_EQ(against->element.GetLength(), length);
    EXPECT_EQ(against->directionPos, 0);
    EXPECT_EQ(against->directionNeg, 1);
}

TEST_P(Level0ElementSourceTest, ARoadEndingAtNoJunctionEndsAtItsLastPointOnLevelZero)
{
    Level0Road road = OneWayRoad();
    // Zero here means that there is no end node, even though a node does lie at offset 0. The
    // element then ends at the last shape point with height 0, and its length has two segments
    // instead of three.
    road.toPointOffset = 0;
    const RoadMap map = MapOf({road});
    Load(map);

    const GraphElementInfoPtr element = Element(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0), false);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->element.GetToPosition(), LONGPOSITION_XYZ(100200, 4100150, 0));
    EXPECT_DOUBLE_EQ(element->element.GetLength(),
                     PathLength({{100000, 4100000}, {100100, 4100050}, {100200, 4100150}}));
}

TEST_P(Level0ElementSourceTest, ARecordLongerThanTheFirstReadIsReadWhole)
{
    Level0Road road = OneWayRoad();
    road.toPointOffset = 0;
    // A count of 700 does not fit in one byte, whose limit is 255, so the record needs the wide
    // point count.
    road.attributes[MapWriter::kWidePointCountAttribute] = 1;
    road.points.clear();
    // The record keeps its first point apart from the shape points, but PathLength needs it in the
    // list, so the expected shape starts with it.
    std::vector<LONGPOSITION> shape{{kStart.x, kStart.y}};
    for (int i = 1; i <= 700; ++i)  // 1400 bytes of 8-bit deltas
    {
        // x grows by 1 and y alternates between +1 and -1, so each delta fits in 8 bits. The last
        // point is (100700, 4100000), as 700 % 2 is 0, and a reader that stopped early would end
        // at a smaller x.
        road.points.push_back({kStart.x + i, kStart.y + (i % 2)});
        shape.emplace_back(kStart.x + i, kStart.y + (i % 2));
    }
    const RoadMap map = MapOf({road});
    Load(map);

    const GraphElementInfoPtr element = Element(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0), false);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->element.GetToPosition(), LONGPOSITION_XYZ(shape.back(), 0));
    EXPECT_DOUBLE_EQ(element->element.GetLength(), PathLength(shape));
}

TEST_P(Level0ElementSourceTest, ALogisticRoadTakesItsLogisticOffsetFromItsSideData)
{
    Level0Road road = OneWayRoad();
    // Both settings belong together: the attribute marks the road as logistic, and complexOffset
    // says where its side data record starts.
    road.attributes[MapReader::Logistics] = 1;
    road.complexOffset = 0;
    const RoadMap map = MapOf({road});
    Load(map);

    const GraphElementInfoPtr element = Element(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0), false);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->element.m_nLogisticOffset, 55u);
}

TEST_P(Level0ElementSourceTest, OffsetsOfNoRecordGiveNoElementAndBrokenRecordsFail)
{
    Level0Road danglingEnd = OneWayRoad();
    // The road record itself can be read in full; it is the lookup of its end node that fails.
    danglingEnd.toPointOffset = 4000;  // past the graph file
    const RoadMap map = MapOf({OneWayRoad(), danglingEnd});
    Load(map);
    const uint32_t fileLength =
        m_manager->GetMMFMap(Library::CIso("deu"))->GetFileHandle(MfpLevel2File)->GetLength();

    // Neither zero, the all-ones value nor an offset at or past the end of the file is an error:
    // each resolves to a null element.
    for (const uint32_t offset : {0u, 0xFFFFFFFFu, fileLength, fileLength + 1})
    {
        SCOPED_TRACE(offset);
        EXPECT_EQ(Element(offset, false), nullptr);
    }
    struct Case
    {
        const char* what;
        Library::CFuture<GraphElementInfoPtr> element;
    };
    // Offset fileLength - 10 still lies inside the file, so it is not answered with null like
    // fileLength itself; the read starts and runs out of bytes.
    Case failing[] = {
        {"an end node past the graph file", Read(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 1), false)},
        {"a record cut by the end of the file", Read(fileLength - 10, false)},
    };
    for (Case& failure : failing)
    {
        SCOPED_TRACE(failure.what);
        ASSERT_TRUE(ResolvesInTime(failure.element));
        EXPECT_THROW(failure.element.GetValue(), Library::CFile::read_error);
    }
    // The offset is a good one, so the level alone causes the failure. It is a logic_error, which
    // keeps a wrong call apart from the read_error of broken data.
    Library::CFuture<GraphElementInfoPtr> upper = Read(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0), false, 1);
    ASSERT_TRUE(ResolvesInTime(upper));
    EXPECT_THROW(upper.GetValue(), std::logic_error);
}

// Made at once from a local file: the element of GetElement's future, the same nothing and failures; left to the
// future for a logistic road, whose side data is read through one, and above level 0.
TEST_P(Level0ElementSourceTest, AnElementMadeAtOnceIsTheOneItsFutureGives)
{
    Level0Road logistic = OneWayRoad();
    logistic.attributes[MapReader::Logistics] = 1;
    logistic.complexOffset = 0;
    Level0Road danglingEnd = OneWayRoad();
    danglingEnd.toPointOffset = 4000;  // past the graph file
    const RoadMap map = MapOf({OneWayRoad(), logistic, danglingEnd});
    Load(map);
    // The result has three forms: an empty optional leaves the element to the future, an optional
    // holding null means there is no record at the offset, and otherwise it holds the element.
    const auto atOnce = [&](uint32_t offset, bool reversed, uint8_t level = 0)
    {
        return m_source.GetElementAtOnce(m_manager->GetMMFMap(Library::CIso("deu")), level, offset, reversed, false,
                                         nullptr);
    };
    const uint32_t road = MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 0);
    for (const bool reversed : {false, true})
    {
        SCOPED_TRACE(reversed);
        const std::optional<GraphElementInfoPtr> made = atOnce(road, reversed);
        ASSERT_TRUE(made && *made);
        const GraphElementInfoPtr read = Element(road, reversed);
        ASSERT_TRUE(read);
        const CGraphElement& element = (*made)->element;
        EXPECT_EQ(element.m_nRoadOffset, read->element.m_nRoadOffset);
        EXPECT_EQ(element.m_nFromPointOffset, read->element.m_nFromPointOffset);
        EXPECT_EQ(element.GetToPointOffset(), read->element.GetToPointOffset());
        EXPECT_EQ(element.GetFromPosition(), read->element.GetFromPosition());
        EXPECT_EQ(element.GetToPosition(), read->element.GetToPosition());
        // Compared exactly, not within a tolerance, so both paths have to compute the length in
        // the same way.
        EXPECT_EQ(element.GetLength(), read->element.GetLength());
        EXPECT_EQ(element.m_nAverageSpeed, read->element.m_nAverageSpeed);
        EXPECT_EQ(element.m_nLogisticOffset, read->element.m_nLogisticOffset);
        EXPECT_EQ((*made)->directionPos, read->directionPos);
        EXPECT_EQ((*made)->directionNeg, read->directionNeg);
    }
    EXPECT_FALSE(atOnce(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 1), false));
    EXPECT_FALSE(atOnce(road, false, 1));
    const std::optional<GraphElementInfoPtr> none = atOnce(0, false);
    ASSERT_TRUE(none);
    EXPECT_EQ(*none, nullptr);
    // Without a future to carry it, the failure is thrown by the call itself.
    EXPECT_THROW(atOnce(MorvaTest::RoadMaps::Level0RoadOffset(map, 0, 2), false), Library::CFile::read_error);
}

INSTANTIATE_TEST_SUITE_P(FileHandling, Level0ElementSourceTest, MorvaTest::kBothFileHandlings,
                         MorvaTest::FileHandlingName);
}  // namespace
