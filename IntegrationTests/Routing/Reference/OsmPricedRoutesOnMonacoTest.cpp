// The engine-priced reference (MorvaTest::RoutingGraph::OsmPricedRoutes) on drives of Monaco where a turn sits at
// the edge of how the search measures it, or a drive takes what the search prices as a bad short cut.
#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;
using MorvaTest::RoutingGraph::OsmPricedRoutes;

Library::LONGPOSITION At(double lat, double lon)
{
    return Library::LONGPOSITION(int32_t(std::lround(lon * 1e5)), int32_t(std::lround(lat * 1e5)));
}

const OsmPricedRoutes& Priced()
{
    static const OsmCarRules rules(MorvaTest::OsmExtractPath());
    static const OsmPricedRoutes priced(rules);
    return priced;
}

// The reference measures turns as the search does. From a start on the loop of a lasso-shaped driveway (way
// 159175448), whose loop the map cuts in two at its middle node, the best drive goes round the loop onto the stem:
// back to the stem is a left turn from the start. And north along Avenue du General Leclerc past Rue du Val Fleuri
// it goes on, a turn the search's whole-unit vectors put just outside the left-turn window, instead of round the
// one-ways of Rue du Val Fleuri.
TEST(OsmPricedRoutesOnMonacoTest, TurnsAreMeasuredAsTheSearchMeasuresThem)
{
    const auto passes = [](const OsmPricedRoutes::Drive& drive, const Library::LONGPOSITION& point)
    { return std::find(drive.points.begin(), drive.points.end(), point) != drive.points.end(); };
    const auto fromTheLoop = Priced().Best(At(43.7491917, 7.4381953), At(43.73718, 7.41700), OsmPricedRoutes::Fastest);
    const auto pastValFleuri = Priced().Best(At(43.75822, 7.47156), At(43.76873, 7.46605), OsmPricedRoutes::Fastest);
    ASSERT_TRUE(fromTheLoop && pastValFleuri);
    EXPECT_TRUE(passes(*fromTheLoop, At(43.7490101, 7.4382761)));     // the loop's middle node
    EXPECT_FALSE(passes(*pastValFleuri, At(43.7597186, 7.4727836)));  // on the first one-way of Rue du Val Fleuri
}

// North from the harbour the best drive leaves the Avenue Prince Rainier III (D 6007) round the one-way loop way
// 153244248 and rejoins it 13 m on, dodging a left turn: a return onto a named road left for local roads, which the
// search prices at 15 times the stretch (the loop and the element rejoined) at 20 km/h. The drive's own price counts
// it, the best drive's cost (a floor) does not, and a shortest search prices none; a drive without one is priced
// exactly as the best drive costs.
TEST(OsmPricedRoutesOnMonacoTest, ABadShortCutIsPricedOnADrivesOwnPriceOnly)
{
    const auto best = Priced().Best(At(43.73439, 7.41624), At(43.75274, 7.41805), OsmPricedRoutes::Fastest);
    const auto plain = Priced().Best(At(43.75822, 7.47156), At(43.76873, 7.46605), OsmPricedRoutes::Fastest);
    ASSERT_TRUE(best && plain);
    const OsmPricedRoutes::Drive own = Priced().Price(best->points, OsmPricedRoutes::Fastest);
    EXPECT_EQ(own.shortCuts, 1u);
    const double stretchMetres = (own.cost - best->cost) * 20'000.0 / 15.0;
    EXPECT_GT(stretchMetres, 50.0);  // the loop alone
    EXPECT_LT(stretchMetres, 3'050.0);
    EXPECT_EQ(Priced().Price(best->points, OsmPricedRoutes::Shortest).shortCuts, 0u);
    const OsmPricedRoutes::Drive plainOwn = Priced().Price(plain->points, OsmPricedRoutes::Fastest);
    EXPECT_EQ(plainOwn.shortCuts, 0u);
    EXPECT_NEAR(plainOwn.cost, plain->cost, 1e-9);
}
}  // namespace
