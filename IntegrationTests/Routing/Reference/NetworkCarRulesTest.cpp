// The rules over a builder network keep turn restrictions over via ways, both in the breaches of a drive and in the
// reference's best drive: on a square A-B-C-D of local roads, 100 units (1e-5 degree) a side, with a detour A-F-D,
// a ban of A-B > B-C > C-D (or an only-turn of A-B > B-C onto the stub C-G) leaves the detour as the best drive
// from A to D. The reference prices a road for access only as the search does: B-C so, the detour is the best
// drive to D, and the square the best to C, a target on such a road. A drive's first turn is measured from its start,
// as the search measures it: from S on the bent road W-S-J, north into J and west-northwest onto J-E is a left turn,
// though from W it runs nearly straight on. A road for access only is a breach as a short cut through, not as the way
// out of a pocket of open roads that leads nowhere else: P-Q is such a pocket, Q-R its road for access only onto the
// open square R-T-U-V, whose diagonal R-K-U is for access only too (each about 550 m), the way out of a start at U
// and in to a destination there.
#include "Support/RoutingGraph/NetworkCarRules.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"

#include "Library/Source/Geo/Geometry.h"
#include "MapBuilder/Network/NetworkBuilder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;
using MorvaTest::RoutingGraph::OsmPricedRoutes;

const std::map<char, MapBuilder::GeoPoint> kPlaces = {
    {'A', {1000000, 4500000}}, {'B', {1000000, 4500100}}, {'C', {1000100, 4500100}}, {'D', {1000100, 4500000}},
    {'F', {1000050, 4499700}}, {'G', {1000200, 4500100}}, {'J', {1001000, 4500000}}, {'S', {1001000, 4499950}},
    {'W', {1001200, 4499950}}, {'E', {1000900, 4500030}}, {'N', {1001000, 4500100}},
    {'P', {1002000, 4500000}}, {'Q', {1002000, 4500200}}, {'R', {1002000, 4500700}}, {'T', {1003000, 4500700}},
    {'U', {1003000, 4501700}}, {'V', {1002000, 4501700}}, {'K', {1002500, 4501200}},
};

Library::LONGPOSITION At(char place)
{
    return {kPlaces.at(place).x, kPlaces.at(place).y};
}

// Metres along the places.
double Metres(const std::string& places)
{
    double metres = 0.0;
    for (size_t i = 0; i + 1 < places.size(); ++i)
        metres += Library::Geometry::HaversineDistance(At(places[i]), At(places[i + 1]));
    return metres;
}

// The ways through the places, ids from 1 on; by default "AB", "BC", "CD", "AF", "FD", "CG".
MapBuilder::Extract Roads(std::initializer_list<const char*> ways = {"AB", "BC", "CD", "AF", "FD", "CG"})
{
    MapBuilder::Extract extract;
    int64_t id = 0;
    for (const char* way : ways)
    {
        MapBuilder::Way road;
        road.id = ++id;
        road.attributes.speedCategory = 5;
        for (const char* place = way; *place != '\0'; ++place)
        {
            road.nodes.push_back(*place);
            road.points.push_back(kPlaces.at(*place));
        }
        extract.ways.push_back(road);
    }
    return extract;
}

// The roads and the restriction over the via way BC.
MapBuilder::Extract Square(bool only)
{
    MapBuilder::Extract extract = Roads();
    extract.restrictions.push_back({1, only, {1}, {}, {2}, {only ? 6 : 3}});
    return extract;
}

