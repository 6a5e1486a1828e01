// Car routes of the routing module on Monaco between seeded random nodes of car roads, held to the rules of the
// OpenStreetMap extract itself (MorvaTest::RoutingGraph::OsmCarRules, read with libosmium apart from the map
// builder): no route drives a one-way against it, a road closed to cars between the runs at its ends, through a
// barrier that stops cars or a restricted turn; none turns back over the way it came where the road goes on, or
// passes its end to come back; none is shorter than the shortest drive the extract allows (with the length
// distribution against it printed); and the fastest route between two ends is no slower than the shortest.
// Under the sanitizers the suite routes the first 40 of the 500 seeded pairs of each type; the environment
// variable MORVA_OSM_RULE_PAIRS gives another count of the same pairs (500 for the whole set, as a Release tree
// routes them in about a minute). Every breach is printed with the pair's coordinates.
#include "Routing/Reference/OsmMonacoPairs.h"
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Support/RoutingGraph/OsmCarRules.h"

#include <gtest/gtest.h>

#include <algorithm>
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

using RoutingTest::Degrees;

size_t PairCount()
{
    return RoutingTest::OsmPairCount("MORVA_OSM_RULE_PAIRS");
}

const OsmCarRules& Rules()
{
    return RoutingTest::MonacoCarRules();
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

    // The shortest and the fastest route of the seeded pair; either null where it failed.
    std::pair<Routing::IRoutingSignals::Route, Routing::IRoutingSignals::Route> ShortestAndFastest(size_t pair)
    {
        const std::vector<Library::LONGPOSITION>& nodes = RoutingTest::OsmPairEnds();
        return {Route(nodes[2 * pair], nodes[2 * pair + 1], Routing::Shortest),
                Route(nodes[2 * pair], nodes[2 * pair + 1], Routing::Fastest)};
    }
};

TEST_P(OsmRulesOnMonacoTest, CarRoutesKeepTheExtractsOneWaysAccessBarriersAndTurnRestrictions)
{
    const std::vector<Library::LONGPOSITION>& nodes = RoutingTest::OsmPairEnds();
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

using FastestAgainstShortestOnMonacoTest = OsmRulesOnMonacoTest;

// A fastest route is hardly slower, by the engine's own durations, than the shortest one between the same ends: the
// durations count the turns at the times the fastest search prices them, but not what else the search weighs (a
// price per junction, each road class's time by its speed factor, a return to a road left for a class-4 short cut),
// and a shortest route is priced by its length alone. On 186 of the first 200 pairs routed, 16 fastest routes were
// slower, 14 of them by less than 0.8%; pairs 34 and 161 by 8.3% and 8.7%, over 13.1 and 15.7 km where the shortest
// routes drive 9.7 and 14.5 km. Each route more than 1% slower is printed.
TEST_F(FastestAgainstShortestOnMonacoTest, TheFastestRouteIsHardlySlowerThanTheShortest)
{
    const std::vector<Library::LONGPOSITION>& nodes = RoutingTest::OsmPairEnds();
    const size_t count = PairCount();
    size_t both = 0;
    size_t slower = 0;
    double worst = 1.0;
    for (size_t pair = 0; pair < count; ++pair)
    {
        const Library::LONGPOSITION& from = nodes[2 * pair];
        const Library::LONGPOSITION& to = nodes[2 * pair + 1];
        const auto [shortest, fastest] = ShortestAndFastest(pair);
        if (!shortest || !fastest)
            continue;
        ++both;
        const double ratio = fastest->Duration() / shortest->Duration();
        worst = std::max(worst, ratio);
        if (ratio > 1.01)
        {
            ++slower;
            std::cout << "pair " << pair << " " << Degrees(from) << " " << Degrees(to) << ": fastest "
                      << fastest->Duration() << " s over " << fastest->Length() << " m, shortest "
                      << shortest->Duration() << " s over " << shortest->Length() << " m\n";
        }
    }
    std::cout << slower << " of " << both << " fastest routes more than 1% slower than the shortest, the worst x"
              << worst << "\n";
    EXPECT_LE(slower * 20, both);
    EXPECT_LE(worst, 1.1);
}

// Pair 94 ends on a road the shortest route turns onto across the traffic: the element that reaches the target is
// the end's own, made after the search, and it keeps the turn the search priced on the road it replaces.
TEST_F(FastestAgainstShortestOnMonacoTest, TheTurnOntoTheTargetsRoadCountsInTheDuration)
{
    const std::vector<Library::LONGPOSITION>& nodes = RoutingTest::OsmPairEnds();
    const auto route = Route(nodes[2 * 94], nodes[2 * 94 + 1], Routing::Shortest);
    ASSERT_TRUE(route);
    const auto part = route->At(route->PartCount() - 1);
    const auto last = part->GetPart(part->GetPartsCount() - 1);
    ASSERT_TRUE(last->IsArtificial());
    EXPECT_FLOAT_EQ(last->GetElementInfo().m_fEntryDelaySeconds, 28.8f);
    EXPECT_GT(last->GetDuration(), 28.8);
    float delays = 0.0f;
    for (size_t p = 0; p < route->PartCount(); ++p)
        for (size_t e = 0; e < route->At(p)->GetPartsCount(); ++e)
            delays += route->At(p)->GetPart(e)->GetElementInfo().m_fEntryDelaySeconds;
    // 14.4 s onto a more important road, and twice 28.8 s across the traffic.
    EXPECT_FLOAT_EQ(delays, 72.0f);
}

// Pair 474 ends on roads closed to cars but for access, entered by a turn across the traffic: the turn costs the
// fastest search its own price, not thirty times that, so the route takes it rather than going round a block to
// enter straight, and drives no road twice.
TEST_F(FastestAgainstShortestOnMonacoTest, ATurnOntoARoadClosedToCarsIsNoDearerThanAnyTurn)
{
    const auto [shortest, fastest] = ShortestAndFastest(474);
    ASSERT_TRUE(shortest && fastest);
    EXPECT_LE(fastest->Duration(), shortest->Duration());
    std::map<uint32_t, int> driven;
    for (size_t p = 0; p < fastest->PartCount(); ++p)
        for (size_t e = 0; e < fastest->At(p)->GetPartsCount(); ++e)
            EXPECT_EQ(++driven[fastest->At(p)->GetPart(e)->GetID()], 1)
                << "road " << fastest->At(p)->GetPart(e)->GetID() << " driven again";
}

}  // namespace
