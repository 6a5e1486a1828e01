// Routes of the routing module on the maps the build makes of the real extracts of Data/osm, between seeded random
// nodes of their roads, held to the extracts themselves (read with libosmium apart from the map builder):
// - the rules (MorvaTest::RoutingGraph::OsmCarRules): no car route drives a one-way against it, a road closed to cars
//   between the runs at its ends, a road open only for access as a through road, through a barrier that stops cars
//   or a restricted turn; none turns back where the road goes on, passes its end to come back or comes back through
//   its start; each ends at its destination, or where no legal drive reaches that, at the nearest place one does;
//   none is shorter than the shortest drive the extract allows to its end; the line each route exports is its own
//   roads in order; and "no route" comes only where the extract has none, naming the end that is cut off;
// - the best drive priced by the search's own cost rules (MorvaTest::RoutingGraph::OsmPricedRoutes, PricedPairs.h):
//   the share of shortest lengths, fastest durations and walks within 1% of it, every pair off by more printed with
//   its cause;
// - the route types against each other: a shortest route no longer than the fastest one of the same pair, a fastest
//   route no slower than the shortest;
// - pgRouting, an outside router over the same extract: the shortest drives of the rules agree with its lengths, and
//   no shortest route is shorter than its.
// Each extract is a suite of its own. Each check routes the extract's first 30 of 500 seeded pairs (OsmExtracts.h,
// which keeps the four suites within two CPU-minutes of the sanitizer tree); the environment variables
// MORVA_OSM_RULE_PAIRS, MORVA_OSM_PRICED_PAIRS and MORVA_OSM_PEER_PAIRS give other counts for the checks, each route
// computed once per process whichever checks ask for it.
#include "Routing/Reference/ExportedLine.h"
#include "Routing/Reference/ExtractRoutes.h"
#include "Routing/Reference/PricedPairs.h"

#include "Library/Source/Geo/Geometry.h"

#include "Support/RoutingGraph/OsmCarRules.h"
#include "Support/RoutingGraph/OsmDividedRoads.h"
#include "Support/RoutingGraph/OsmPricedRoutes.h"
#include "Support/RoutingGraph/PgRoutingPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using MorvaTest::RoutingGraph::OsmCarRules;
using MorvaTest::RoutingGraph::OsmPricedRoutes;
using RoutingTest::Degrees;
using RoutingTest::OsmExtract;
using RoutingTest::PairRoute;

// What holds on an extract, as bars against regressions: routes strictly within 1% of the best drive, per 100 routed
// (of 500 seeded pairs at least 99 in 100 on every extract); routes
// between positions along roads that break a rule (each printed: the open faults of the extract).
struct ExtractCase
{
    OsmExtract extract;
    size_t shortestWithin;
    size_t fastestWithin;
    size_t walksWithin;
    size_t faultyAlongRoads = 0;
    // Seeded pairs beyond the first few whose shortest and fastest routes once missed the best drive.
    std::vector<size_t> onceMissed = {};
    // Seeded pairs beyond the first few whose shortest route was once longer than the fastest, or the fastest slower
    // than the shortest by more than a fifth.
    std::vector<size_t> onceLonger = {};
};

class OsmExtractRoutesTest : public RoutingTest::ModuleOnExtract, public ::testing::WithParamInterface<ExtractCase>
{
protected:
    const OsmExtract& Extract() const override { return GetParam().extract; }

    const OsmCarRules& Rules() const { return RoutingTest::OsmRulesOf(Extract()); }
    // Per extract and traveller, so that the suites of several extracts may run in one process.
    const OsmPricedRoutes& Priced(OsmCarRules::ETraveller traveller = OsmCarRules::ETraveller::Car) const
    {
        static std::map<std::pair<std::string, OsmCarRules::ETraveller>, std::unique_ptr<OsmPricedRoutes>> priced;
        std::unique_ptr<OsmPricedRoutes>& known = priced[{Extract().name, traveller}];
        if (!known)
            known = std::make_unique<OsmPricedRoutes>(RoutingTest::OsmRulesOf(Extract(), traveller),
                                                      Extract().leftHandTraffic ? OsmPricedRoutes::LeftHand
                                                                                : OsmPricedRoutes::RightHand);
        return *known;
    }
    const OsmCarRules& WalkerRules() const
    {
        return RoutingTest::OsmRulesOf(Extract(), OsmCarRules::ETraveller::Walker);
    }
    const std::vector<Library::LONGPOSITION>& Ends(OsmCarRules::ETraveller traveller = OsmCarRules::ETraveller::Car)
    {
        static std::map<std::pair<std::string, OsmCarRules::ETraveller>, std::vector<Library::LONGPOSITION>> ends;
        std::vector<Library::LONGPOSITION>& known = ends[{Extract().name, traveller}];
        if (known.empty())
            known = RoutingTest::OsmPairEnds(Extract(), traveller);
        return known;
    }
    size_t Count(const char* variable) const { return RoutingTest::OsmPairCount(Extract(), variable); }
    std::string Pair(size_t pair)
    {
        return "pair " + std::to_string(pair) + " " + Degrees(Ends()[2 * pair]) + " " + Degrees(Ends()[2 * pair + 1]);
    }
    const PairRoute& CarRoute(size_t pair, Routing::ERouteComputeType type)
    {
        return RouteOf(Ends()[2 * pair], Ends()[2 * pair + 1], type);
    }
    // The rules the route between the nodes breaks. A road open only for access that the cheapest legal drive takes
    // too is the way in to the destination (or out from the start) and no through road.
    std::vector<OsmCarRules::Breach> Breaches(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to,
                                              const std::vector<Library::LONGPOSITION>& points) const
    {
        std::vector<OsmCarRules::Breach> breaches = Rules().Breaches(points);
        const auto wayOf = [](const OsmCarRules::Breach& breach)
        { return breach.what.substr(0, breach.what.find(',')); };
        const auto throughRoad = [](const OsmCarRules::Breach& breach)
        { return breach.what.starts_with("through way"); };
        if (std::none_of(breaches.begin(), breaches.end(), throughRoad))
            return breaches;
        const auto best = Priced().Best(from, to, OsmPricedRoutes::Shortest);
        const std::vector<OsmCarRules::Breach> wayIn =
            best ? Rules().Breaches(best->points) : std::vector<OsmCarRules::Breach>{};
        std::erase_if(breaches,
                      [&](const OsmCarRules::Breach& breach)
                      {
                          return throughRoad(breach) &&
                                 std::any_of(wayIn.begin(), wayIn.end(),
                                             [&](const OsmCarRules::Breach& in) { return wayOf(in) == wayOf(breach); });
                      });
        return breaches;
    }
};

