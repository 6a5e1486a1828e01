// Routes on the graded grid between seeded random nodes of its roads, for cars and walkers, held to the cheapest
// drive over the grid's own network priced by the search's published cost rules (NetworkCarRules.h converts the
// builder's network to the reference's rules; OsmPricedRoutes prices them): no route breaks a one-way, a turn
// restriction (over a via node or via ways), an access rule or a barrier, none passes its end and comes back, every
// pair the reference drives is routed, and the share within 1% of the best drive is printed with the worst pairs
// (PricedPairs.h). Pairs lie up to 200 km apart, where the search climbs its graph levels and may miss the best drive
// by design. Each case routes the first 100 of 500 seeded pairs; the environment variable MORVA_GRID_PRICED_PAIRS
// gives another count of them.
#include "Routing/Reference/PricedPairs.h"
#include "Routing/Support/GridRouting.h"

#include "Routing/Source/Routing/Common/OfflineCompute/OfflineComputeProvider.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Support/RoutingGraph/NetworkCarRules.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;
using MorvaTest::RoutingGraph::OsmPricedRoutes;

constexpr size_t kAllPairs = 500;

size_t PairCount()
{
    const char* count = std::getenv("MORVA_GRID_PRICED_PAIRS");
    return count != nullptr ? std::min<size_t>(std::stoul(count), kAllPairs) : 100;
}

struct Case
{
    Routing::ERouteVehicle vehicle;
    Routing::ERouteComputeType type;
    // What holds today, as a bar against regressions: pairs within 1% of the best drive, per 100 routed.
    size_t withinOnePercentOf100;
};

class PricedOnTheGridTest : public RoutingTest::GridRouting, public ::testing::WithParamInterface<Case>
{
protected:
    static OsmCarRules::ETraveller TravellerOf(Routing::ERouteVehicle vehicle)
    {
        return vehicle == Routing::Pedestrian ? OsmCarRules::ETraveller::Walker : OsmCarRules::ETraveller::Car;
    }

    const OsmCarRules& Rules(Routing::ERouteVehicle vehicle) const
    {
        const auto make = [this](OsmCarRules::ETraveller traveller)
        {
            std::vector<MapBuilder::RawRestriction> restrictions = West().restrictions;
            restrictions.insert(restrictions.end(), East().restrictions.begin(), East().restrictions.end());
            return MorvaTest::RoutingGraph::NetworkCarRules({&West().network, &East().network}, restrictions,
                                                            traveller);
        };
        static const OsmCarRules car = make(OsmCarRules::ETraveller::Car);
        static const OsmCarRules walker = make(OsmCarRules::ETraveller::Walker);
        return TravellerOf(vehicle) == OsmCarRules::ETraveller::Walker ? walker : car;
    }

    const OsmPricedRoutes& Priced(Routing::ERouteVehicle vehicle) const
    {
        static const OsmPricedRoutes car(Rules(Routing::CarBasic));
        static const OsmPricedRoutes walker(Rules(Routing::Pedestrian));
        return vehicle == Routing::Pedestrian ? walker : car;
    }

    // The route the routing module computes offline between the roads nearest to the positions; null when it fails.
    std::shared_ptr<Routing::IRoute> RouteOf(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                                             Routing::ERouteVehicle vehicle, Routing::ERouteComputeType type)
    {
        Routing::CRoutingSettings settings = RoutingTest::CarSettings();
        settings.m_eVehicle = vehicle;
        settings.m_eRouteComputeType = type;
        const std::vector<Routing::CComputeRequest> requests = {
            Routing::CComputeRequest::CreateFromPosition(from, vehicle, Routing::Exact),
            Routing::CComputeRequest::CreateFromPosition(to, vehicle, Routing::Exact)};
        std::shared_ptr<Routing::IRoute> route =
            std::make_shared<RouteCompute::CRoute>(*m_provider, Routing::Offline, requests, settings,
                                                   /*alternative=*/false);
        RouteCompute::OfflineComputeProvider compute(
            *m_provider, nullptr, [](const std::shared_ptr<Routing::IRouteID>&, float, int) {},
            RoutingTest::NoTrafficAvoids());
        return compute.DirectRouteCompute(route) ? route : nullptr;
    }
};

TEST_P(PricedOnTheGridTest, RoutesKeepTheRulesAndAreWithinOnePercentOfTheBestDrive)
{
    const Case c = GetParam();
    const OsmCarRules& rules = Rules(c.vehicle);
    const std::vector<Library::LONGPOSITION> ends = rules.RandomNodes(2 * kAllPairs, 2026);
    const RoutingTest::PricedOutcome outcome = RoutingTest::ExpectWithinOnePercent(
        rules, Priced(c.vehicle), c.type, c.withinOnePercentOf100, ends, PairCount(),
        [&](const auto& from, const auto& to) { return RoutingTest::PairRouteOf(RouteOf(from, to, c.vehicle, c.type)); });
    EXPECT_EQ(outcome.breaking, 0u);
    EXPECT_EQ(outcome.unrouted, 0u);
}

// A walker's search is the shortest whatever the type, so walkers are routed once. Of the 100 pairs 97 are routed by
// both, and within 1% are all 97 shortest car routes, 76 fastest and all 97 walks; of the 500, 484 are routed and
// within 1% are 484, 376 (77.7%: 97 of the 108 off missed the cheaper drive, the others are timed otherwise at their
// ends) and 484. None breaks a rule. The fastest routes' misses are the car heuristic's distance-to-target factor:
// while the class-1 to-end distance around the target (about 140-160 km on the grid) is no less than the search's
// closest approach, every road more than 80 km from the target costs 20 times its price, so routes make for the
// target's surroundings before taking the motorways; in a trial without that factor all 97 were within 1%.
INSTANTIATE_TEST_SUITE_P(Cases, PricedOnTheGridTest,
                         ::testing::Values(Case{Routing::CarBasic, Routing::Shortest, 95},
                                           Case{Routing::CarBasic, Routing::Fastest, 75},
                                           Case{Routing::Pedestrian, Routing::Shortest, 95}),
                         [](const auto& c)
                         {
                             return std::string(c.param.vehicle == Routing::Pedestrian ? "Walker" : "Car") +
                                    (c.param.type == Routing::Shortest ? "Shortest" : "Fastest");
                         });
}  // namespace
