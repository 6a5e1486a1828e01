/*
 * Checks how the engine's lane guidance becomes a public LaneAssistInfo. Single lanes are
 * described by LaneWord, packed into a CLaneInfo, placed on a one-road route and converted, which
 * lets the tests look at one field at a time. A larger route then covers the order of roads and
 * lanes, the leaving roads and the fields of the road itself. Unlike a missing level, an unknown
 * lane value or a road without an id makes the whole conversion throw std::logic_error.
 */
#include "Core/Navigation/LaneConversions.h"

#include "Support/Lanes/LaneAssistRoads.h"

#include "MapReader/Source/MapReader/MapObjects/RoadObjectImpl.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Morva::Navigation::Lane;
using Morva::Navigation::LaneAssistInfo;
using Morva::Navigation::MakeLaneAssistInfo;
using Direction = Lane::ELaneDirection;

// A lane's packed word from its fields, as the map stores them.
struct LaneWord
{
    // The packed word gives arrows bits 0 to 8, divider 9 to 12, speedCode 13 to 17,
    // singleOccupancy 18 and 19, minimumOccupancy 20 to 22, and type the bits from 23 up. Nothing
    // is masked, so a value too large for its field would spill into the next one.
    uint32_t arrows = 0;  // bit 0 straight ... bit 8 U-turn right
    uint32_t divider = 0;
    uint32_t speedCode = 0;
    uint32_t singleOccupancy = 0;
    uint32_t minimumOccupancy = 0;
    uint32_t type = 0;
    // The end and the highlighting are not part of the packed word and are set on the lane
    // afterwards.
    CLaneInfo::EFormingEndingLane end = CLaneInfo::None;
    bool highlighted = false;

    CLaneInfo Lane() const
    {
        CLaneInfo lane(arrows | divider << 9 | speedCode << 13 | singleOccupancy << 18 | minimumOccupancy << 20 |
                       type << 23);
        lane.SetFormingEnding(end);
        lane.SetHighlighted(highlighted);
        return lane;
    }
};

// Takes a complete road from the route helper and replaces only its lanes, so that the road itself
// converts without error and the given lane alone decides the outcome.
Navigation::CLanesInfo OneRoadWith(const CLaneInfo& lane)
{
    std::vector<Navigation::CRouteRoadData> roads = MorvaTest::LaneAssistRoute({{1, {{0, 0}, {100, 0}}, "through:true"}});
    roads[0].m_lanes = {lane};
    return Navigation::CLanesInfo(std::move(roads), units::length::meter_t(10.0), true);
}

Lane Converted(const LaneWord& word)
{
    // at() throws if the road or the lane is absent, which fails the test instead of reading past
    // the end.
    return MakeLaneAssistInfo(OneRoadWith(word.Lane())).roadsInLevels.at(0).lanes.at(0);
}

TEST(LaneConversionsTest, ALanesFieldsAreItsWordsFields)
{
    // These fields pack into 0x2594E41: 0x41 for the arrows, 7 << 9 = 0xE00, 10 << 13 = 0x14000, 2
    // << 18 = 0x80000, 5 << 20 = 0x500000 and 4 << 23 = 0x2000000.
    const Lane lane = Converted({.arrows = 0b1000001,
                                 .divider = 7,
                                 .speedCode = 10,
                                 .singleOccupancy = 2,
                                 .minimumOccupancy = 5,
                                 .type = 4,
                                 .end = CLaneInfo::Junction,
                                 .highlighted = true});
    // Bits 0 and 6 are set; the directions are listed from the lowest bit up.
    EXPECT_EQ(lane.directions, (std::vector<Direction>{Direction::Straight, Direction::Left}));
    EXPECT_EQ(lane.divider, 7);
    // The speed is stored as a code, not as a number: code 10 stands for 50.
    EXPECT_EQ(lane.speedRestriction, 50u);
    EXPECT_EQ(lane.singleOccupancy, 2);
    EXPECT_EQ(lane.minOccupancy, 5);
    EXPECT_EQ(lane.laneType, 4);
    EXPECT_EQ(lane.endType, 4);
    EXPECT_TRUE(lane.highlighted);

    EXPECT_TRUE(Converted({}).directions.empty());
    // All nine arrow bits give nine directions; 0x100 is bit 8 alone.
    EXPECT_EQ(Converted({.arrows = 0x1FF}).directions.size(), 9u);
    EXPECT_EQ(Converted({.arrows = 0x100}).directions, std::vector<Direction>{Direction::UTurnRight});
}