std::string TypeName(Routing::ERouteComputeType type)
{
    return type == Routing::Shortest ? "shortest" : "fastest";
}

TEST_P(OsmExtractRoutesTest, CarRoutesKeepTheExtractsRules)
{
    const size_t count = Count("MORVA_OSM_RULE_PAIRS");
    for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
    {
        SCOPED_TRACE(TypeName(type));
        size_t routed = 0;
        size_t breaking = 0;
        size_t reversedBreaking = 0;
        size_t scrambled = 0;
        size_t falseUTurns = 0;
        size_t unrouted = 0;
        std::vector<std::pair<double, size_t>> gaps;  // the length over the shortest drive's, less 1; the pair
        std::map<std::string, size_t> byKind;
        for (size_t pair = 0; pair < count; ++pair)
        {
            const Library::LONGPOSITION& from = Ends()[2 * pair];
            const Library::LONGPOSITION& to = Ends()[2 * pair + 1];
            // Two nodes at one map position: a route from a place to itself (PricedPairs.h).
            if (from == to)
                continue;
            const PairRoute& route = CarRoute(pair, type);
            if (!route.routed)
            {
                ++unrouted;
                // A request is bound to the car road nearest its position, which is the node's own. No legal drive
                // there: the end that the roads cut off is named, and either where both are or where only turn
                // restrictions close the way (north of Bayreuth, pair 32 of 100: the motorway link of the destination
                // is entered only from a part of the map that the start's cannot reach, both of thousands of roads).
                std::cout << Pair(pair) << ": " << route.words << "\n";
                if (const auto drive = Priced().Best(from, to, OsmPricedRoutes::Shortest))
                {
                    ADD_FAILURE() << Pair(pair) << ": \"" << route.words << "\" where the extract has a drive of "
                                  << drive->metres << " m";
                    continue;
                }
                const std::string destinationCutOff = "no route: the destination cannot be reached by car from the "
                                                      "start: the destination lies on roads cut off from the rest";
                const std::string startCutOff = "no route: the destination cannot be reached by car from the start, "
                                                "which lies on roads cut off from the rest";
                const OsmCarRules::EEnd cutOff = Rules().CutOffEnd(from, to).value_or(OsmCarRules::EEnd::Both);
                if (cutOff == OsmCarRules::EEnd::Both)
                {
                    EXPECT_TRUE(route.words == destinationCutOff || route.words == startCutOff) << Pair(pair);
                }
                else
                {
                    EXPECT_EQ(route.words, cutOff == OsmCarRules::EEnd::Destination ? destinationCutOff : startCutOff)
                        << Pair(pair);
                }
                continue;
            }
            ++routed;
            // Where no legal drive reaches the destination the route ends where one does, nearest to it
            // (OsmExtractRoutesRoundABanTest), and is held to the shortest drive there; within a metre of the
            // destination it is there, as for the search at a junction.
            const Library::LONGPOSITION& end = route.points.back();
            const bool endMoved = Library::Geometry::HaversineDistance(end, to) > 1.0;
            if (endMoved)
            {
                EXPECT_FALSE(Priced().Best(from, to, OsmPricedRoutes::Shortest))
                    << Pair(pair) << ": ends at " << Degrees(end) << ", short of a destination that a drive reaches";
            }
            const std::optional<double> shortest = Rules().ShortestMetres(from, endMoved ? end : to);
            if (shortest && *shortest > 0.0)
                gaps.push_back({route.metres / *shortest - 1.0, pair});
            // Shorter than the shortest drive the extract allows (turn restrictions aside) takes what it does not.
            if (shortest && type == Routing::Shortest)
            {
                EXPECT_GE(route.metres, *shortest * 0.99) << Pair(pair);
            }
            const std::vector<OsmCarRules::Breach> breaches = Breaches(from, to, route.points);
            // The same drive the other way round breaks one-ways and turns as often as the map has them: the check
            // sees them.
            reversedBreaking += Rules().Breaches({route.points.rbegin(), route.points.rend()}).empty() ? 0 : 1;
            breaking += breaches.empty() ? 0 : 1;
            for (const OsmCarRules::Breach& breach : breaches)
            {
                ++byKind[breach.what.substr(0, breach.what.find_first_of("0123456789"))];
                ADD_FAILURE() << Pair(pair) << ": " << breach.what << " at point " << breach.point;
            }
            const std::string fault = RoutingTest::ExportedLineFault(Rules(), route);
            scrambled += fault.empty() ? 0 : 1;
            EXPECT_EQ(fault, "") << Pair(pair);
            const std::string uTurn = RoutingTest::FalseUTurnAtTheStart(route);
            falseUTurns += uTurn.empty() ? 0 : 1;
            EXPECT_EQ(uTurn, "") << Pair(pair);
        }
        std::cout << Extract().name << " " << TypeName(type) << ": " << routed << " of " << count << " pairs routed, "
                  << unrouted << " not; " << breaking << " breaking a rule";
        for (const auto& [kind, n] : byKind)
            std::cout << "; " << n << " " << kind;
        std::cout << "; " << scrambled << " exported lines scrambled; " << falseUTurns
                  << " false U-turns at the start; " << reversedBreaking
                  << " of the routes driven backwards break a rule\n";
        EXPECT_GT(reversedBreaking, 0u);
        ASSERT_FALSE(gaps.empty());
        std::sort(gaps.begin(), gaps.end());
        const auto percent = [&](size_t at) { return gaps[std::min(at, gaps.size() - 1)].first * 100; };
        std::cout << "  length against the shortest drive: median " << percent(gaps.size() / 2) << "%, 90% within "
                  << percent(gaps.size() * 9 / 10) << "%, "
                  << std::count_if(gaps.begin(), gaps.end(), [](const auto& g) { return g.first <= 0.01; }) << " of "
                  << gaps.size() << " within 1%; the longest:";
        for (size_t i = gaps.size(); i-- > 0 && i + 3 >= gaps.size();)
            std::cout << " " << Pair(gaps[i].second) << " (" << gaps[i].first * 100 << "%)";
        std::cout << "\n";
    }
}

