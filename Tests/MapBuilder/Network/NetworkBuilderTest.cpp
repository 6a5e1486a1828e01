#include "MapBuilder/Network/NetworkBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using MapBuilder::Extract;
using MapBuilder::RawRestriction;
using MapBuilder::RoadNetwork;
using MapBuilder::Way;

// Node n lies at (n * 10, 0) unless given.
Way WayOf(int64_t id, std::vector<int64_t> nodes, std::vector<MapBuilder::GeoPoint> points = {})
{
    Way way;
    way.id = id;
    way.nodes = std::move(nodes);
    way.points = std::move(points);
    for (size_t i = way.points.size(); i < way.nodes.size(); ++i)
        way.points.push_back({static_cast<int32_t>(way.nodes[i] * 10), 0});
    return way;
}

// The roads as "way:from node-to node".
std::vector<std::string> NetworkRoads(const RoadNetwork& network)
{
    std::vector<std::string> roads;
    for (const MapBuilder::Road& road : network.roads)
        roads.push_back(std::to_string(road.way) + ":" + std::to_string(network.junctions[road.from].node) + "-" +
                        std::to_string(network.junctions[road.to].node));
    return roads;
}

//        4
//        |  way 20
//   1 -- 2 -- 3       way 10
//        |
//        5
TEST(NetworkBuilderTest, WaysAreCutAtSharedNodesAndTheirEnds)
{
    Extract extract;
    extract.ways = {WayOf(10, {1, 2, 3}), WayOf(20, {4, 2, 5})};
    const RoadNetwork network = MapBuilder::BuildNetwork(extract);
    EXPECT_EQ(NetworkRoads(network), (std::vector<std::string>{"10:1-2", "10:2-3", "20:4-2", "20:2-5"}));
    ASSERT_EQ(network.junctions.size(), 5u);
    EXPECT_EQ(network.junctions[1].node, 2);
    EXPECT_EQ(network.junctions[1].roads.size(), 4u);
}

//   1 -- 2 -- 3
//        |    |     way 30: 2, 3, 4, 5, 2 (a loop); way 40 ends at 2 from 1
//        5 -- 4
TEST(NetworkBuilderTest, ALoopIsCutAtItsMiddleAndRepeatedPointsAndOnePointStretchesAreLeftOut)
{
    Extract extract;
    extract.ways = {WayOf(30, {2, 3, 4, 5, 2}), WayOf(40, {1, 2}), WayOf(50, {6, 7, 8}, {{60, 0}, {60, 0}, {80, 0}})};
    const RoadNetwork network = MapBuilder::BuildNetwork(extract);
    EXPECT_EQ(NetworkRoads(network), (std::vector<std::string>{"30:2-4", "30:4-2", "40:1-2", "50:6-8"}));
    EXPECT_EQ(network.roads.back().points.size(), 2u);
    EXPECT_EQ(extract.skipped.degenerateWays, 0u);
}

// Way 60 leaves ways 10 and 11 at node 2 by its own node 6, drawn at 2's position; way 70 passes 6. The one-point
// stretch from 2 to 6 was left out, and with it every way from ways 10 and 11 onto ways 60 and 70: nodes a way runs
// between at one position are one junction, and a ban from way 10 onto way 60 at node 6 holds there. A barrier at 6
// stays apart, closing its ways, not ways 10 and 11. Way 80 draws its node 12, where way 90 leaves it, at 11's
// position, which no other way meets: the junction stays 12's, and 11 is no junction.
//
//   1 -- 2 -- 3       ways 10 (1-2) and 11 (2-3)
//        6 -- 7       way 60: 2, 6, 7
//        |
//        8            way 70: 9, 6, 8 (9 north of 6)
//   10 -- 11 -- 13    way 80: 10, 11, 12, 13
//         |
//         14          way 90: 12, 14
TEST(NetworkBuilderTest, NodesAWayRunsBetweenAtOnePositionAreOneJunction)
{
    Extract extract;
    extract.ways = {WayOf(10, {1, 2}),
                    WayOf(11, {2, 3}),
                    WayOf(60, {2, 6, 7}, {{20, 0}, {20, 0}, {70, 0}}),
                    WayOf(70, {9, 6, 8}, {{20, 10}, {20, 0}, {20, -10}}),
                    WayOf(80, {10, 11, 12, 13}, {{100, 0}, {110, 0}, {110, 0}, {130, 0}}),
                    WayOf(90, {12, 14}, {{110, 0}, {110, -10}})};
    extract.restrictions = {RawRestriction{5, false, {10}, {6}, {}, {60}}};
    Extract barred = extract;
    const RoadNetwork network = MapBuilder::BuildNetwork(extract);
    EXPECT_EQ(NetworkRoads(network),
              (std::vector<std::string>{"10:1-2", "11:2-3", "60:2-7", "70:9-2", "70:2-8", "80:10-12", "80:12-13",
                                        "90:12-14"}));
    EXPECT_EQ(extract.skipped.degenerateWays, 0u);
    ASSERT_EQ(network.restrictions.size(), 1u);
    EXPECT_EQ(network.restrictions[0].sequences, (std::vector<std::vector<uint32_t>>{{0, 2}}));

    barred.carBarriers = {6};
    EXPECT_EQ(NetworkRoads(MapBuilder::BuildNetwork(barred)),
              (std::vector<std::string>{"10:1-2", "11:2-3", "60:6-7", "70:9-6", "70:6-8", "80:10-12", "80:12-13",
                                        "90:12-14"}));
}

