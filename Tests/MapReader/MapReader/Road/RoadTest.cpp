/*
 * Builds CRoad objects straight from hand-made records, without a map file, and checks what they
 * answer on their own. RecordOf makes the record and RoadOf hands it to a road whose manager has
 * no map loaded. Answers taken from the record must therefore work as they are, and those that
 * would need the map must come back ready and empty. The last test covers the functions that turn
 * road type masks into element types.
 */
#include "MapReader/Source/MapReader/Road/Road.h"

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/Road/RoadTile.h"
#include "Support/WriterFixtures/RoadMaps.h"

#include <gtest/gtest.h>

namespace
{
using Library::LONGPOSITION;
using MapReader::CRoad;
using MapReader::TElementType;
using MapReader::RoadReader::RoadRecord;

// attributes: stored values.
RoadRecord RecordOf(TElementType::EType type, const std::map<int, uint32_t>& attributes = {})
{
    // Three points, 100 units to the right and then 100 up, with z-level 3 at the first end and 4
    // at the last. The tests on geometry and end positions count on these values.
    RoadRecord record;
    record.m_nOffset = 4096;
    record.m_elementType = type;
    record.m_attributes.SetMask(&MapReader::CAttributeMask::defNewRoadAttributeMask);
    // The values are packed into two words, the form in which the record takes them. The positions
    // used for packing must match the mask set above, or an attribute would be read from the wrong
    // bits.
    const MapWriter::AttributeWords words =
        MapWriter::PackAttributes(MorvaTest::RoadMaps::AttributePositions(), attributes);
    record.m_attributes.SetAttribute2(words.word0, words.word1);
    record.m_geometry = {{1000, 2000}, {1100, 2000}, {1100, 2100}};
    record.m_byZFirst = 3;
    record.m_byZLast = 4;
    return record;
}

// Takes the record by value and moves it into the road, so a test can adjust its own copy first.
CRoad RoadOf(RoadRecord record, int lod = 0, uint8_t timeZone = 0x30)
{
    return CRoad(MapReader::MapManagerImpl::Create(), Library::CIso("deu"), MapReader::Lod(lod), std::move(record),
                 timeZone, {});
}

TEST(RoadTest, RoadTypeFollowsTheRoadClassAtLevelZeroAndTheElementTypeAbove)
{
    struct Case
    {
        int lod;
        TElementType::EType type;
        uint32_t roadClass;
        MapReader::ERoadType expected;
    };
    // At level 0 the attribute decides: with the same element type, class 3 gives a major road and
    // classes 0, 9 and 15 give other roads. Ferries and railways keep their type whatever the
    // class. At level 1 the class is ignored, so RoadClass2 with class 7 is still a major road.
    const Case cases[] = {
        {0, TElementType::RoadClass1, 3, MapReader::MajorRoad}, {0, TElementType::RoadClass1, 9, MapReader::OtherRoad},
        {0, TElementType::RoadClass1, 0, MapReader::OtherRoad}, {0, TElementType::RoadClass1, 15, MapReader::OtherRoad},
        {0, TElementType::Ferry, 3, MapReader::FerryRoad},      {0, TElementType::Railway, 3, MapReader::RailwayRoad},
        {1, TElementType::RoadClass2, 7, MapReader::MajorRoad}, {1, TElementType::Ferry, 0, MapReader::FerryRoad},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "lod " << c.lod << ", type " << c.type << ", class " << c.roadClass);
        EXPECT_EQ(RoadOf(RecordOf(c.type, {{MapReader::RoadTypeCode, c.roadClass}}), c.lod).GetRoadType(), c.expected);
    }
}

TEST(RoadTest, StaticDirectionAndTimeZone)
{
    EXPECT_EQ(RoadOf(RecordOf(TElementType::RoadClass0, {{MapReader::DirectionTraffic, 0}})).GetDirectionOfTraffic(),
              MapReader::BothWays);
    EXPECT_EQ(RoadOf(RecordOf(TElementType::RoadClass0, {{MapReader::DirectionTraffic, 1}})).GetDirectionOfTraffic(),
              MapReader::AlongGeometry);
    EXPECT_EQ(RoadOf(RecordOf(TElementType::RoadClass0, {{MapReader::DirectionTraffic, 3}})).GetDirectionOfTraffic(),
              MapReader::Closed);

    // The zone byte holds both the offset and the daylight saving flag: 0x30 gives 0 without it,
    // 0x80 gives -720 with it.
    const CRoad utc = RoadOf(RecordOf(TElementType::RoadClass0), 0, 0x30);
    EXPECT_EQ(utc.GetTimeZone(), 0);
    EXPECT_FALSE(utc.UseDST());
    const CRoad west = RoadOf(RecordOf(TElementType::RoadClass0), 0, 0x80);
    EXPECT_EQ(west.GetTimeZone(), -720);
    EXPECT_TRUE(west.UseDST());
}