// Between positions along roads, between their nodes, where a driver would give them: every other pair on one
// stretch, the destination behind the start. No route breaks a rule, passes its end to come back (driven round a
// block to reach the destination from the side it was thought to lie on) or comes back through its start; the
// exported line is the route's roads in order, the first instruction no U-turn where the route turns nowhere, and a
// route of some length takes some time. Through roads for access only are the node pairs' to judge, which know the
// cheapest legal drive.
TEST_P(OsmExtractRoutesTest, CarRoutesBetweenPositionsAlongRoadsKeepTheRules)
{
    const size_t count = Count("MORVA_OSM_RULE_PAIRS");
    const auto pairs = Rules().RandomPairsAlongRoads(count, 2026);
    for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
    {
        SCOPED_TRACE(TypeName(type));
        size_t routed = 0;
        size_t faulty = 0;
        size_t together = 0;
        for (size_t pair = 0; pair < count; ++pair)
        {
            const auto& [from, to] = pairs[pair];
            // In map units the ends on a stretch of a metre or two fall within a metre of each other, one on a node,
            // which the search takes as one place at that junction (Moscow, pair 257: 0.4 m between two nodes of a
            // one-way, a route of 0.6 m back to the node): no pair of places.
            if (Library::Geometry::HaversineDistance(from, to) < 1.0)
            {
                ++together;
                continue;
            }
            const PairRoute& route = RouteOf(from, to, type);
            if (!route.routed)
                continue;
            ++routed;
            const std::string where = "pair " + std::to_string(pair) + " " + Degrees(from) + " " + Degrees(to);
            std::vector<std::string> faults;
            for (const OsmCarRules::Breach& breach : Rules().Breaches(route.points))
            {
                if (!breach.what.starts_with("through way"))
                    faults.push_back(breach.what + " at point " + std::to_string(breach.point));
            }
            if (route.metres > 0.0)
            {
                if (const std::string line = RoutingTest::ExportedLineFault(Rules(), route); !line.empty())
                    faults.push_back(line);
            }
            if (const std::string uTurn = RoutingTest::FalseUTurnAtTheStart(route); !uTurn.empty())
                faults.push_back(uTurn);
            faulty += faults.empty() ? 0 : 1;
            for (const std::string& fault : faults)
                std::cout << where << ": " << fault << " (" << route.metres << " m)\n";
        }
        std::cout << Extract().name << " " << TypeName(type) << " between positions along roads: " << routed << " of "
                  << count << " routed, " << faulty << " with a fault, " << together << " with ends within a metre\n";
        EXPECT_LE(faulty, GetParam().faultyAlongRoads);
    }
}

TEST_P(OsmExtractRoutesTest, CarRoutesAreWithinOnePercentOfTheBestDrivePricedByTheSearchsRules)
{
    const size_t count = Count("MORVA_OSM_PRICED_PAIRS");
    for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
    {
        SCOPED_TRACE(TypeName(type));
        std::cout << Extract().name << " " << TypeName(type) << ":\n";
        // Breaking the rules is the rules check's to say.
        RoutingTest::ExpectWithinOnePercent(
            Rules(), Priced(), type, type == Routing::Shortest ? GetParam().shortestWithin : GetParam().fastestWithin,
            Ends(), count,
            [&](const Library::LONGPOSITION& from, const Library::LONGPOSITION& to)
            { return RouteOf(from, to, type); });
    }
}

// The pairs each within 1% of the best drive, by length for the shortest type and by the rules' timing for the
// fastest, and breaking no rule.
TEST_P(OsmExtractRoutesTest, TheSeededPairsThatOnceMissedTheBestDriveMakeIt)
{
    for (const size_t pair : GetParam().onceMissed)
    {
        for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
        {
            SCOPED_TRACE(Pair(pair) + " " + TypeName(type));
            const OsmPricedRoutes::EPricing pricing =
                type == Routing::Shortest ? OsmPricedRoutes::Shortest : OsmPricedRoutes::Fastest;
            const auto best = Priced().Best(Ends()[2 * pair], Ends()[2 * pair + 1], pricing);
            ASSERT_TRUE(best);
            const PairRoute& route = CarRoute(pair, type);
            ASSERT_TRUE(route.routed) << route.words;
            const double gap = type == Routing::Shortest
                                   ? route.metres / best->metres - 1.0
                                   : Priced().Price(route.points, pricing).seconds / best->seconds - 1.0;
            EXPECT_LE(std::abs(gap), 0.01) << route.metres << " m, the best drive " << best->metres << " m";
            EXPECT_TRUE(Rules().Breaches(route.points).empty());
        }
    }
}

