/*
 * Builds small maps of two roads, loads them through the fixture and checks what the map reader's
 * facade returns for roads asked for by id, singly and in batches. TwoRoads makes the map, RoadId
 * turns a record's position in it into the id a query needs, and Take waits for a future and hands
 * out its value. An id has to be made from the same RoadMap that is loaded, after its last change,
 * because it holds a byte offset. Simple roads come without side data and extended roads with it,
 * and failed queries report through their future.
 */
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapReadErrors.h"
#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"
#include "MapReader/Source/MapReader/MapObjects/SpeedCamObjectImpl.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReader/Road/RoadReaderErrors.h"
#include "MapWriter/Roads/AddressRecords.h"
#include "MapWriter/Roads/SideData.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapFixtures/RoadMapFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Library::LONGPOSITION;
using MapReader::CObjectId;
using MapReader::CRoadIdImpl;
using MapReader::IRoadExtended;
using MapWriter::Level0Road;
using MorvaTest::RoadMaps::RoadMap;

// Two roads, the second with house numbers; both with side data. Without united rectangles the roads end at
// the graph's nodes 0 and 8, and their side data lie in ".cof".
RoadMap TwoRoads(const std::string& code, bool united)
{
    RoadMap map;
    map.code = code;
    map.united = united;
    MapWriter::Level0Block block;
    block.unitedRectangles = united;
    block.positions = MorvaTest::RoadMaps::AttributePositions();
    Level0Road road;
    road.first = {100000, 4100000};
    road.points = {{100010, 4100010}};
    // Offsets into the graph count bytes. An encoded node takes 8, so the node appended second
    // starts at 8.
    road.toPointOffset = 8;
    Level0Road withAddresses = road;
    withAddresses.attributes = {{MapWriter::kAddressOffsetAttribute, 1}};
    withAddresses.addressOffset = 3;
    block.roads = {road, withAddresses};
    map.level0[0] = block;
    map.graph = MapWriter::EncodeGraphNode({100000, 4100000}, 0);
    MapWriter::AppendBytes(map.graph, MapWriter::EncodeGraphNode({100020, 4100020}, 0));
    // Three filler bytes put the address record at 3, the addressOffset of the second road. The
    // two have to change together.
    map.addresses = {0, 0, 0};
    MapWriter::AppendBytes(map.addresses,
                           MapWriter::EncodeAddressRecord({{{true, 2, 2, 12, 32, {}, {}},
                                                            {false, 0, 15, 0, 0, std::string("1a"), std::string("17b")}},
                                                           {}}));
    const MapWriter::Bytes sideData = MapWriter::EncodeSideDataRecord({{0, 100}, {2, 7}});
    if (united)
    {
        // The record has to be in the map before its offset is asked for. Both roads then point at
        // the one copy.
        map.unitedSideData = sideData;
        const uint32_t at = MorvaTest::RoadMaps::UnitedSideDataOffset(map);
        map.level0[0].roads[0].complexOffset = at;
        map.level0[0].roads[1].complexOffset = at;
    }
    else
    {
        // The record is the first thing in the side data, so its offset is 0 for both roads.
        map.sideData = sideData;
        map.level0[0].roads[0].complexOffset = 0;
        map.level0[0].roads[1].complexOffset = 0;
    }
    return map;
}

class RoadByIdQueriesTest : public MorvaTest::RoadMapFixture
{
protected:
    // The offset is that of a level-0 record whatever lod is given; lod only goes into the id.
    // That allows an id with a real offset but the wrong level.
    static CObjectId RoadId(const RoadMap& map, size_t record, int lod = 0)
    {
        return CRoadIdImpl::Create(Library::CIso(map.code.c_str()),
                                   MorvaTest::RoadMaps::Level0RoadOffset(map, 0, record), MapReader::Lod(lod));
    }

    // Takes the future by value, so that the result of a reader call can be passed straight in. It
    // suits queries that are expected to succeed; the tests of failures keep the future and look
    // at its exception instead.
    template <class T>
    static T Take(Library::CFuture<T> future)
    {
        return TakeInTime(future);
    }

    MapReader::CSDKMapReader& Reader() const { return m_manager->Facade(); }
};