// A field beyond what the record names fails the whole result.
TEST(LaneConversionsTest, AFieldWithoutAPublicNameFailsTheResult)
{
    // Each row sets a single field and leaves the others 0. The values still fit into their bits,
    // for instance 8 into the divider's four, so they reach the conversion unchanged instead of
    // disturbing the neighbouring field.
    const struct
    {
        const char* name;
        LaneWord word;
    } cases[] = {
        {"lane type", {.type = 5}},
        {"single occupancy", {.singleOccupancy = 3}},
        {"minimum occupancy", {.minimumOccupancy = 6}},
        {"divider", {.divider = 8}},
        {"end", {.end = static_cast<CLaneInfo::EFormingEndingLane>(5)}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        try
        {
            MakeLaneAssistInfo(OneRoadWith(c.word.Lane()));
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << "converted";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "unhandled enum type");
        }
    }
}

// Two route roads, a road leaving the first's end:
//
//        C (3)
//        |
//   A----B----D
//     1     2
TEST(LaneConversionsTest, TheRoadsAreTheRoutesInItsOrderWithTheirLeavingRoads)
{
    // The lane texts run from left to right, and the second argument attaches road 3 to route road
    // 1. The trailing 1 of road 2 is its connected lanes offset.
    std::vector<Navigation::CRouteRoadData> roads =
        MorvaTest::LaneAssistRoute({{1, {{0, 0}, {100, 0}}, "left:false|through:true|through;right:true"},
                                    {2, {{100, 0}, {200, 0}}, "through:true|through:true", 1}},
                                   {{1, {{3, {{100, 0}, {100, 80}}, "left:false"}}}});
    roads[0].m_dRouteStartDistance = units::length::meter_t(99.99);
    roads[0].m_lanesConnectivity = {{false, true}, {true, false}};  // two rows for three lanes, kept as they are
    roads[0].m_routeLanes = {false, true, true};
    // A road without a level is valid and is reported as level -1.
    roads[1].m_lod.reset();
    // The roads are passed as a copy, since the expectations below compare against them and the
    // last check uses them again.
    const LaneAssistInfo info = MakeLaneAssistInfo(Navigation::CLanesInfo(roads, units::length::meter_t(42.9), true));

    EXPECT_EQ(info.distance, 42);
    EXPECT_TRUE(info.canShow);
    ASSERT_EQ(info.roadsInLevels.size(), 2u);
    const Morva::Navigation::RouteRoadData& ab = info.roadsInLevels[0];
    EXPECT_EQ(ab.objectId.bytes, roads[0].m_id.Serialize().GetBytes());
    EXPECT_EQ(ab.routeStartDistance, 99);
    EXPECT_EQ(ab.roadLevel, 0);
    EXPECT_TRUE(ab.rightSideDriving);
    EXPECT_EQ(ab.laneConnections, roads[0].m_lanesConnectivity);
    EXPECT_EQ(ab.allowedLanes, (std::vector<bool>{false, true, true}));
    ASSERT_EQ(ab.lanes.size(), 3u);
    // The converted lanes are numbered from the right: lane 0 is the last of the text,
    // "through;right", and lane 2 is "left".
    EXPECT_EQ(ab.lanes[0].directions, (std::vector<Direction>{Direction::Straight, Direction::Right})) << "rightmost";
    EXPECT_EQ(ab.lanes[2].directions, std::vector<Direction>{Direction::Left});
    ASSERT_EQ(ab.geometry.size(), 2u);
    // The helper's 100 along the first axis comes out as 0.001 degree of longitude, and the
    // leaving road's 80 along the second as 0.0008 of latitude.
    EXPECT_DOUBLE_EQ(ab.geometry[1].longitude, 0.001);
    ASSERT_EQ(ab.leavingRoads.size(), 1u);
    EXPECT_EQ(ab.leavingRoads[0].objectId.bytes, roads[0].m_leavingRoads[0].m_id.Serialize().GetBytes());
    EXPECT_EQ(ab.leavingRoads[0].lanes.size(), 1u);
    EXPECT_DOUBLE_EQ(ab.leavingRoads[0].geometry[1].latitude, 0.0008);
    EXPECT_EQ(info.roadsInLevels[1].connectedLanesOffset, 1);
    EXPECT_EQ(info.roadsInLevels[1].roadLevel, -1) << "no level";
    EXPECT_TRUE(info.roadsInLevels[1].leavingRoads.empty());

    // An empty route is no error: the result has no roads but still carries its distance.
    const LaneAssistInfo none = MakeLaneAssistInfo(Navigation::CLanesInfo({}, units::length::meter_t(7.5), false));
    EXPECT_TRUE(none.roadsInLevels.empty());
    EXPECT_EQ(none.distance, 7);

    // A default id cannot be serialized into the record. It is put on the second road, so one bad
    // road is enough to fail a route whose first road is fine.
    roads[1].m_id = MapReader::CObjectId();
    EXPECT_THROW(MakeLaneAssistInfo(Navigation::CLanesInfo(roads, units::length::meter_t(42.9), true)),
                 std::logic_error)
        << "a road of no id";
}
}  // namespace