// A walker's search is the shortest whatever the type.
TEST_P(OsmExtractRoutesTest, WalksAreWithinOnePercentOfTheBestWalkAndKeepTheWalkersRules)
{
    std::cout << Extract().name << " walks:\n";
    const RoutingTest::PricedOutcome outcome = RoutingTest::ExpectWithinOnePercent(
        WalkerRules(), Priced(OsmCarRules::ETraveller::Walker), Routing::Shortest, GetParam().walksWithin,
        Ends(OsmCarRules::ETraveller::Walker), Count("MORVA_OSM_PRICED_PAIRS"),
        [&](const Library::LONGPOSITION& from, const Library::LONGPOSITION& to)
        { return RouteOf(from, to, Routing::Shortest, Routing::Pedestrian); });
    EXPECT_EQ(outcome.breaking, 0u);
}

// The route types against each other, by the engine's own lengths and durations with the default avoid of unpaved
// roads weighed in as both types weigh it (13 times their length, or their time): a shortest route no longer than the
// fastest one between the same ends (by more than 1%), and a fastest route seldom slower than the shortest. Unweighed,
// a shortest route drives round a stretch of gravel track that the fastest, along a main road, takes (north of
// Bayreuth, 7 of 482 pairs 8 to 19% longer than the fastest; Liechtenstein, 1 of 462). Besides the avoid the fastest
// type prices what the shortest does not: a junction of three roads (2.8 s), a turn across the traffic (28.8 s) and a
// return onto a road left for a class-4 stretch (a bad short cut, 15 times the stretch at 20 km/h). The last is no
// time driven but a price the fastest type pays to keep off such a stretch, weighed in as the avoid is: Monaco's pair
// 115 starts on a side street whose way back onto the road it leaves is a bad short cut, which the shortest route
// takes and the fastest drives round, 21% slower unweighed. Of 100 seeded pairs of each extract one fastest route at
// most was more than 1% slower, the worst by 15% (Krems): at most 1 in 10, none by more than a fifth. North of
// Bayreuth, pair 156 ends on a ramp off the B 85: its fastest route turned back on the B 85 where a loop through side
// streets, priced as a bad short cut, turns round, and was 8% shorter than the shortest route, which takes the loop.
TEST_P(OsmExtractRoutesTest, TheShortestRouteIsNoLongerThanTheFastest)
{
    const size_t count = Count("MORVA_OSM_RULE_PAIRS");
    constexpr double kUnpavedExtra = OsmPricedRoutes::kUnpavedFactor - 1.0;
    const auto weighedMetres = [&](const PairRoute& route)
    { return route.metres + kUnpavedExtra * Priced().Price(route.points, OsmPricedRoutes::Shortest).unpavedMetres; };
    const auto weighedSeconds = [&](const PairRoute& route)
    {
        const OsmPricedRoutes::Drive priced = Priced().Price(route.points, OsmPricedRoutes::Fastest);
        return route.seconds + kUnpavedExtra * priced.unpavedSeconds + priced.shortCutSeconds;
    };
    size_t both = 0;
    size_t longer = 0;
    size_t longerUnweighed = 0;
    size_t slower = 0;
    double worstLength = 1.0;
    double worstDuration = 1.0;
    std::vector<size_t> pairs(count);
    std::iota(pairs.begin(), pairs.end(), size_t(0));
    for (const size_t pair : GetParam().onceLonger)
    {
        if (pair >= count)
            pairs.push_back(pair);
    }
    for (const size_t pair : pairs)
    {
        const PairRoute& shortest = CarRoute(pair, Routing::Shortest);
        const PairRoute& fastest = CarRoute(pair, Routing::Fastest);
        if (!shortest.routed || !fastest.routed)
            continue;
        ++both;
        const double length = weighedMetres(shortest) / weighedMetres(fastest);
        const double duration = weighedSeconds(fastest) / weighedSeconds(shortest);
        worstLength = std::max(worstLength, length);
        worstDuration = std::max(worstDuration, duration);
        longer += length > 1.01 ? 1 : 0;
        longerUnweighed += shortest.metres > fastest.metres * 1.01 ? 1 : 0;
        slower += duration > 1.01 ? 1 : 0;
        if (length > 1.01 || duration > 1.01)
            std::cout << Pair(pair) << ": shortest " << shortest.metres << " m in " << shortest.seconds
                      << " s, fastest " << fastest.metres << " m in " << fastest.seconds << " s (weighed x" << length
                      << " in length, x" << duration << " in time)\n";
    }
    std::cout << Extract().name << ": of " << both << " pairs, " << longer
              << " shortest routes more than 1% longer than the fastest, the avoid weighed in (" << longerUnweighed
              << " unweighed; worst x" << worstLength << "), " << slower
              << " fastest routes more than 1% slower than the shortest (worst x" << worstDuration << ")\n";
    EXPECT_EQ(longer, 0u);
    EXPECT_LE(slower * 10, both);
    EXPECT_LE(worstDuration, 1.2);
}

