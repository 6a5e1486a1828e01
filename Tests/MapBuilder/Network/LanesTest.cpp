#include "MapBuilder/Network/Lanes.h"

#include "GuidanceNetworks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using MapBuilder::EDirection;
using MapBuilder::LaneConnection;
using MapBuilder::RecordLane;
using MapBuilderTest::DrawnWay;

constexpr uint16_t kAll = MapBuilder::kLaneMotorVehicles;

//              4
//              |          way 2 (3-4), both ways, "lanes=2"
//   1 ======> 3 ====> 5   way 1 (1-3), one way, "turn:lanes=left|through|right"; way 4 (3-5), one way, "lanes=2"
//              |
//              6          way 3 (3-6), both ways, no lanes
struct Crossing
{
    MapBuilder::RoadNetwork network = MapBuilderTest::NetworkOf(
        {{1, {0, 100}}, {3, {100, 100}}, {4, {100, 200}}, {5, {200, 100}}, {6, {100, 0}}},
        {DrawnWay{1, {1, 3}, EDirection::Forward}, DrawnWay{2, {3, 4}}, DrawnWay{3, {3, 6}},
         DrawnWay{4, {3, 5}, EDirection::Forward}});
    MapBuilder::GuidanceExtract extract;

    Crossing()
    {
        using namespace MapBuilder;
        extract.wayLanes[1] = {{{kArrowRight}, {kArrowThrough}, {kArrowLeft}}, {}, {}, false};
        extract.wayLanes[2] = {{{}}, {}, {{}}, true};
        extract.wayLanes[4] = {{{}, {}}, {}, {}, true};
    }

    uint32_t Road(int64_t way) const
    {
        return static_cast<uint32_t>(MapBuilderTest::RoadsOfWay(network, way)[0] - network.roads.data());
    }

    MapBuilder::RoadGuidance Lanes()
    {
        MapBuilder::RoadGuidance guidance;
        MapBuilder::AddLanes(network, extract, guidance, MapBuilder::ELaneCounts::Write);
        return guidance;
    }
};

const MapBuilder::RoadLanes* LanesOf(const MapBuilder::RoadGuidance& guidance, uint32_t road)
{
    for (const MapBuilder::RoadLanes& lanes : guidance.lanes)
    {
        if (lanes.road == road)
            return &lanes;
    }
    return nullptr;
}

std::vector<LaneConnection> Sorted(std::vector<LaneConnection> connections)
{
    std::sort(connections.begin(), connections.end(),
              [](const LaneConnection& a, const LaneConnection& b) { return a.to < b.to; });
    return connections;
}

TEST(LanesTest, ArrowsLeadTheirLanesIntoTheRoadsOfTheirTurnsAndLanesWithoutArrowsGoStraightOnOrTurnAtTheEdge)
{
    Crossing drawn;
    const MapBuilder::RoadGuidance guidance = drawn.Lanes();
    const uint32_t east = drawn.Road(1);
    const uint32_t north = drawn.Road(2);
    const uint32_t south = drawn.Road(3);
    const uint32_t onward = drawn.Road(4);

    const MapBuilder::RoadLanes* arrows = LanesOf(guidance, east);
    ASSERT_NE(arrows, nullptr);
    EXPECT_FALSE(arrows->derived);
    EXPECT_EQ(arrows->lanes, (std::vector<RecordLane>{{MapBuilder::kArrowRight, 1, kAll},
                                                      {MapBuilder::kArrowThrough, 1, kAll},
                                                      {MapBuilder::kArrowLeft, 1, kAll}}));
    // Straight on from lane 2 into both lanes of way 4; lane 3 turns left into way 2's lane away from 3; lane 1
    // turns right into way 3, which has no lanes of its own.
    std::vector<LaneConnection> expected = {{onward, {{2, 1}, {2, 2}}}, {north, {{3, 1}}}, {south, {{1, 1}}}};
    EXPECT_EQ(Sorted(arrows->connections), Sorted(expected));

    // Way 2 is driven into 3 against its points, on its lane 2; it goes straight on into way 3 and, as the
    // leftmost lane, turns left into both lanes of way 4.
    const MapBuilder::RoadLanes* counts = LanesOf(guidance, north);
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(counts->derived);
    EXPECT_EQ(counts->lanes, (std::vector<RecordLane>{{0, 1, kAll}, {0, 2, kAll}}));
    expected = {{onward, {{2, 1}, {2, 2}}}, {south, {{2, 1}}}};
    EXPECT_EQ(Sorted(counts->connections), Sorted(expected));

    // Way 4 ends at a node of no other road: lanes, no connections.
    ASSERT_NE(LanesOf(guidance, onward), nullptr);
    EXPECT_TRUE(LanesOf(guidance, onward)->connections.empty());
    EXPECT_EQ(LanesOf(guidance, south), nullptr);
    EXPECT_EQ(guidance.lanes.size(), 3u);
    for (const MapBuilder::Road& road : drawn.network.roads)
        EXPECT_EQ(road.attributes.lanes, road.way != 3) << "way " << road.way;

    // Left out, the counted ways have no lanes: way 1 leads into them as into roads without lanes.
    Crossing left;
    MapBuilder::RoadGuidance tagged;
    MapBuilder::AddLanes(left.network, left.extract, tagged, MapBuilder::ELaneCounts::Leave);
    ASSERT_EQ(tagged.lanes.size(), 1u);
    EXPECT_EQ(tagged.countedWaysLeftOut, 2u);
    EXPECT_EQ(guidance.countedWaysLeftOut, 0u);
    expected = {{onward, {{2, 1}}}, {north, {{3, 1}}}, {south, {{1, 1}}}};
    EXPECT_EQ(Sorted(tagged.lanes[0].connections), Sorted(expected));
    EXPECT_FALSE(left.network.roads[north].attributes.lanes);
}

