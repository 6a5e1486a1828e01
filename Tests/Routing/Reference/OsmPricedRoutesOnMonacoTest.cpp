// The engine-priced reference (MorvaTest::RoutingGraph::OsmPricedRoutes) on drives of Monaco where a turn sits at
// the edge of how the search measures it.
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
}  // namespace
