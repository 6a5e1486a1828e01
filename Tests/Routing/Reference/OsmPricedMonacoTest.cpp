// Car routes of the routing module on Monaco between seeded random nodes of car roads, held to the cheapest drive over
// the OpenStreetMap extract itself priced by the search's own cost rules (MorvaTest::RoutingGraph::OsmPricedRoutes):
// the shortest route's length against that drive's, the fastest route's duration against its. The distribution is
// printed, and each pair more than 1% off says where the difference comes from: the engine's route priced by the same
// rules costs more than the best drive (the search missed it: on level 0 or where it may climb), costs the same (a tie
// of costs), or costs less (the engine's costs are not the rules': a cost rule differs, or the route takes what the
// reference forbids). Walkers are held to their own rules and costs the same way. Under the sanitizers the suite routes
// the first 40 of the 500 seeded pairs; the environment variable MORVA_OSM_PRICED_PAIRS gives another count of them.
#include "Routing/Reference/OsmMonacoPairs.h"
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"
#include "Support/Samples/OsmBlobs.h"

#include "Library/Source/Geo/Geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;
using MorvaTest::RoutingGraph::OsmPricedRoutes;

using RoutingTest::Degrees;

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
    // 40 pairs, 27 and 28 of 34 are; of the 500, 388 and 379 of 442. The goal is 95.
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

    // The vehicle's routes of the type between the seeded pairs beside the best drives of the reference: the
    // distribution printed with the worst pairs and their causes; at least withinOnePercentOf100 per 100 within 1%.
    // Lengths are compared for the shortest type, and for the fastest the durations by the rules' timing of the
    // route's own roads (the route's own durations against that timing are printed apart). Each route is held to
    // the rules too; returns how many break one.
    size_t ExpectWithinOnePercent(const OsmCarRules& rules, const OsmPricedRoutes& priced,
                                  Routing::ERouteVehicle vehicle, const Case& c, size_t count)
    {
        const OsmPricedRoutes::EPricing pricing =
            c.type == Routing::Shortest ? OsmPricedRoutes::Shortest : OsmPricedRoutes::Fastest;
        const std::vector<Library::LONGPOSITION> nodes = rules.RandomNodes(2 * RoutingTest::kAllOsmPairs, 2026);
        struct Gap
        {
            double gap;  // the route's length or duration over the best drive's, less 1
            size_t pair;
            std::string why;
        };
        std::vector<Gap> gaps;
        std::map<std::string, size_t> causes;
        std::vector<double> durationRatios;  // the route's duration over its roads' time by the rules
        size_t breaking = 0;
        for (size_t pair = 0; pair < count; ++pair)
        {
            const Library::LONGPOSITION& from = nodes[2 * pair];
            const Library::LONGPOSITION& to = nodes[2 * pair + 1];
            const std::optional<OsmPricedRoutes::Drive> best = priced.Best(from, to, pricing);
            const auto route = RouteOf(from, to, c.type, vehicle);
            if (!route || !best || best->metres <= 0.0)
            {
                EXPECT_FALSE(best && !route) << "pair " << pair << " " << Degrees(from) << " " << Degrees(to)
                                             << ": no route where the reference drives " << best->metres << " m";
                continue;
            }
            const std::vector<Library::LONGPOSITION> points = Points(*route);
            for (const OsmCarRules::Breach& breach : rules.Breaches(points))
                std::cout << "  pair " << pair << " " << Degrees(from) << " " << Degrees(to) << ": " << breach.what
                          << "\n";
            breaking += rules.Breaches(points).empty() ? 0 : 1;
            const OsmPricedRoutes::Drive own = priced.Price(points, pricing);
            durationRatios.push_back(route->Duration() / own.seconds);
            const double gap =
                c.type == Routing::Shortest ? route->Length() / best->metres - 1.0 : own.seconds / best->seconds - 1.0;
            std::string why;
            if (std::abs(gap) > 0.01)
            {
                // Ends nearer than the first level threshold (7.5 km at the least) keep the search on level 0.
                const bool near = Library::Geometry::HaversineDistance(from, to) < 7500.0;
                // The fastest search prices by the map's speeds: where the route's own duration is not its roads'
                // time by the rules, the map's speed categories are not the rules'.
                const bool timedOtherwise =
                    c.type != Routing::Shortest && std::abs(route->Duration() / own.seconds - 1.0) > 0.01;
                why = timedOtherwise ? "the map times the route's roads otherwise than the rules"
                      : own.cost > best->cost * 1.0001
                          ? (near ? "the search missed the cheaper drive, on level 0 (ends within 7.5 km)"
                                  : "the search missed the cheaper drive, with the ends far enough to climb levels")
                      : own.cost < best->cost * 0.9999 ? "the route is cheaper than the reference allows"
                                                       : "a tie of costs";
                ++causes[why];
                std::ostringstream detail;
                detail << why << ": route " << route->Length() << " m, " << route->Duration() << " s, cost " << own.cost
                       << " (" << own.junctions << " junctions, " << own.turns << " turns, " << own.turnsBack
                       << " back); reference " << best->metres << " m, " << best->seconds << " s, cost " << best->cost
                       << " (" << best->junctions << ", " << best->turns << ", " << best->turnsBack << ")";
                why = detail.str();
            }
            gaps.push_back({gap, pair, why});
        }
        EXPECT_FALSE(gaps.empty());
        if (gaps.empty())
            return breaking;
        std::sort(gaps.begin(), gaps.end(), [](const Gap& a, const Gap& b) { return a.gap < b.gap; });
        const auto percent = [&](size_t at) { return gaps[std::min(at, gaps.size() - 1)].gap * 100; };
        const size_t within =
            size_t(std::count_if(gaps.begin(), gaps.end(), [](const Gap& g) { return std::abs(g.gap) <= 0.01; }));
        std::cout << (c.type == Routing::Shortest ? "shortest length" : "fastest duration")
                  << " against the best drive priced by the search's rules: " << within << " of " << gaps.size()
                  << " within 1%; lowest " << percent(0) << "%, median " << percent(gaps.size() / 2) << "%, 90% "
                  << percent(gaps.size() * 9 / 10) << "%, worst " << percent(gaps.size() - 1) << "%; " << breaking
                  << " routes breaking a rule\n";
        std::sort(durationRatios.begin(), durationRatios.end());
        std::cout << "  the routes' durations over their roads' times by the rules: lowest " << durationRatios.front()
                  << ", median " << durationRatios[durationRatios.size() / 2] << ", highest " << durationRatios.back()
                  << "\n";
        for (const auto& [why, n] : causes)
            std::cout << "  " << n << " off by more than 1%: " << why << "\n";
        for (size_t i = gaps.size(); i-- > 0 && i + 5 >= gaps.size();)
            std::cout << "  pair " << gaps[i].pair << " " << Degrees(nodes[2 * gaps[i].pair]) << " "
                      << Degrees(nodes[2 * gaps[i].pair + 1]) << " (" << gaps[i].gap * 100 << "%): " << gaps[i].why
                      << "\n";
        EXPECT_GE(within * 100, gaps.size() * c.withinOnePercentOf100);
        // The reference finds the cheapest drive by its rules; a route cheaper still takes what they forbid or prices
        // differently, as 2 of the 500 fastest car routes do.
        EXPECT_LE(causes["the route is cheaper than the reference allows"] * 100, gaps.size());
        return breaking;
    }
};

TEST_P(OsmPricedOnMonacoTest, CarRoutesAreWithinOnePercentOfTheBestDrivePricedByTheSearchsRules)
{
    // Breaking the rules is OsmRulesMonacoTest's to say.
    ExpectWithinOnePercent(Rules(), Priced(), Routing::CarBasic, GetParam(), PairCount());
}

INSTANTIATE_TEST_SUITE_P(Types, OsmPricedOnMonacoTest,
                         ::testing::Values(Case{Routing::Shortest, 75}, Case{Routing::Fastest, 75}),
                         [](const auto& c) { return c.param.type == Routing::Shortest ? "Shortest" : "Fastest"; });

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
