// Shortest car routes computed through the routing module on Monaco, from the compute request to the routes
// signal, beside the car search alone on the same requests, the plain Dijkstra over the same decoded roads and
// pgRouting, on 20 fixed pairs (the first 20 the legs can ask of the 200 seeded pairs of the other reference
// checks).
//
// The requests lie at the pairs' junctions and the route runs from the first to the second, which the search
// leaves and reaches by any road (RoutingTest::EngineLegs), so the route is as long as the search's path. Both price
// turns and junctions besides metres and climb to coarser graph levels far from the target, so the route is never
// shorter than the reference's shortest path between the junctions, as long where it takes that path, and longer
// elsewhere by design (the car reference checks hold the search to the same). When written, 11 of the 20 were as
// long as the reference's and 12 within 1% of pgRouting's, the others up to 24% longer (a 7.9 km leg through the
// coarse levels). Since the map closes roads to cars by their access tags and bans the ways through barriers
// (which the plain reference does not know), 10 are as long as the reference's and 14 within 1% of pgRouting's,
// which leaves out the roads closed to cars too.
#include "Routing/Reference/EngineReferenceChecks.h"
#include "Support/RoutingGraph/MonacoGraphFixture.h"
#include "Routing/Reference/ModuleRoutes.h"

#include "Routing/Source/Routing/Car/CRoutingCar.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Support/RoutingGraph/JunctionPairs.h"
#include "Support/RoutingGraph/PgRoutingPeer.h"
#include "Support/Samples/OsmBlobs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iostream>
#include <optional>
#include <utility>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;

constexpr size_t kPairs = 20;
// As many as when written: fewer would be a route that leaves the shortest path where it took it.
constexpr size_t kMinimumExact = 10;
constexpr size_t kMinimumWithinPeer = 14;

class ModuleMonacoReferenceTest : public MorvaTest::MonacoGraphFixture
{
protected:
    ModuleMonacoReferenceTest() : MonacoGraphFixture({.modules = {Context::EModule::Routing}}) {}

    void SetUp() override
    {
        MorvaTest::MonacoGraphFixture::SetUp();
        m_module.emplace(m_engine->Routing());
    }
    void TearDown() override
    {
        m_module.reset();
        MorvaTest::MonacoGraphFixture::TearDown();
    }

    std::optional<RoutingTest::ModuleRoutes> m_module;
};

struct ModuleLeg
{
    std::pair<uint32_t, uint32_t> pair;
    RoutingTest::EngineLeg search;  // the car search alone
    double module = 0;              // metres of the module's route
    double reference = 0;           // metres of the plain Dijkstra from the first junction to the second
};

TEST_F(ModuleMonacoReferenceTest, ShortestRoutesAreNeverShorterThanTheReferenceOrPgRouting)
{
    const Routing::CRouteComputeSettings settings = RoutingTest::ReferenceCarSettings(Routing::Shortest);
    RoutingTest::EngineLegs legs(RoutingMaps(), m_graph, settings);
    const std::vector<double> metres = Graph::EdgeMetres(m_graph);
    std::vector<ModuleLeg> computed;
    for (const auto& [from, to] : Graph::RandomPairs(m_graph, 200, 2026))
    {
        if (computed.size() == kPairs)
            break;
        if (!legs.Askable(from, to))
            continue;
        SCOPED_TRACE(testing::Message() << "junctions " << from << " and " << to);
        ModuleLeg leg{{from, to}, legs.Run<RouteCompute::Car::CRoutingCar>(from, to, false,
                                                                            RouteCompute::RecomputeRoute(), 0,
                                                                            RoutingTest::NoTrafficAvoids())};
        const auto [start, target] = legs.Requests(from, to);
        const RoutingTest::ModuleRoutes::Outcome outcome =
            m_module->Compute({start, target}, settings.m_routingSettings);
        ASSERT_TRUE(outcome.ended) << "no routes signal within the deadline";
        // Where the search alone finds nothing, the module may still route from the nearest accessible points.
        EXPECT_TRUE(outcome.route != nullptr || !leg.search.computed) << outcome.result;
        if (!outcome.route || !leg.search.computed)
            continue;
        leg.module = outcome.route->Length();
        leg.reference = Graph::CostsFrom(m_graph, metres, from)[to];
        EXPECT_GE(leg.module, leg.search.metres - 1.0) << "the route holds the search's path";
        EXPECT_GE(leg.module, leg.reference - 1.0) << "no route is shorter than the shortest path";
        computed.push_back(leg);
    }
    ASSERT_EQ(computed.size(), kPairs);

    std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> positions;
    for (const ModuleLeg& leg : computed)
        positions.emplace_back(m_graph.junctions[leg.pair.first].position, m_graph.junctions[leg.pair.second].position);
    const Graph::PeerAnswer peer = Graph::AskPgRouting(MorvaTest::OsmExtractPath(), positions);
    ASSERT_EQ(peer.routes.size(), positions.size()) << "pgRouting did not answer: " << peer.failure;

    size_t exact = 0;
    size_t withinPeer = 0;
    for (size_t i = 0; i < computed.size(); ++i)
    {
        const ModuleLeg& leg = computed[i];
        const std::optional<double> theirs = peer.routes[i].metres;
        exact += std::fabs(leg.module - leg.reference) <= 1.0;
        withinPeer += theirs && std::fabs(leg.module - *theirs) <= 0.01 * *theirs;
        std::cout << "junctions " << leg.pair.first << " and " << leg.pair.second << ": module " << leg.module
                  << " m, search " << leg.search.metres << " m, reference " << leg.reference << " m, pgRouting "
                  << Graph::PrintMetres(theirs) << "\n";
        // A route shorter than an outside router's shortest would take a road no car may take.
        if (theirs && peer.routes[i].fromSnapMetres <= Graph::kPeerSnapMetres &&
            peer.routes[i].toSnapMetres <= Graph::kPeerSnapMetres)
        {
            EXPECT_GE(leg.module, *theirs * 0.99) << "junctions " << leg.pair.first << " and " << leg.pair.second;
        }
    }
    std::cout << exact << " of " << computed.size() << " routes as long as the reference's, " << withinPeer
              << " within 1% of pgRouting's\n";
    EXPECT_GE(exact, kMinimumExact);
    EXPECT_GE(withinPeer, kMinimumWithinPeer);
}
}  // namespace