// A turn back across a divided road (OsmDividedRoads.h), through a gap in the median or round the nose where the
// carriageways meet, is a U-turn, and the route's instructions say so within 60 m of where it leaves the carriageway
// (or, where the link is a roundabout, give the roundabout's exit). Where a restriction forbids it, the rules check
// has it as a breach; no tag of the extracts marks a road divided, so nothing else forbids it. Of 500 seeded pairs
// of each extract, both types, the routes make 356 such turns and announce every one (Baltimore 94, Moscow 173,
// Singapore 44, Monaco 30, Krems 15).
TEST_P(OsmExtractRoutesTest, TurnsBackAcrossADividedRoadAreAnnounced)
{
    const size_t count = Count("MORVA_OSM_RULE_PAIRS");
    constexpr double kAnnouncedWithin = 60.0;
    size_t turns = 0;
    size_t unannounced = 0;
    for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
    {
        for (size_t pair = 0; pair < count; ++pair)
        {
            const PairRoute& route = CarRoute(pair, type);
            if (!route.routed)
                continue;
            for (const MorvaTest::RoutingGraph::DividedRoadTurn& turn :
                 MorvaTest::RoutingGraph::TurnsBackAcrossDividedRoads(Rules().Read(), route.points))
            {
                ++turns;
                double at = 0.0;
                for (size_t i = 1; i <= turn.point; ++i)
                    at += Library::Geometry::HaversineDistance(route.points[i - 1], route.points[i]);
                using Junction = Routing::CJunctionBaseData;
                const bool announced = std::any_of(route.junctions.begin(), route.junctions.end(),
                                                   [&](const auto& junction)
                                                   {
                                                       const Junction::EJunctionType kind = junction.first;
                                                       const bool roundabout = kind >= Junction::JTRoundabout_SE &&
                                                                               kind <= Junction::JTRoundabout_S_left;
                                                       return (kind == Junction::JTUTurnleft ||
                                                               kind == Junction::JTUTurnright || roundabout) &&
                                                              std::fabs(junction.second - at) <= kAnnouncedWithin;
                                                   });
                unannounced += announced ? 0 : 1;
                if (!announced)
                    std::cout << TypeName(type) << " " << Pair(pair) << ": a turn back from way " << turn.from
                              << " onto way " << turn.to << " over " << turn.linkMetres << " m, " << at
                              << " m from the start, not announced\n";
            }
        }
    }
    std::cout << Extract().name << ": " << turns << " turns back across a divided road, " << unannounced
              << " not announced\n";
    EXPECT_EQ(unannounced, 0u);
}

// pgRouting's shortest lengths between seeded pairs of junctions (the vertices of its graph) against the shortest
// drives of the rules, which leave turn restrictions aside as it does, and here barriers, which its graph lacks: each
// within 1%, or within 2 m on a short drive, whose length the rules measure between positions rounded to 1e-5 degree
// (every one of 500 pairs on each of the eight extracts).
// The rules check holds every shortest route to no less than those drives. In the same answer pgRouting is asked
// for the seeded pairs the engine answered "no route": where it drives one from a vertex at the start to a vertex
// at the destination, so do the rules through barriers and turn restrictions, which its graph lacks (Moscow, pair
// 129: a "block" closes the service road; Singapore, pair 274: a U-turn on Raffles Avenue is banned), and the engine's
// "no route" is the extract's.
TEST_P(OsmExtractRoutesTest, ShortestDrivesAgreeWithPgRouting)
{
    const size_t count = Count("MORVA_OSM_PEER_PAIRS");
    const std::vector<Library::LONGPOSITION> junctions = Rules().RandomJunctions(2 * count, 2026);
    std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> pairs;
    for (size_t pair = 0; pair < count; ++pair)
        pairs.emplace_back(junctions[2 * pair], junctions[2 * pair + 1]);
    std::vector<size_t> unrouted;
    for (size_t pair = 0; pair < Count("MORVA_OSM_RULE_PAIRS"); ++pair)
    {
        if (Ends()[2 * pair] != Ends()[2 * pair + 1] && !CarRoute(pair, Routing::Shortest).routed)
        {
            unrouted.push_back(pair);
            pairs.emplace_back(Ends()[2 * pair], Ends()[2 * pair + 1]);
        }
    }
    const MorvaTest::RoutingGraph::PeerAnswer peer = MorvaTest::RoutingGraph::AskPgRouting(Extract().Path(), pairs);
    ASSERT_EQ(peer.routes.size(), pairs.size()) << peer.failure;
    size_t peerRouted = 0;
    for (size_t i = 0; i < unrouted.size(); ++i)
    {
        const MorvaTest::RoutingGraph::PeerRoute& theirs = peer.routes[count + i];
        if (!theirs.metres ||
            std::max(theirs.fromSnapMetres, theirs.toSnapMetres) > MorvaTest::RoutingGraph::kPeerSnapMetres)
            continue;
        ++peerRouted;
        EXPECT_TRUE(Rules().ShortestMetres(Ends()[2 * unrouted[i]], Ends()[2 * unrouted[i] + 1],
                                           OsmCarRules::EBarriers::Passed))
            << Pair(unrouted[i]) << ": \"no route\" where pgRouting drives " << *theirs.metres << " m";
    }
    std::cout << Extract().name << ": of " << unrouted.size() << " pairs without a route, pgRouting drives "
              << peerRouted << " from and to its own vertices, each through a barrier or a turn restriction\n";
    size_t within = 0;
    size_t compared = 0;
    for (size_t pair = 0; pair < count; ++pair)
    {
        const MorvaTest::RoutingGraph::PeerRoute& theirs = peer.routes[pair];
        // Where pgRouting's graph has no vertex at a junction (its car roads and the rules' differ there) it
        // answers for another place.
        if (std::max(theirs.fromSnapMetres, theirs.toSnapMetres) > MorvaTest::RoutingGraph::kPeerSnapMetres)
            continue;
        ++compared;
        const std::optional<double> ours =
            Rules().ShortestMetres(pairs[pair].first, pairs[pair].second, OsmCarRules::EBarriers::Passed);
        const bool agree = ours.has_value() == theirs.metres.has_value() &&
                           (!ours || std::fabs(*ours - *theirs.metres) <=
                                         std::max(0.01 * *theirs.metres, MorvaTest::RoutingGraph::kPeerSnapMetres));
        within += agree ? 1 : 0;
        if (!agree)
            std::cout << "junctions " << Degrees(pairs[pair].first) << " " << Degrees(pairs[pair].second)
                      << ": the rules' shortest drive " << MorvaTest::RoutingGraph::PrintMetres(ours) << ", pgRouting "
                      << MorvaTest::RoutingGraph::PrintMetres(theirs.metres) << "\n";
    }
    std::cout << Extract().name << ": " << within << " of " << compared
              << " shortest drives of the rules within 1% (or 2 m) of pgRouting's (" << count - compared
              << " junctions where pgRouting has no vertex)\n";
    EXPECT_EQ(within, compared);
    EXPECT_GE(compared * 10, count * 9);
}

