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

// North from the harbour a drive may leave the Avenue Prince Rainier III (D 6007) round the one-way loop way 153244248
// and rejoin it 13 m on, dodging a left turn: a return onto a named road left for local roads, which the search
// prices at 15 times the stretch (the loop and the element rejoined) at 20 km/h. The best drive weighs it as the
// search does, with its stretch carried on, so that its cost is the price of its own points, as a drive without one
// is; the shipped reference's best drive priced none and was a floor under its own price.
TEST(OsmPricedRoutesOnMonacoTest, TheBestDriveCostsWhatItsOwnPointsArePriced)
{
    for (const auto& [from, to] : {std::pair{At(43.73439, 7.41624), At(43.75274, 7.41805)},
                                   std::pair{At(43.75822, 7.47156), At(43.76873, 7.46605)}})
    {
        for (const OsmPricedRoutes::EPricing pricing : {OsmPricedRoutes::Shortest, OsmPricedRoutes::Fastest})
        {
            const auto best = Priced().Best(from, to, pricing);
            ASSERT_TRUE(best);
            const OsmPricedRoutes::Drive own = Priced().Price(best->points, pricing);
            EXPECT_NEAR(own.cost, best->cost, 1e-9 * best->cost);
            EXPECT_EQ(own.shortCuts, best->shortCuts);
            EXPECT_NEAR(own.metres, best->metres, 1e-6);
        }
    }
}
}  // namespace