TEST_P(RoadByIdQueriesTest, ARoadByIdComesWithoutTileDataAndItsExtendedFormWithItsSideData)
{
    for (const bool united : {true, false})
    {
        SCOPED_TRACE(united ? "united" : "not united");
        const RoadMap map = TwoRoads(united ? "deu" : "aut", united);
        // The first map is still loaded in the second round, so the two forms of map carry
        // different codes to keep their ids apart.
        Load(map);

        const MapReader::IRoadSimple::Ptr simple = Take(Reader().GetSimpleRoad(RoadId(map, 1)));
        ASSERT_TRUE(simple);
        EXPECT_EQ(simple->GetId(), RoadId(map, 1));
        EXPECT_EQ(simple->GetElementType(), MapReader::TElementType::RoadClass0);
        EXPECT_EQ(simple->GetTimeZone(), -720);
        EXPECT_FALSE(simple->UseDST());
        EXPECT_EQ(simple->GetGeometry()->front(), LONGPOSITION(100000, 4100000));
        // m_bLoaded says whether the side data were read at all, which the entries alone would not
        // tell.
        EXPECT_FALSE(dynamic_cast<const MapReader::CRoad&>(*simple).GetOffsets().m_bLoaded);

        const IRoadExtended::Ptr extended = Take(Reader().GetExtendedRoad(RoadId(map, 1)));
        ASSERT_TRUE(extended);
        const auto& offsets = dynamic_cast<const MapReader::CRoad&>(*extended).GetOffsets();
        EXPECT_TRUE(offsets.m_bLoaded);
        // Side-data words are pairs of a kind and a value: {0, 100} fills entry 0 and {2, 7} fills
        // entry 8.
        EXPECT_EQ(offsets.m_arrEntries[0], 100u);
        EXPECT_EQ(offsets.m_arrEntries[8], 7u);

        // The addresses take a request of their own and come in record order. The range given as
        // text keeps its letter, so its last number is compared as a string.
        const std::vector<MapReader::CAddress> addresses = Take(extended->GetAddresses());
        ASSERT_EQ(addresses.size(), 2u);
        EXPECT_EQ(addresses[0].GetRoadSide(), MapReader::CAddress::Left);
        EXPECT_EQ(addresses[0].GetFirstNumber(), 12u);
        EXPECT_EQ(addresses[0].GetLastNumber(), 32u);
        EXPECT_EQ(addresses[1].GetHouseNumberPercent(), 9);
        EXPECT_EQ(addresses[1].GetLastNumberStr(), Root::CString("17b"));
        EXPECT_EQ(addresses[1].GetRoadId(), RoadId(map, 1));
    }
}

