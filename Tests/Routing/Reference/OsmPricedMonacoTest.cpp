// Car routes of the routing module on Monaco between seeded random nodes of car roads, held to the cheapest drive over
// the OpenStreetMap extract itself priced by the search's own cost rules (MorvaTest::RoutingGraph::OsmPricedRoutes):
// the shortest route's length against that drive's, the fastest route's duration against its (PricedPairs.h prints
// the distribution and where each pair more than 1% off differs). Walkers are held to their own rules and costs the
// same way. Under the sanitizers the suite routes the first 40 of the 500 seeded pairs; the environment variable
// MORVA_OSM_PRICED_PAIRS gives another count of them.
#include "Routing/Reference/OsmMonacoPairs.h"
#include "Routing/Reference/PricedPairs.h"
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;
using MorvaTest::RoutingGraph::OsmPricedRoutes;

size_t PairCount()
{
    return RoutingTest::OsmPairCount("MORVA_OSM_PRICED_PAIRS");
}

const OsmCarRules& Rules()
{
    return RoutingTest::MonacoCarRules();
}

const OsmPricedRoutes& Priced()
{
    static const OsmPricedRoutes priced(Rules());
    return priced;
}

const OsmCarRules& WalkerRules()
{
    static const OsmCarRules rules(MorvaTest::OsmExtractPath(), OsmCarRules::ETraveller::Walker);
    return rules;
}

struct Case
{
    Routing::ERouteComputeType type;
    // What holds today, as a bar against regressions: pairs within 1% of the best drive, per 100 routed. Of the
    // 40 pairs, 28 and 32 of 34 are; of the 500, 409 and 405 of 442 (92.5% and 91.6%). The goal is 95. The rest is
    // the search's own design, which the rules do not model: in trials with the search kept on graph level 0
    // (beyond 1.5 times the class-3 to-end distance from the target, a couple of km in town, it climbs to levels
    // without class-4 roads) 433 and 415 were within 1%; with the class-4 short-cut price left out instead, 419 and
    // 431; with both, 442 and 441.
    size_t withinOnePercentOf100;
};

class OsmPricedOnMonacoTest : public RoutingTest::ModuleOnMonaco, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        ModuleOnMonaco::SetUp();
        Start(0);
    }

    Routing::IRoutingSignals::Route RouteOf(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                                            Routing::ERouteComputeType type, Routing::ERouteVehicle vehicle)
    {
        Routing::CRoutingSettings settings = Settings(type);
        settings.m_eVehicle = vehicle;
        const auto id = m_routing->NewComputeId(nullptr);
        m_routing->Compute(id, {RequestNear(from, vehicle), RequestNear(to, vehicle)}, settings);
        return PrimaryRoute(id);
    }

    // The vehicle's routes of the type between the seeded pairs held to the reference (PricedPairs.h); how many
    // break a rule.
    size_t ExpectWithinOnePercent(const OsmCarRules& rules, const OsmPricedRoutes& priced,
                                  Routing::ERouteVehicle vehicle, const Case& c, size_t count)
    {
        const std::vector<Library::LONGPOSITION> nodes = rules.RandomNodes(2 * RoutingTest::kAllOsmPairs, 2026);
        return RoutingTest::ExpectWithinOnePercent(
                   rules, priced, c.type, c.withinOnePercentOf100, nodes, count,
                   [&](const Library::LONGPOSITION& from, const Library::LONGPOSITION& to)
                   { return RouteOf(from, to, c.type, vehicle); })
            .breaking;
    }
};

TEST_P(OsmPricedOnMonacoTest, CarRoutesAreWithinOnePercentOfTheBestDrivePricedByTheSearchsRules)
{
    // Breaking the rules is OsmRulesMonacoTest's to say.
    ExpectWithinOnePercent(Rules(), Priced(), Routing::CarBasic, GetParam(), PairCount());
}

INSTANTIATE_TEST_SUITE_P(Types, OsmPricedOnMonacoTest,
                         ::testing::Values(Case{Routing::Shortest, 80}, Case{Routing::Fastest, 90}),
                         [](const auto& c) { return c.param.type == Routing::Shortest ? "Shortest" : "Fastest"; });

// The reference measures turns as the search does. From a start on the loop of a lasso-shaped driveway (way
// 159175448), whose loop the map cuts in two at its middle node, the best drive goes round the loop onto the stem:
// back to the stem is a left turn from the start. And north along Avenue du General Leclerc past Rue du Val Fleuri
// it goes on, a turn the search's whole-unit vectors put just outside the left-turn window, instead of round the
// one-ways of Rue du Val Fleuri.
TEST(OsmPricedRoutesOnMonacoTest, TurnsAreMeasuredAsTheSearchMeasuresThem)
{
    const auto at = [](double lat, double lon)
    { return Library::LONGPOSITION(int32_t(std::lround(lon * 1e5)), int32_t(std::lround(lat * 1e5))); };
    const auto passes = [](const OsmPricedRoutes::Drive& drive, const Library::LONGPOSITION& point)
    { return std::find(drive.points.begin(), drive.points.end(), point) != drive.points.end(); };
    const auto fromTheLoop = Priced().Best(at(43.7491917, 7.4381953), at(43.73718, 7.41700), OsmPricedRoutes::Fastest);
    const auto pastValFleuri = Priced().Best(at(43.75822, 7.47156), at(43.76873, 7.46605), OsmPricedRoutes::Fastest);
    ASSERT_TRUE(fromTheLoop && pastValFleuri);
    EXPECT_TRUE(passes(*fromTheLoop, at(43.7490101, 7.4382761)));     // the loop's middle node
    EXPECT_FALSE(passes(*pastValFleuri, at(43.7597186, 7.4727836)));  // on the first one-way of Rue du Val Fleuri
}

using OsmPricedWalksOnMonacoTest = OsmPricedOnMonacoTest;

// A walker's search is the shortest whatever the type. Of the 40 pairs 35 of 38 are within 1% of the best walk, of
// the 500, 467 of 486 (the goal of 95 met); none breaks a walker's rule.
TEST_F(OsmPricedWalksOnMonacoTest, WalksAreWithinOnePercentOfTheBestWalkAndKeepTheWalkersRules)
{
    static const OsmPricedRoutes priced(WalkerRules());
    EXPECT_EQ(
        ExpectWithinOnePercent(WalkerRules(), priced, Routing::Pedestrian, Case{Routing::Shortest, 90}, PairCount()),
        0u);
}
}  // namespace