TEST(RoadTest, ReverseGeometryGivesAReversedCopyAndLeavesTheSharedGeometryAlone)
{
    const CRoad road = RoadOf(RecordOf(TElementType::RoadClass0));
    const std::shared_ptr<const MapReader::RoadGeometry> shared = road.GetGeometry();
    const std::shared_ptr<const MapReader::RoadGeometry> reversed = road.ReverseGeometry();
    EXPECT_EQ(*reversed, (std::vector<LONGPOSITION>{{1100, 2100}, {1100, 2000}, {1000, 2000}}));
    EXPECT_EQ(*shared, (std::vector<LONGPOSITION>{{1000, 2000}, {1100, 2000}, {1100, 2100}}));
    // Compares pointers, not points: the road must still hand out the very same geometry object.
    EXPECT_EQ(road.GetGeometry(), shared);
    // The first end keeps its own z-level, which shows that reversing did not swap the ends of the
    // road.
    EXPECT_EQ(road.GetXYZFirstPosition(), Library::LONGPOSITION_XYZ(1000, 2000, 3));
}

TEST(RoadTest, OnePointHasNoLengthAndBothEndsAtIt)
{
    RoadRecord record = RecordOf(TElementType::RoadClass0);
    record.m_geometry = {{1000, 2000}};
    const CRoad road = RoadOf(std::move(record));
    EXPECT_EQ(road.GetRoadLength(), 0.0);
    // Both ends share the position but not the z-level: 3 belongs to the first end and 4 to the
    // last.
    EXPECT_EQ(road.GetXYZFirstPosition(), Library::LONGPOSITION_XYZ(1000, 2000, 3));
    EXPECT_EQ(road.GetXYZLastPosition(), Library::LONGPOSITION_XYZ(1000, 2000, 4));
    EXPECT_GT(RoadOf(RecordOf(TElementType::RoadClass0)).GetRoadLength(), 0.0);
}

TEST(RoadTest, ARoadWithoutAddressesAnswersAtOnceWithoutItsMap)
{
    // The map "deu" is not loaded: nothing may be looked up.
    auto addresses = RoadOf(RecordOf(TElementType::RoadClass0)).GetAddresses();
    // Asked before GetValue, because a lookup still under way would also end up with a value or an
    // error later.
    ASSERT_TRUE(addresses.IsReady());
    EXPECT_TRUE(addresses.GetValue().empty());
}

TEST(RoadTest, LanesWithoutARecordOrWithoutTheMapAreAReadyEmptyPair)
{
    CRoad road = RoadOf(RecordOf(TElementType::RoadClass0));
    // Lives outside the loop: the first pass uses it without a lane entry, the second sets one.
    // The same road is asked again, so SetOffsets must replace what the first pass left.
    MapReader::RoadFerryOffsets offsets;
    for (const bool withRecord : {false, true})
    {
        SCOPED_TRACE(withRecord ? "a lane record, the map not loaded" : "no lane record");
        if (withRecord)
            offsets.m_arrEntries[MapReader::RoadFerryOffsets::LaneAssist] = 16;
        road.SetOffsets(offsets);
        auto lanes = road.GetLanes();
        ASSERT_TRUE(lanes.IsReady());
        const auto [directions, conectivity] = lanes.GetValue();
        EXPECT_EQ(directions.GetDirectionsCount(), 0u);
        EXPECT_EQ(conectivity.GetLanesCount(), 0u);
        EXPECT_EQ(conectivity.GetConectivityCount(), 0u);
    }
}

TEST(RoadTest, RoadTypeMasksSelectElementTypes)
{
    using MapReader::DataHelper::RCDtoRC;
    using MapReader::DataHelper::RCDtoRC_local;
    using Types = std::vector<TElementType::EType>;
    // Each bit of the mask adds one element type. Bits 4 and 8 both stand for RoadClass2, which is
    // therefore listed twice: duplicates are not removed.
    EXPECT_EQ(RCDtoRC(static_cast<MapReader::ERoadType>(4 | 8)),
              (Types{TElementType::RoadClass2, TElementType::RoadClass2}));
    EXPECT_EQ(RCDtoRC(static_cast<MapReader::ERoadType>(1 | 1024)),
              (Types{TElementType::RoadClass0, TElementType::Railway}));
    EXPECT_TRUE(RCDtoRC(static_cast<MapReader::ERoadType>(0)).empty());
    // A bit without an element type adds nothing and is not an error.
    EXPECT_TRUE(RCDtoRC(static_cast<MapReader::ERoadType>(2048)).empty());
    // This variant returns a single type, so a mask of two bits gives None, even though both bits
    // lead to the same type above.
    EXPECT_EQ(RCDtoRC_local(static_cast<MapReader::ERoadType>(4 | 8)), TElementType::None);
    EXPECT_EQ(RCDtoRC_local(static_cast<MapReader::ERoadType>(0)), TElementType::None);
    EXPECT_EQ(RCDtoRC_local(MapReader::FerryRoad), TElementType::Ferry);
    EXPECT_EQ(RCDtoRC_local(MapReader::LocalRoadMinorImportance), TElementType::RoadClass4);
}
}  // namespace
