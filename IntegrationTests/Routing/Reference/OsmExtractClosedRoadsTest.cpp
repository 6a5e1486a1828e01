// North of Bayreuth the westbound A 70 (way 4037863) is entered from the extract only through the closed former car
// park beside it (way 275508560, "access=no"), which leaves it and joins it again 300 m on: a destination 30 m
// behind a start on the carriageway has no legal drive. The backward search took the car park wherever it met the
// end of the destination's road and the route drove through it; the answer is "no route", naming the destination.
#include "Routing/Reference/ExtractRoutes.h"

#include "Support/RoutingGraph/OsmCarRules.h"

#include <gtest/gtest.h>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;

class OsmExtractClosedRoadsTest : public RoutingTest::ModuleOnExtract
{
protected:
    const RoutingTest::OsmExtract& Extract() const override { return RoutingTest::kNorthBayreuth; }
};

TEST_F(OsmExtractClosedRoadsTest, NoRouteGoesRoundAOneWayThroughARoadClosedToCars)
{
    const auto pairs = RoutingTest::OsmRulesOf(Extract()).RandomPairsAlongRoads(196, 2026);
    const auto& [from, to] = pairs[195];
    ASSERT_EQ(RoutingTest::Degrees(from) + " " + RoutingTest::Degrees(to),
              "\"50.03960, 11.50675\" \"50.03958, 11.50705\"");
    // The extract itself, its one-ways as tagged: the node ahead of the start leads on, not to the node behind the
    // destination, and the destination's end is the one cut off.
    const Library::LONGPOSITION ahead(1150652, 5003962);
    const Library::LONGPOSITION behind(1150728, 5003956);
    const Library::LONGPOSITION westward(1149599, 5003938);  // a node of the A 70 1 km on
    EXPECT_TRUE(RoutingTest::OsmRulesOf(Extract()).Reachable(ahead, westward));
    EXPECT_FALSE(RoutingTest::OsmRulesOf(Extract()).Reachable(ahead, behind));
    EXPECT_EQ(RoutingTest::OsmRulesOf(Extract()).CutOffEnd(ahead, behind), OsmCarRules::EEnd::Destination);
    for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
    {
        const RoutingTest::PairRoute& route = RouteOf(from, to, type);
        EXPECT_FALSE(route.routed) << route.metres << " m";
        EXPECT_EQ(route.words, "no route: the destination cannot be reached by car from the start: the destination "
                               "lies on roads cut off from the rest");
    }
}
}  // namespace