//   1 ======> 2 ======> 3   way 1 (1-2), a motorway marked "through|through|slight_right"; way 2 (2-3) goes on
//               `-----> 4   way 3 (2-4), the exit, 6 degrees off to the right
TEST(LanesTest, AtADivergeTheRightmostRoadTakesTheSlightRightLane)
{
    MapBuilder::RoadNetwork network = MapBuilderTest::NetworkOf(
        {{1, {0, 100}}, {2, {100, 100}}, {3, {200, 100}}, {4, {200, 90}}},
        {DrawnWay{1, {1, 2}, EDirection::Forward}, DrawnWay{2, {2, 3}, EDirection::Forward},
         DrawnWay{3, {2, 4}, EDirection::Forward}});
    MapBuilder::GuidanceExtract extract;
    extract.wayLanes[1] = {{{MapBuilder::kArrowSlightRight}, {MapBuilder::kArrowThrough}, {MapBuilder::kArrowThrough}},
                           {},
                           {},
                           false};
    MapBuilder::RoadGuidance guidance;
    MapBuilder::AddLanes(network, extract, guidance, MapBuilder::ELaneCounts::Write);
    const auto road = [&network](int64_t way)
    { return static_cast<uint32_t>(MapBuilderTest::RoadsOfWay(network, way)[0] - network.roads.data()); };
    ASSERT_EQ(guidance.lanes.size(), 1u);
    const std::vector<LaneConnection> expected = {{road(2), {{2, 1}, {3, 1}}}, {road(3), {{1, 1}}}};
    EXPECT_EQ(Sorted(guidance.lanes[0].connections), Sorted(expected));
}

TEST(LanesTest, NoConnectionIntoABannedTurnNorAtAJunctionOfTwoRoads)
{
    Crossing drawn;
    drawn.network.restrictions.push_back({9, {drawn.network.roads[drawn.Road(1)].to}, {{drawn.Road(1), drawn.Road(4)}}});
    const MapBuilder::RoadGuidance guidance = drawn.Lanes();
    for (const LaneConnection& connection : LanesOf(guidance, drawn.Road(1))->connections)
        EXPECT_NE(connection.to, drawn.Road(4));
    EXPECT_EQ(LanesOf(guidance, drawn.Road(1))->connections.size(), 2u);

    //   1 ====> 2 ====> 3   two one-way ways with lanes meet at 2 alone
    MapBuilder::RoadNetwork line = MapBuilderTest::NetworkOf(
        {{1, {0, 0}}, {2, {100, 0}}, {3, {200, 0}}},
        {DrawnWay{1, {1, 2}, EDirection::Forward}, DrawnWay{2, {2, 3}, EDirection::Forward}});
    MapBuilder::GuidanceExtract extract;
    extract.wayLanes[1] = {{{}, {}}, {}, {}, true};
    extract.wayLanes[2] = {{{}, {}}, {}, {}, true};
    MapBuilder::RoadGuidance plain;
    MapBuilder::AddLanes(line, extract, plain, MapBuilder::ELaneCounts::Write);
    ASSERT_EQ(plain.lanes.size(), 2u);
    EXPECT_TRUE(plain.lanes[0].connections.empty());
    EXPECT_TRUE(plain.lanes[1].connections.empty());
}
}  // namespace
