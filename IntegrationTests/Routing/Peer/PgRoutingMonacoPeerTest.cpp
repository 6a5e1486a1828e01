// The reference Dijkstra against pgRouting, an outside router, on the same Monaco extract. The two cut their graphs
// from OpenStreetMap each in its own way (which ways make car roads, where a way is split, how a length is
// measured), so the shortest lengths between the same junctions agree within 1% where the graphs agree, and every
// pair outside that is listed with the reason. pgRouting, osm2pgrouting and PostgreSQL are installed by
// scripts/install-deps.sh; without them the test fails.
#include "Support/RoutingGraph/MonacoGraphFixture.h"

#include "Support/RoutingGraph/CostAgreement.h"
#include "Support/RoutingGraph/JunctionPairs.h"
#include "Support/RoutingGraph/PgRoutingPeer.h"
#include "Support/Samples/OsmBlobs.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;

std::string Reason(const Graph::Disagreement& disagreement, const Graph::PeerRoute& route)
{
    if (route.fromSnapMetres > Graph::kPeerSnapMetres || route.toSnapMetres > Graph::kPeerSnapMetres)
        return "pgRouting snapped an end " + std::to_string(std::max(route.fromSnapMetres, route.toSnapMetres)) +
               " m away: its graph has no vertex at that junction";
    if (!disagreement.reference)
        return "only pgRouting finds a path: a way it takes for a car road is no car road of the map";
    if (!disagreement.other)
        return "only the reference finds a path: a car road of the map is missing or closed in pgRouting's graph";
    return "the graphs are cut differently between the junctions";
}

class PgRoutingMonacoPeerTest : public MorvaTest::MonacoGraphFixture
{
};

TEST_F(PgRoutingMonacoPeerTest, ShortestLengthsAgreeWithin1PercentOrHaveAReason)
{
    const auto pairs = Graph::RandomPairs(m_graph, 200, 2026);
    std::vector<std::pair<Library::LONGPOSITION, Library::LONGPOSITION>> positions;
    for (const auto& [from, to] : pairs)
        positions.emplace_back(m_graph.junctions[from].position, m_graph.junctions[to].position);
    const Graph::PeerAnswer peer = Graph::AskPgRouting(MorvaTest::OsmExtractPath(), positions);
    ASSERT_EQ(peer.routes.size(), pairs.size()) << peer.failure;

    // pgRouting's car roads have no ferries.
    std::vector<double> metres = Graph::EdgeMetres(m_graph);
    for (size_t e = 0; e < metres.size(); ++e)
    {
        if (m_graph.edges[e].ferry)
            metres[e] = Graph::kUnreachable;
    }
    const auto disagreements = Graph::CostDisagreements(
        m_graph, metres, pairs, [&](size_t pair) { return peer.routes[pair].metres; }, 0.01);
    std::cout << pairs.size() - disagreements.size() << " of " << pairs.size() << " pairs within 1%\n";
    for (const Graph::Disagreement& disagreement : disagreements)
    {
        const auto [from, to] = pairs[disagreement.pair];
        std::cout << "pair " << disagreement.pair << " (junctions " << from << " and " << to << "): reference "
                  << Graph::PrintMetres(disagreement.reference) << ", pgRouting "
                  << Graph::PrintMetres(disagreement.other) << ": "
                  << Reason(disagreement, peer.routes[disagreement.pair]) << "\n";
    }
    // All 200 agreed when this was written, the largest difference 0.63%: a few more would be new cuts of the
    // extract, many a fault of the decoding or the reference.
    EXPECT_LE(disagreements.size(), 4u);
}
}  // namespace