std::string SuiteName(const ::testing::TestParamInfo<ExtractCase>& info)
{
    std::string name;
    bool upper = true;
    for (const char c : std::string(info.param.extract.name))
    {
        if (c == '-')
            upper = true;
        else
            name += upper ? char(std::toupper(c)) : c, upper = false;
    }
    return name;
}

// One suite per extract: a ctest entry each, run side by side.
// Krems, pair 202 of the seeded positions along roads: the start lies 3 m before the end of the one-way service loop
// way 151106427. The turn west there, measured from the 3 m start piece, is a left turn; after a drive round the loop,
// measured from the loop's element, none: both route types went round the loop and came back through the start.
class OsmExtractRoutesOverTheStartTest : public RoutingTest::ModuleOnExtract
{
protected:
    const OsmExtract& Extract() const override { return RoutingTest::kKrems; }

    // The routes of both types between the seeded positions along roads of the pair, each routed and breaking no rule.
    std::vector<const PairRoute*> RoutesKeepingTheRules(size_t pair, const std::string& start)
    {
        const auto [from, to] = RoutingTest::OsmRulesOf(Extract()).RandomPairsAlongRoads(pair + 1, 2026).back();
        EXPECT_EQ(Degrees(from), start);
        std::vector<const PairRoute*> routes;
        for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
        {
            SCOPED_TRACE(TypeName(type));
            const PairRoute& route = RouteOf(from, to, type);
            EXPECT_TRUE(route.routed) << route.words;
            for (const OsmCarRules::Breach& breach : RoutingTest::OsmRulesOf(Extract()).Breaches(route.points))
                ADD_FAILURE() << breach.what << " at point " << breach.point << " (" << route.metres << " m)";
            routes.push_back(&route);
        }
        return routes;
    }
};

TEST_F(OsmExtractRoutesOverTheStartTest, NoRouteComesRoundThroughItsStartToTurnForFree)
{
    RoutesKeepingTheRules(202, "\"48.40427, 15.65612\"");
}

// Krems, pair 217 of the seeded positions along roads: both ends lie on track way 225803417, 31 m apart, where the way
// is drawn north, back south over itself and north again. The destination lies as near the loop the way draws as the
// piece the start lies on, and was bound to the loop: both route types drove past it to the loop's end and 44 m back.
TEST_F(OsmExtractRoutesOverTheStartTest, ADestinationOnAWayDrawnBackOverItselfIsReachedAlongTheStartsRoad)
{
    // 31 m apart along the way.
    for (const PairRoute* route : RoutesKeepingTheRules(217, "\"48.39442, 15.60575\""))
        EXPECT_NEAR(route->metres, 31.1, 0.1);
}

// Krems, pair 126: from the S 5 near the extract's east edge. Restriction 269675 allows only the way straight on at
// node 484830016, the edge, onto a way the extract lacks; the only other way there is the ramp back west (way
// 29735434), a turn of 176 degrees. Routino, which leaves out a restriction onto a way it lacks, drives 4.2 km by that
// turn back round the ban. The map bans it, so the answer is "no route", as the extract's own rules say: no legal
// drive, and the drive by the ramp breaks the restriction.
class OsmExtractRoutesRoundABanTest : public RoutingTest::ModuleOnExtract
{
protected:
    const OsmExtract& Extract() const override { return RoutingTest::kKrems; }
};

TEST_F(OsmExtractRoutesRoundABanTest, NoRouteTurnsBackRoundAnOnlyStraightOnBanAtTheExtractsEdge)
{
    const OsmCarRules& rules = RoutingTest::OsmRulesOf(Extract());
    const std::vector<Library::LONGPOSITION> ends = RoutingTest::OsmPairEnds(Extract());
    const Library::LONGPOSITION& from = ends[2 * 126];
    const Library::LONGPOSITION& to = ends[2 * 126 + 1];
    ASSERT_EQ(Degrees(from), "\"48.40417, 15.66121\"");
    EXPECT_FALSE(OsmPricedRoutes(rules).Best(from, to, OsmPricedRoutes::Fastest));
    const Library::LONGPOSITION alongTheS5(1566726, 4840674);  // node 484827450
    const Library::LONGPOSITION edge(1567152, 4840825);        // node 484830016
    const Library::LONGPOSITION ramp(1567060, 4840797);        // node 1207393413
    const std::vector<OsmCarRules::Breach> breaches = rules.Breaches({alongTheS5, edge, ramp});
    ASSERT_EQ(breaches.size(), 1u);
    EXPECT_EQ(breaches[0].what, "a turn restricted at node 484830016 from way 41195225 onto way 29735434");
    for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
    {
        SCOPED_TRACE(TypeName(type));
        const PairRoute& route = RouteOf(from, to, type);
        EXPECT_FALSE(route.routed);
        EXPECT_TRUE(route.words.starts_with("no route: ")) << route.words;
    }
}