//        4
//        |  way 20
//   1 -- 2 -- 3       ways 10 (1-2) and 11 (2-3)
//        |  way 21
//        5
TEST(NetworkBuilderTest, RestrictionsBecomeRoadSequencesAtTheirViaJunctionOrAreCountedWithTheirReason)
{
    Extract extract;
    extract.ways = {WayOf(10, {1, 2}), WayOf(11, {2, 3}), WayOf(20, {4, 2}), WayOf(21, {2, 5}), WayOf(30, {6, 2, 7})};
    extract.restrictions = {{100, false, {10}, {2}, {}, {20}}, {101, true, {10}, {2}, {}, {11}},
                            {102, false, {99}, {2}, {}, {20}}, {103, false, {10}, {}, {20}, {11}},
                            {104, false, {10}, {3}, {}, {11}}, {105, false, {30}, {2}, {}, {11}}};
    const RoadNetwork network = MapBuilder::BuildNetwork(extract);

    // Roads by way: 0 = 10, 1 = 11, 2 = 20, 3 = 21, 4 and 5 = 30.
    ASSERT_EQ(network.restrictions.size(), 2u);
    EXPECT_EQ(network.restrictions[0].sequences, (std::vector<std::vector<uint32_t>>{{0, 2}}));
    EXPECT_EQ(network.restrictions[0].junctions, (std::vector<uint32_t>{1}));
    // Only straight on: every other way out is prohibited, the U-turn too.
    EXPECT_EQ(network.restrictions[1].sequences,
              (std::vector<std::vector<uint32_t>>{{0, 0}, {0, 2}, {0, 3}, {0, 4}, {0, 5}}));
    EXPECT_TRUE(network.roads[2].attributes.endsProhibitedManoeuvre);
    EXPECT_FALSE(network.roads[1].attributes.endsProhibitedManoeuvre);

    EXPECT_EQ(extract.skipped.restrictions, 4u);
    EXPECT_EQ(extract.skipped.messages,
              (std::vector<std::string>{
                  "restriction 102: its from or to way is missing or does not end at the via node; left out",
                  // Way 20 meets way 11 only at the via node it starts from.
                  "restriction 103: its via ways do not lead from its from way to its to way; left out",
                  "restriction 104: its from or to way is missing or does not end at the via node; left out",
                  // Way 30 passes the via node: which of its roads is meant is not known.
                  "restriction 105: its from or to way is missing or does not end at the via node; left out"}));
}

// The same junction, where restriction 106 allows only the way on to way 98 and 107 prohibits it, and the extract
// ends before it: every way on that the map has is prohibited by the first, nothing by the second.
TEST(NetworkBuilderTest, AnOnlyRestrictionOntoAWayBeyondTheExtractProhibitsEveryWayOnTheMapHas)
{
    Extract extract;
    extract.ways = {WayOf(10, {1, 2}), WayOf(11, {2, 3}), WayOf(20, {4, 2}), WayOf(21, {2, 5})};
    extract.restrictions = {{106, true, {20}, {2}, {}, {98}}, {107, false, {20}, {2}, {}, {98}}};
    const RoadNetwork network = MapBuilder::BuildNetwork(extract);
    ASSERT_EQ(network.restrictions.size(), 1u);
    EXPECT_EQ(network.restrictions[0].sequences, (std::vector<std::vector<uint32_t>>{{2, 0}, {2, 1}, {2, 2}, {2, 3}}));
    EXPECT_EQ(extract.skipped.messages,
              (std::vector<std::string>{
                  "restriction 107: its from or to way is missing or does not end at the via node; left out"}));
}