TEST(NetworkCarRulesTest, ARestrictionOverAViaWayHoldsInTheBreachesAndTheBestDrive)
{
    for (const bool only : {false, true})
    {
        SCOPED_TRACE(only ? "only onto CG" : "no onto CD");
        MapBuilder::Extract extract = Square(only);
        const std::vector<MapBuilder::RawRestriction> restrictions = extract.restrictions;
        const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
        const OsmCarRules rules = MorvaTest::RoutingGraph::NetworkCarRules({&network}, restrictions);
        const OsmCarRules unrestricted = MorvaTest::RoutingGraph::NetworkCarRules({&network}, {});

        const std::vector<OsmCarRules::Breach> banned = rules.Breaches({At('A'), At('B'), At('C'), At('D')});
        ASSERT_EQ(banned.size(), 1u);
        EXPECT_EQ(banned.front().point, 3u);
        EXPECT_EQ(banned.front().what, "a turn restricted over via ways from way 1 onto way 3");
        EXPECT_TRUE(rules.Breaches({At('D'), At('C'), At('B'), At('A')}).empty());
        EXPECT_TRUE(rules.Breaches({At('A'), At('B'), At('C'), At('G')}).empty());
        EXPECT_TRUE(unrestricted.Breaches({At('A'), At('B'), At('C'), At('D')}).empty());

        const auto best = OsmPricedRoutes(rules).Best(At('A'), At('D'), OsmPricedRoutes::Shortest);
        const auto free = OsmPricedRoutes(unrestricted).Best(At('A'), At('D'), OsmPricedRoutes::Shortest);
        ASSERT_TRUE(best && free);
        EXPECT_NEAR(free->metres, Metres("ABCD"), 0.01);
        EXPECT_NEAR(best->metres, Metres("AFD"), 0.01);
        // From B the via way is driven without the from way: the square is open.
        const auto fromB = OsmPricedRoutes(rules).Best(At('B'), At('D'), OsmPricedRoutes::Shortest);
        ASSERT_TRUE(fromB);
        EXPECT_NEAR(fromB->metres, Metres("BCD"), 0.01);
    }
}

TEST(NetworkCarRulesTest, ARoadForAccessOnlyIsPricedAsTheSearchPricesIt)
{
    MapBuilder::Extract extract = Roads();
    extract.ways[1].attributes.carAccess = MapBuilder::EAccess::Destination;
    const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    const OsmCarRules rules = MorvaTest::RoutingGraph::NetworkCarRules({&network}, {});
    const OsmPricedRoutes priced(rules);
    for (const auto pricing : {OsmPricedRoutes::Shortest, OsmPricedRoutes::Fastest})
    {
        const auto toD = priced.Best(At('A'), At('D'), pricing);
        const auto toC = priced.Best(At('A'), At('C'), pricing);
        ASSERT_TRUE(toD && toC);
        EXPECT_NEAR(toD->metres, Metres("AFD"), 0.01);
        EXPECT_NEAR(toC->metres, Metres("ABC"), 0.01);
        EXPECT_GT(priced.Price({At('A'), At('B'), At('C'), At('D')}, pricing).cost, toD->cost);
    }
}

TEST(NetworkCarRulesTest, ARoadForAccessOnlyIsABreachAsAShortCutNotAsTheWayOutOfAPocket)
{
    MapBuilder::Extract extract = Roads({"PQ", "QR", "RT", "TU", "UV", "VR", "RKU"});
    extract.ways[1].attributes.carAccess = MapBuilder::EAccess::Destination;
    extract.ways[6].attributes.carAccess = MapBuilder::EAccess::Destination;
    const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    const OsmCarRules rules = MorvaTest::RoutingGraph::NetworkCarRules({&network}, {});

    EXPECT_TRUE(rules.Breaches({At('P'), At('Q'), At('R'), At('T')}).empty());
    EXPECT_TRUE(rules.Breaches({At('T'), At('R'), At('Q'), At('P')}).empty());
    EXPECT_TRUE(rules.Breaches({At('U'), At('K'), At('R'), At('T')}).empty());
    EXPECT_TRUE(rules.Breaches({At('T'), At('R'), At('K'), At('U')}).empty());
    const std::vector<OsmCarRules::Breach> shortCut =
        rules.Breaches({At('T'), At('R'), At('K'), At('U'), At('V')});
    ASSERT_EQ(shortCut.size(), 1u);
    EXPECT_EQ(shortCut.front().what, "through way 7, which is open only for access, " +
                                         std::to_string(static_cast<int>(Metres("TRK"))) + " m from the start");
}

TEST(NetworkCarRulesTest, TheFirstTurnIsMeasuredFromTheStart)
{
    MapBuilder::Extract extract = Roads({"WSJ", "JE", "JN"});
    const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    const OsmCarRules rules = MorvaTest::RoutingGraph::NetworkCarRules({&network}, {});
    const OsmPricedRoutes priced(rules);
    const auto best = priced.Best(At('S'), At('E'), OsmPricedRoutes::Fastest);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->turns, 1u);
    EXPECT_NEAR(priced.Price(best->points, OsmPricedRoutes::Fastest).cost, best->cost, 1e-12);
    const auto fromW = priced.Best(At('W'), At('E'), OsmPricedRoutes::Fastest);
    ASSERT_TRUE(fromW);
    EXPECT_EQ(fromW->turns, 0u);
}
}  // namespace