// Krems, pairs 312 and 341: the destination lies on the same ramp, which the ban closes to every drive. Each route
// ends where the ramp meets Gewerbeparkstraße, the nearest place a drive reaches, no shorter than the shortest drive
// there; the shortest drive to the destination, turn restrictions aside, enters the ramp from the S 5 at the ban.
TEST_F(OsmExtractRoutesRoundABanTest, ADestinationBehindTheBanIsDrivenToTheNearestPlaceADriveReaches)
{
    const OsmCarRules& rules = RoutingTest::OsmRulesOf(Extract());
    const OsmPricedRoutes priced(rules);
    const std::vector<Library::LONGPOSITION> ends = RoutingTest::OsmPairEnds(Extract());
    const Library::LONGPOSITION rampEnd(1566973, 4840807);  // node 327615393
    for (const size_t pair : {312u, 341u})
    {
        const Library::LONGPOSITION& from = ends[2 * pair];
        const Library::LONGPOSITION& to = ends[2 * pair + 1];
        SCOPED_TRACE("pair " + std::to_string(pair) + " " + Degrees(from));
        EXPECT_FALSE(priced.Best(from, to, OsmPricedRoutes::Shortest));
        const std::optional<double> toTheRampEnd = rules.ShortestMetres(from, rampEnd);
        ASSERT_TRUE(toTheRampEnd);
        EXPECT_GT(rules.ShortestMetres(from, to).value_or(0.0), *toTheRampEnd);
        for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
        {
            SCOPED_TRACE(TypeName(type));
            const PairRoute& route = RouteOf(from, to, type);
            ASSERT_TRUE(route.routed) << route.words;
            EXPECT_EQ(Degrees(route.points.back()), Degrees(rampEnd));
            EXPECT_GE(route.metres, *toTheRampEnd * 0.99);
            EXPECT_TRUE(rules.Breaches(route.points).empty());
        }
    }
}

// Moscow, where a drive cannot leave an end or reach it the way the road lookup first took.
class OsmExtractRoutesAtCutOffEndsTest : public RoutingTest::ModuleOnExtract
{
protected:
    const OsmExtract& Extract() const override { return RoutingTest::kMoscow; }

    // The seeded pair's start and destination.
    std::pair<Library::LONGPOSITION, Library::LONGPOSITION> Ends(size_t pair) const
    {
        const std::vector<Library::LONGPOSITION> ends = RoutingTest::OsmPairEnds(Extract());
        return {ends[2 * pair], ends[2 * pair + 1]};
    }
};

// Pair 340: the start lies on one-way way 30681439, whose only turn on at its end, node 339290274, is straight on
// ("only_straight_on" 2565862), onto a way whose only turn is straight on again (83670): by those turns the start
// reaches fewer than half the extract's roads, and the destination lies on 19 nodes that no drive enters. The engine
// names the start, its smaller side; the rules, which counted the start's side turn restrictions aside, named the
// destination.
TEST_F(OsmExtractRoutesAtCutOffEndsTest, AStartThatTurnRestrictionsCutOffIsNamed)
{
    const auto [from, to] = Ends(340);
    ASSERT_EQ(Degrees(from), "\"55.81219, 37.58308\"");
    EXPECT_EQ(RoutingTest::OsmRulesOf(Extract()).CutOffEnd(from, to), OsmCarRules::EEnd::Both);
    for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
    {
        SCOPED_TRACE(TypeName(type));
        const PairRoute& route = RouteOf(from, to, type);
        EXPECT_FALSE(route.routed);
        EXPECT_EQ(route.words, "no route: the destination cannot be reached by car from the start, which lies on roads "
                               "cut off from the rest");
    }
}

// Pair 484: the destination is itself a block (node 1642154683, access=no) at the end of a stretch of the living
// street (way 30794828) that a second block closes at its other end; a car comes up to it from the west. The road
// lookup bound it to the stretch between the blocks, which was moved out through the other block, onto roads no drive
// from the start enters: "the destination lies on roads cut off". The start lies in a yard behind a chain (node
// 1608956736, access=private), which it leaves at the chain. The rules leave the block either way and the yard by
// none, and name the start.
TEST_F(OsmExtractRoutesAtCutOffEndsTest, ADestinationOnABlockIsReachedFromTheSideThatLeadsThere)
{
    const OsmCarRules& rules = RoutingTest::OsmRulesOf(Extract());
    const auto [from, to] = Ends(484);
    ASSERT_EQ(Degrees(to), "\"55.82192, 37.58663\"");
    EXPECT_EQ(rules.CutOffEnd(from, to), OsmCarRules::EEnd::Start);
    const Library::LONGPOSITION chain(3761696, 5581258);
    for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
    {
        SCOPED_TRACE(TypeName(type));
        const PairRoute& route = RouteOf(from, to, type);
        ASSERT_TRUE(route.routed) << route.words;
        EXPECT_EQ(Degrees(route.points.front()), Degrees(chain));
        EXPECT_EQ(Degrees(route.points.back()), Degrees(to));
        EXPECT_TRUE(rules.Breaches(route.points).empty());
    }
}

// Monaco, pairs 265, 310 and 402: the Avenue de la Gare (way 24648355) is drawn a metre past the Avenue Georges Drin,
// where it ends, and back (its nodes 1782785095 and 267917417). A line that follows it turns back by 171 degrees
// inside the road, as the way does, and was taken for a scrambled one.
class OsmExtractRoutesExportedLineTest : public RoutingTest::ModuleOnExtract
{
protected:
    const OsmExtract& Extract() const override { return RoutingTest::kMonaco; }
};