//   1 -- 2 -- 3 -- 4       ways 10 (1-2), 11 (2-3, via), 12 (3-4, via), 13 (4-5)
//        |         |       ways 20 (2-6) and 21 (4-7)
//        6         7 -- 5
TEST(NetworkBuilderTest, RestrictionsOverViaWaysBecomeSequencesOverEveryViaRoadKeptAtEachJunctionTheyPass)
{
    Extract extract;
    extract.ways = {WayOf(10, {1, 2}), WayOf(11, {2, 3}), WayOf(12, {3, 4}),
                    WayOf(13, {4, 5}), WayOf(20, {2, 6}), WayOf(21, {4, 7})};
    extract.restrictions = {{100, false, {20}, {}, {11, 12}, {21}},
                            {101, true, {10}, {}, {11, 12}, {13}},
                            {102, false, {20}, {}, {11}, {21}},
                            {103, false, {20}, {4}, {11}, {21}}};
    const RoadNetwork network = MapBuilder::BuildNetwork(extract);

    // Roads by way: 0 = 10, 1 = 11, 2 = 12, 3 = 13, 4 = 20, 5 = 21; junctions by node 1 to 7.
    ASSERT_EQ(network.restrictions.size(), 2u);
    EXPECT_EQ(network.restrictions[0].sequences, (std::vector<std::vector<uint32_t>>{{4, 1, 2, 5}}));
    EXPECT_EQ(network.restrictions[0].junctions, (std::vector<uint32_t>{1, 2, 3}));
    // Only on to way 13 after the via ways: back along them and down way 21 are prohibited.
    EXPECT_EQ(network.restrictions[1].sequences, (std::vector<std::vector<uint32_t>>{{0, 1, 2, 2}, {0, 1, 2, 5}}));
    EXPECT_TRUE(network.roads[5].attributes.endsProhibitedManoeuvre);
    EXPECT_FALSE(network.roads[3].attributes.endsProhibitedManoeuvre);
    EXPECT_EQ(extract.skipped.messages,
              (std::vector<std::string>{
                  // Way 11 alone does not reach way 21.
                  "restriction 102: its via ways do not lead from its from way to its to way; left out",
                  "restriction 103: it needs one from way, one to way and one via node or via ways; left out"}));
}

//   1 -- 2 -- 3       way 10, a barrier that stops cars at node 2; way 20 ends at the barrier 4
//             |
//             4
TEST(NetworkBuilderTest, ABarrierThatStopsCarsCutsItsWayAndBansEveryPassThroughIt)
{
    Extract extract;
    extract.ways = {WayOf(10, {1, 2, 3}), WayOf(20, {3, 4})};
    extract.carBarriers = {2, 4};
    const RoadNetwork network = MapBuilder::BuildNetwork(extract);
    EXPECT_EQ(NetworkRoads(network), (std::vector<std::string>{"10:1-2", "10:2-3", "20:3-4"}));
    // The dead end at node 4 has no way through.
    ASSERT_EQ(network.restrictions.size(), 1u);
    const MapBuilder::Restriction& barrier = network.restrictions.front();
    EXPECT_EQ(barrier.relation, 2);
    EXPECT_EQ(barrier.junctions, (std::vector<uint32_t>{1}));
    EXPECT_EQ(barrier.sequences, (std::vector<std::vector<uint32_t>>{{0, 1}, {1, 0}}));
    EXPECT_TRUE(network.roads[0].attributes.endsProhibitedManoeuvre && network.roads[1].attributes.endsProhibitedManoeuvre);
}

//   1 == 2 -- 3       ways 10 and 20 both run from 1 to 2, one-way each, the other way round; way 30 from 2 to 3
TEST(NetworkBuilderTest, AStretchThatRepeatsAnotherIsMergedIntoItOpenEitherWay)
{
    Extract extract;
    extract.ways = {WayOf(10, {1, 2}), WayOf(20, {2, 1}), WayOf(30, {2, 3})};
    extract.ways[0].attributes.direction = MapBuilder::EDirection::Forward;
    extract.ways[1].attributes.direction = MapBuilder::EDirection::Forward;
    const RoadNetwork network = MapBuilder::BuildNetwork(extract);
    EXPECT_EQ(NetworkRoads(network), (std::vector<std::string>{"10:1-2", "30:2-3"}));
    EXPECT_EQ(network.roads[0].attributes.direction, MapBuilder::EDirection::Both);
    EXPECT_EQ(extract.skipped.repeatedRoads, 1u);
}

TEST(NetworkBuilderTest, AJunctionOfMoreRoadsThanTheGraphHoldsIsAnError)
{
    Extract extract;
    for (int64_t spoke = 0; spoke < 16; ++spoke)
        extract.ways.push_back(WayOf(spoke + 1, {0, 100 + spoke}));
    EXPECT_THROW(MapBuilder::BuildNetwork(extract), std::runtime_error);
}
}  // namespace
