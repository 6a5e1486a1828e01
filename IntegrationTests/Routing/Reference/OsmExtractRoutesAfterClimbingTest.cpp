// A car search that climbs to the coarse graph levels once it is far enough from the target cannot come down again
// while it stays that far, and a coarse element that reaches a junction first refuses the level-0 branch there:
// where the only drive leaves the target behind and comes back on local roads, the search ran out of roads and
// answered "no route". Seeded pairs of the extracts where that happened, each held to the best drive priced by the
// search's own rules over the extract itself: north of Bayreuth, pairs 163, 203 and 274, which start on the A 70
// near the extract's west edge (pair 163 on the eastbound way 206617785, its destination 1.1 km away and 17 km to
// drive, on to the next exit and back over the villages); in Andorra, pairs 213 and 288 (16 and 36 km).
// Where the search climbed, a coarse element priced below its own road on level 0 took the junctions from the
// level-0 branch, and the coarse level holds no local roads: Monaco pair 39, shortest, where the best drive (12.8 km)
// leaves the Route de Menton (way 357167422) for a local road 2.2 km from the target, and a coarse element rounded
// half a metre below its road gave a 15.9 km route; north of Bayreuth pair 80, fastest, where the coarse elements
// passed junctions of local roads for no penalty and gave 13.9 km, 1,286 s, for a best drive of 7.8 km, 972 s.
// Where the search read a coarse level at a node, the twins of the node's two roads made it a junction: on Monaco pair
// 72, fastest, the best drive (10.5 km, 706 s) paid the turn penalty at three bends of the Route de la Turbie and the
// Avenue Agerbol where the road merely goes on, and lost to a 7.1 km drive of 744 s through town.
#include "Routing/Reference/ExtractRoutes.h"

#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmPricedRoutes;
using RoutingTest::OsmExtract;

struct ClimbCase
{
    OsmExtract extract;
    size_t pair;  // of the extract's seeded pairs (OsmExtracts.h)
    Routing::ERouteComputeType type = Routing::Shortest;
};

class OsmExtractRoutesAfterClimbingTest : public RoutingTest::ModuleOnExtract,
                                          public ::testing::WithParamInterface<ClimbCase>
{
protected:
    const OsmExtract& Extract() const override { return GetParam().extract; }
};

TEST_P(OsmExtractRoutesAfterClimbingTest, ADriveBackOverLocalRoadsIsFound)
{
    const std::vector<Library::LONGPOSITION> ends = RoutingTest::OsmPairEnds(Extract());
    const Library::LONGPOSITION& from = ends[2 * GetParam().pair];
    const Library::LONGPOSITION& to = ends[2 * GetParam().pair + 1];
    SCOPED_TRACE(RoutingTest::Degrees(from) + " " + RoutingTest::Degrees(to));
    const OsmPricedRoutes priced(RoutingTest::OsmRulesOf(Extract()));
    const bool shortest = GetParam().type == Routing::Shortest;
    const OsmPricedRoutes::EPricing pricing = shortest ? OsmPricedRoutes::Shortest : OsmPricedRoutes::Fastest;
    const std::optional<OsmPricedRoutes::Drive> best = priced.Best(from, to, pricing);
    ASSERT_TRUE(best.has_value());
    const RoutingTest::PairRoute& route = RouteOf(from, to, GetParam().type);
    ASSERT_TRUE(route.routed) << route.words;
    if (shortest)
        EXPECT_NEAR(route.metres, best->metres, best->metres * 0.01);
    else
        EXPECT_NEAR(priced.Price(route.points, pricing).seconds, best->seconds, best->seconds * 0.01);
    EXPECT_TRUE(RoutingTest::OsmRulesOf(Extract()).Breaches(route.points).empty());
}

std::string CaseName(const ::testing::TestParamInfo<ClimbCase>& info)
{
    std::string name;
    for (const char c : std::string(info.param.extract.name))
        name += c == '-' ? '_' : c;
    return name + "_pair_" + std::to_string(info.param.pair) +
           (info.param.type == Routing::Shortest ? "" : "_fastest");
}

INSTANTIATE_TEST_SUITE_P(SeededPairs, OsmExtractRoutesAfterClimbingTest,
                         ::testing::Values(ClimbCase{RoutingTest::kNorthBayreuth, 163},
                                           ClimbCase{RoutingTest::kNorthBayreuth, 203},
                                           ClimbCase{RoutingTest::kNorthBayreuth, 274},
                                           ClimbCase{RoutingTest::kAndorra, 213},
                                           ClimbCase{RoutingTest::kAndorra, 288},
                                           ClimbCase{RoutingTest::kMonaco, 39},
                                           ClimbCase{RoutingTest::kNorthBayreuth, 80, Routing::Fastest},
                                           ClimbCase{RoutingTest::kMonaco, 72, Routing::Fastest}),
                         CaseName);
}  // namespace