TEST_P(RoadByIdQueriesTest, IdsOfNoLevelZeroRoadGiveNoRoadAndBadIdsFailWithTheirCause)
{
    const RoadMap map = TwoRoads("deu", true);
    Load(map);
    // The offset is that of a real record, but the id says Lod 1: the answer is a null road, not
    // an error. The id of another kind of object on the next line is treated alike.
    EXPECT_EQ(Take(Reader().GetSimpleRoad(RoadId(map, 0, 1))), nullptr);
    EXPECT_EQ(Take(Reader().GetExtendedRoad(MapReader::CSpeedCamIdImpl::Create(7))), nullptr);

    struct Case
    {
        const char* what;
        CObjectId id;
        const char* error;
    };
    // For a map that is not loaded the message is just its code. 0x7FFFFFFF is the largest signed
    // 32-bit offset, far past the end of this small map.
    const Case cases[] = {
        {"a map that is not loaded", CRoadIdImpl::Create(Library::CIso("fra"), 0, MapReader::Lod(0)), "fra"},
        {"an offset past the file", CRoadIdImpl::Create(Library::CIso("deu"), 0x7FFFFFFF, MapReader::Lod(0)),
         "invalid_offset"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto road = Reader().GetExtendedRoad(c.id);
        ASSERT_TRUE(ResolvesInTime(road));
        ASSERT_TRUE(road.HasException());
        EXPECT_EQ(MessageOf(road.GetException()), c.error);
    }
}

TEST_P(RoadByIdQueriesTest, ExtendedRoadsInBatchesAreReadPerMapAndKeyedById)
{
    const RoadMap germany = TwoRoads("deu", true);
    const RoadMap austria = TwoRoads("aut", false);
    Load(germany);
    Load(austria);

    // The ids of the two maps are interleaved and the first one is repeated at the end. The result
    // is keyed by id, so four requests give three roads.
    const auto byId = Take(Reader().GetExtendedRoads({RoadId(germany, 0), RoadId(austria, 0), RoadId(germany, 1),
                                                      RoadId(germany, 0)}));
    ASSERT_EQ(byId.size(), 3u);
    for (const CObjectId& id : {RoadId(germany, 0), RoadId(austria, 0), RoadId(germany, 1)})
    {
        ASSERT_TRUE(byId.count(id));
        EXPECT_EQ(byId.at(id)->GetId(), id);
        EXPECT_EQ(dynamic_cast<const MapReader::CRoad&>(*byId.at(id)).GetOffsets().m_arrEntries[0], 100u);
    }
    // The element type is written out because GetExtendedRoads also takes simple roads, and bare
    // braces would fit both.
    EXPECT_TRUE(Take(Reader().GetExtendedRoads(std::vector<CObjectId>())).empty());

    // The same from simple roads.
    const MapReader::IRoadSimple::Ptr simple = Take(Reader().GetSimpleRoad(RoadId(austria, 1)));
    // The batch completes the road it is given: the result holds the very object passed in, and
    // that object now has its side data. GetExtendedRoad for a single simple road differs, as it
    // returns another object and leaves its argument alone.
    const auto fromRoads = Take(Reader().GetExtendedRoads(std::vector<MapReader::IRoadSimple::Ptr>{simple}));
    ASSERT_EQ(fromRoads.size(), 1u);
    EXPECT_EQ(fromRoads.begin()->second, simple);
    EXPECT_TRUE(dynamic_cast<const MapReader::CRoad&>(*simple).GetOffsets().m_bLoaded);

    // One road of a map that is not loaded fails the whole batch.
    auto failed = Reader().GetExtendedRoads(
        {RoadId(germany, 0), CRoadIdImpl::Create(Library::CIso("fra"), 0, MapReader::Lod(0))});
    ASSERT_TRUE(ResolvesInTime(failed));
    // The German road is readable on its own, yet no partial result comes back.
    EXPECT_THROW(failed.GetValue(), MapReader::no_map);
    // An empty pointer does not make the call throw; the returned future fails with
    // std::invalid_argument.
    auto foreign = Reader().GetExtendedRoad(MapReader::IRoadSimple::Ptr());
    ASSERT_TRUE(ResolvesInTime(foreign));
    EXPECT_THROW(foreign.GetValue(), std::invalid_argument);
}

// A simple road may be shared with other readers while its extended form is read: that form is a road of its own.
TEST_P(RoadByIdQueriesTest, TheExtendedFormOfASimpleRoadLeavesTheSimpleRoadAsItWas)
{
    const RoadMap austria = TwoRoads("aut", false);
    Load(austria);
    const MapReader::IRoadSimple::Ptr simple = Take(Reader().GetSimpleRoad(RoadId(austria, 1)));
    ASSERT_NE(simple, nullptr);
    const IRoadExtended::Ptr extended = Take(Reader().GetExtendedRoad(simple));
    ASSERT_NE(extended, nullptr);
    EXPECT_NE(extended.get(), simple.get());
    EXPECT_EQ(extended->GetId(), simple->GetId());
    EXPECT_EQ(dynamic_cast<const MapReader::CRoad&>(*extended).GetOffsets().m_arrEntries[0], 100u);
    // Checked after the extended form has arrived, so a read that wrote into the shared road would
    // show here.
    EXPECT_FALSE(dynamic_cast<const MapReader::CRoad&>(*simple).GetOffsets().m_bLoaded);
}

TEST_P(RoadByIdQueriesTest, SideDataThatCannotBeReadFailsTheRoad)
{
    RoadMap map = TwoRoads("deu", false);
    map.level0[0].roads[1].complexOffset = 0x00FFFFFF;  // past the end of ".cof"
    Load(map);
    // Making an extended road includes reading its side data, so the bad offset already fails this
    // query and not some later access.
    auto road = Reader().GetExtendedRoad(RoadId(map, 1));
    ASSERT_TRUE(ResolvesInTime(road));
    EXPECT_THROW(road.GetValue(), Library::CFile::read_error);
}

TEST_P(RoadByIdQueriesTest, ARecordLongerThanAKilobyteReadsWholeAndAnEmptyAddressRecordFailsAsAReadError)
{
    RoadMap map = TwoRoads("deu", true);
    // A reference into the map, so the edits below change what is loaded. They have to come before
    // RoadId is called, since a longer first record moves the second one.
    MapWriter::Level0Road& longRoad = map.level0[0].roads[0];
    // TwoRoads gave the road one point and the loop adds 300. 301 is more than one byte can count,
    // hence the wide count.
    longRoad.attributes[MapWriter::kWidePointCountAttribute] = 1;
    longRoad.attributes[MapWriter::kWideDeltasAttribute] = 1;
    for (int32_t i = 1; i <= 300; ++i)
        longRoad.points.push_back({100010 + i, 4100010 + i});  // 4 bytes a point: past 1024 bytes
    map.addresses = {0, 0, 0, 0, 0};  // an empty record at 3
    Load(map);

    const MapReader::IRoadSimple::Ptr read = Take(Reader().GetSimpleRoad(RoadId(map, 0)));
    ASSERT_TRUE(read);
    const MapReader::RoadGeometry& points = *read->GetGeometry();
    // The last round of the loop adds 100010 + 300 = 100310, so finding this point shows that the
    // tail of the record was read.
    EXPECT_NE(std::find(points.begin(), points.end(), LONGPOSITION(100310, 4100310)), points.end());

    const IRoadExtended::Ptr withAddresses = Take(Reader().GetExtendedRoad(RoadId(map, 1)));
    // The road itself can be read; the address record is first needed by GetAddresses, so the
    // failure belongs to that future.
    ASSERT_TRUE(withAddresses);
    auto addresses = withAddresses->GetAddresses();
    ASSERT_TRUE(ResolvesInTime(addresses));
    EXPECT_THROW(addresses.GetValue(), Library::CFile::read_error);
}

INSTANTIATE_TEST_SUITE_P(FileHandling, RoadByIdQueriesTest, MorvaTest::kBothFileHandlings, MorvaTest::FileHandlingName);
}  // namespace
