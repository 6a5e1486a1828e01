// Car routes of the routing module on Monaco between seeded random nodes of car roads, held to the rules of the
// OpenStreetMap extract itself (MorvaTest::RoutingGraph::OsmCarRules, read with libosmium apart from the map
// builder): no route drives a one-way against it, a road closed to cars between the runs at its ends, through a
// barrier that stops cars or a restricted turn; none turns back over the way it came where the road goes on, or
// passes its end to come back; none is shorter than the shortest drive the extract allows (with the length
// distribution against it printed).
// Under the sanitizers the suite routes the first 40 of the 500 seeded pairs of each type; the environment
// variable MORVA_OSM_RULE_PAIRS gives another count of the same pairs (500 for the whole set, as a Release tree
// routes them in about a minute). Every breach is printed with the pair's coordinates.
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;

constexpr size_t kAllPairs = 500;
constexpr size_t kPairsUnderSanitizers = 40;

size_t PairCount()
{
    const char* count = std::getenv("MORVA_OSM_RULE_PAIRS");
    return count != nullptr ? std::min<size_t>(std::stoul(count), kAllPairs) : kPairsUnderSanitizers;
}

std::string Degrees(const Library::LONGPOSITION& position)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(5) << '"' << position.lY / 1e5 << ", " << position.lX / 1e5 << '"';
    return text.str();
}

const OsmCarRules& Rules()
{
    static const OsmCarRules rules(MorvaTest::OsmExtractPath());
    return rules;
}

class OsmRulesOnMonacoTest : public RoutingTest::ModuleOnMonaco,
                             public ::testing::WithParamInterface<Routing::ERouteComputeType>
{
protected:
    void SetUp() override
    {
        ModuleOnMonaco::SetUp();
        Start(0);
    }
};

TEST_P(OsmRulesOnMonacoTest, CarRoutesKeepTheExtractsOneWaysAccessBarriersAndTurnRestrictions)
{
    const std::vector<Library::LONGPOSITION> nodes = Rules().RandomCarNodes(2 * kAllPairs, 2026);
    const size_t count = PairCount();
    size_t routed = 0;
    size_t breaking = 0;
    size_t reversedBreaking = 0;
    std::vector<std::pair<double, size_t>> gaps;  // the route's length over the shortest drive's, less 1; the pair
    std::map<std::string, size_t> byKind;
    for (size_t pair = 0; pair < count; ++pair)
    {
        const Library::LONGPOSITION& from = nodes[2 * pair];
        const Library::LONGPOSITION& to = nodes[2 * pair + 1];
        const auto route = Route(from, to, GetParam());
        if (!route)
        {
            // A request is bound to the car road nearest its position, which is the node's own.
            EXPECT_FALSE(Rules().Reachable(from, to))
                << "pair " << pair << " " << Degrees(from) << " " << Degrees(to) << ": no route where the extract has one";
            std::cout << "pair " << pair << " " << Degrees(from) << " " << Degrees(to) << ": no route\n";
            continue;
        }
        ++routed;
        const std::optional<double> shortest = Rules().ShortestMetres(from, to);
        if (shortest && *shortest > 0.0)
            gaps.push_back({route->Length() / *shortest - 1.0, pair});
        // Shorter than the shortest drive the extract allows (turn restrictions aside) takes a road or a way it
        // does not.
        if (shortest && GetParam() == Routing::Shortest)
        {
            EXPECT_GE(route->Length(), *shortest * 0.99)
                << "pair " << pair << " " << Degrees(from) << " " << Degrees(to);
        }
        const std::vector<Library::LONGPOSITION> points = Points(*route);
        const std::vector<OsmCarRules::Breach> breaches = Rules().Breaches(points);
        // The same drive the other way round breaks one-ways and turns as often as the city has them: the check
        // sees them.
        reversedBreaking += Rules().Breaches({points.rbegin(), points.rend()}).empty() ? 0 : 1;
        breaking += breaches.empty() ? 0 : 1;
        for (const OsmCarRules::Breach& breach : breaches)
        {
            ++byKind[breach.what.substr(0, breach.what.find_first_of("0123456789"))];
            ADD_FAILURE() << "pair " << pair << " " << Degrees(from) << " " << Degrees(to) << ": "
                          << breach.what << " at point " << breach.point;
        }
    }
    std::cout << routed << " of " << count << " pairs routed, " << breaking << " breaking a rule";
    for (const auto& [kind, n] : byKind)
        std::cout << "; " << n << " " << kind;
    std::cout << "; " << reversedBreaking << " of the routes driven backwards break one\n";
    EXPECT_GT(reversedBreaking, routed / 4);
    ASSERT_FALSE(gaps.empty());
    std::sort(gaps.begin(), gaps.end());
    const auto percent = [&](size_t at) { return gaps[std::min(at, gaps.size() - 1)].first * 100; };
    std::cout << "length against the shortest drive: median " << percent(gaps.size() / 2) << "%, 90% within "
              << percent(gaps.size() * 9 / 10) << "%, " << std::count_if(gaps.begin(), gaps.end(), [](const auto& g)
                                                                             { return g.first <= 0.01; })
              << " of " << gaps.size() << " within 1%; the longest:";
    for (size_t i = gaps.size(); i-- > 0 && i + 3 >= gaps.size();)
        std::cout << " pair " << gaps[i].second << " " << Degrees(nodes[2 * gaps[i].second]) << " "
                  << Degrees(nodes[2 * gaps[i].second + 1]) << " (" << gaps[i].first * 100 << "%)";
    std::cout << "\n";
    // Most of Monaco is one network for cars; the others start or end where the extract cuts a road off.
    EXPECT_GE(routed, count * 8 / 10);
}

INSTANTIATE_TEST_SUITE_P(Types, OsmRulesOnMonacoTest, ::testing::Values(Routing::Shortest, Routing::Fastest),
                         [](const auto& type) { return type.param == Routing::Shortest ? "Shortest" : "Fastest"; });
}  // namespace