TEST_F(OsmExtractRoutesExportedLineTest, ALineTurnsBackWhereItsWayIsDrawnTurningBack)
{
    const std::vector<Library::LONGPOSITION> ends = RoutingTest::OsmPairEnds(Extract());
    const PairRoute& route = RouteOf(ends[2 * 402], ends[2 * 402 + 1], Routing::Shortest);
    ASSERT_TRUE(route.routed) << route.words;
    const Library::LONGPOSITION pastTheEnd(745750, 4376141);  // node 1782785095
    EXPECT_NE(std::find(route.exported.begin(), route.exported.end(), pastTheEnd), route.exported.end());
    EXPECT_EQ(RoutingTest::ExportedLineFault(RoutingTest::OsmRulesOf(Extract()), route), "");
}

// Singapore's bay front, pairs 11 and 86 of the seeded positions along roads: the destination lies behind the start
// on a one-way road. Both route types drove the few metres back against it; the drive round, where the roads have
// one, is the route, and "no route" where they have none.
class OsmExtractRoutesBehindOnAOneWayTest : public RoutingTest::ModuleOnExtract
{
protected:
    const OsmExtract& Extract() const override { return RoutingTest::kSingaporeBayfront; }
};

TEST_F(OsmExtractRoutesBehindOnAOneWayTest, TheDestinationBehindTheStartIsReachedRoundOrNotAtAll)
{
    const OsmCarRules& rules = RoutingTest::OsmRulesOf(Extract());
    const auto pairs = rules.RandomPairsAlongRoads(87, 2026);
    for (const size_t pair : {11u, 86u})
    {
        const auto& [from, to] = pairs[pair];
        const std::optional<double> drive = rules.ShortestMetres(from, to);
        for (const Routing::ERouteComputeType type : {Routing::Shortest, Routing::Fastest})
        {
            SCOPED_TRACE("pair " + std::to_string(pair) + " " + Degrees(from) + " " + TypeName(type));
            const PairRoute& route = RouteOf(from, to, type);
            ASSERT_EQ(route.routed, drive.has_value()) << route.words;
            if (!route.routed)
            {
                EXPECT_TRUE(route.words.starts_with("no route: ")) << route.words;
            }
            for (const OsmCarRules::Breach& breach : rules.Breaches(route.points))
                ADD_FAILURE() << breach.what << " at point " << breach.point << " (" << route.metres << " m)";
        }
    }
}

// Pair 115 takes a bad short cut from its start (above). Pair 204's fastest route took a local road across a
// hairpin of the Route de Beausoleil unpriced, 1.8 times the shortest's time with the short cut weighed in: the stretch
// begun at its start, from a road without a name, was carried on over it.
INSTANTIATE_TEST_SUITE_P(Monaco, OsmExtractRoutesTest,
                         ::testing::Values(ExtractCase{RoutingTest::kMonaco, 99, 99, 99, 0, {}, {115, 204}}),
                         SuiteName);
INSTANTIATE_TEST_SUITE_P(Andorra, OsmExtractRoutesTest,
                         ::testing::Values(ExtractCase{RoutingTest::kAndorra, 99, 99, 99}), SuiteName);
INSTANTIATE_TEST_SUITE_P(Krems, OsmExtractRoutesTest, ::testing::Values(ExtractCase{RoutingTest::kKrems, 99, 99, 99}),
                         SuiteName);
// Pair 15 drives round a gravel track that its fastest route takes; pair 156 is the loop that turns round (above).
INSTANTIATE_TEST_SUITE_P(NorthBayreuth, OsmExtractRoutesTest,
                         ::testing::Values(ExtractCase{RoutingTest::kNorthBayreuth, 99, 99, 99, 0, {}, {15, 156}}),
                         SuiteName);
// Pair 425 drives round 117 m of gravel that its fastest route takes.
INSTANTIATE_TEST_SUITE_P(Liechtenstein, OsmExtractRoutesTest,
                         ::testing::Values(ExtractCase{RoutingTest::kLiechtenstein, 99, 99, 99, 0, {}, {425}}),
                         SuiteName);
// Of 500 seeded pairs 431 of 433 fastest routes are within 1%; of the first 30, pair 22 is 10.8% slower than the best
// drive near its target (the route leaves it four nodes before the end).
INSTANTIATE_TEST_SUITE_P(Baltimore, OsmExtractRoutesTest,
                         ::testing::Values(ExtractCase{RoutingTest::kBaltimore, 99, 96, 99}), SuiteName);
// Pairs 1 and 39 end on a one-way service road a car enters after turning round at a dead end, and pair 87 returns
// onto Bayfront Avenue, whose ways' side data differ by their lanes, after a stretch of local roads: a bad short cut
// the search tells by the avenue's names. Pair 179 starts where a one-way service road leaves Sheares Avenue, at the
// avenue's node: the start was taken for one left only along the avenue, which leads to roads cut off from the rest,
// and was answered "no route".
INSTANTIATE_TEST_SUITE_P(SingaporeBayfront, OsmExtractRoutesTest,
                         ::testing::Values(ExtractCase{
                             RoutingTest::kSingaporeBayfront, 99, 99, 99, 0, {1, 39, 87, 179}}),
                         SuiteName);
// Pairs 5, 37, 62 and 99 pass where a service road leaves Огородный проезд by a node drawn on the street's own.
INSTANTIATE_TEST_SUITE_P(Moscow, OsmExtractRoutesTest,
                         ::testing::Values(ExtractCase{RoutingTest::kMoscow, 99, 99, 99, 0, {5, 37, 62, 99}}),
                         SuiteName);
}  // namespace
