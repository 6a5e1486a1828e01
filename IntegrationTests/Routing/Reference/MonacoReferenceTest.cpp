// The plain Dijkstra over the decoded Monaco graph, held to what any shortest path must satisfy: it is no shorter
// than the air distance, it runs along the edges from one junction to the other, and no detour beats it.
#include "Support/RoutingGraph/MonacoGraphFixture.h"
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Support/CarSettings.h"

#include "Library/Source/Geo/Geometry.h"
#include "Support/RoutingGraph/JunctionPairs.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;

class MonacoReferenceTest : public MorvaTest::MonacoGraphFixture
{
};

TEST_F(MonacoReferenceTest, EveryJunctionIsDecodedAndTwoWayRoadsPairUp)
{
    EXPECT_EQ(m_graph.JunctionCount(), MorvaTest::Monaco().network.junctions.size());
    size_t twoWay = 0;
    for (uint32_t from = 0; from < m_graph.JunctionCount(); ++from)
    {
        for (uint32_t e = m_graph.firstEdge[from]; e < m_graph.firstEdge[from + 1]; ++e)
        {
            const Graph::DecodedRoadGraph::Edge& edge = m_graph.edges[e];
            ASSERT_GT(edge.length, 0);
            if (!edge.openPositive || !edge.openNegative)
                continue;
            ++twoWay;
            const auto back =
                std::find_if(m_graph.edges.begin() + m_graph.firstEdge[edge.to],
                             m_graph.edges.begin() + m_graph.firstEdge[edge.to + 1],
                             [&](const auto& other) { return other.to == from && other.road == edge.road; });
            ASSERT_NE(back, m_graph.edges.begin() + m_graph.firstEdge[edge.to + 1]) << "road " << edge.road;
            EXPECT_EQ(back->length, edge.length);
        }
    }
    EXPECT_GT(twoWay, m_graph.edges.size() / 2);
}

TEST_F(MonacoReferenceTest, PathsAreNoShorterThanTheAirAndBeatEveryDetour)
{
    const std::vector<double> metres = Graph::EdgeMetres(m_graph);
    const auto pairs = Graph::RandomPairs(m_graph, 200, 2026);
    // The costs from each pair's start, computed once: the pair before goes by way of it.
    std::vector<std::vector<double>> fromStart;
    for (const auto& pair : pairs)
        fromStart.push_back(Graph::CostsFrom(m_graph, metres, pair.first));
    size_t reached = 0;
    for (size_t i = 0; i < pairs.size(); ++i)
    {
        const auto [from, to] = pairs[i];
        SCOPED_TRACE(testing::Message() << "pair " << i << ": " << from << " to " << to);
        const Graph::ReferencePath path = Graph::ShortestPath(m_graph, metres, from, to);
        const std::vector<double>& fromHere = fromStart[i];
        ASSERT_EQ(path.cost, fromHere[to]);
        if (!path.Reached())
            continue;
        ++reached;
        EXPECT_DOUBLE_EQ(path.length, path.cost);
        const double air =
            Library::Geometry::HaversineDistance(m_graph.junctions[from].position, m_graph.junctions[to].position);
        EXPECT_GE(path.cost, air * 0.995);
        // Along the edges, from one junction to the other.
        uint32_t at = from;
        for (const uint32_t edge : path.edges)
        {
            ASSERT_GE(edge, m_graph.firstEdge[at]);
            ASSERT_LT(edge, m_graph.firstEdge[at + 1]);
            at = m_graph.edges[edge].to;
        }
        EXPECT_EQ(at, to);
        // By way of the next pair's start.
        const size_t next = (i + 1) % pairs.size();
        const uint32_t via = pairs[next].first;
        EXPECT_LE(path.cost, fromHere[via] + fromStart[next][to] + 1e-6);
    }
    // Most of the city is one network for cars (178 of these pairs when written); the rest start or end on roads
    // that the extract's edge cuts off, where a one-way leads out of it or in from beyond.
    EXPECT_GE(reached, 170u);
}

TEST_F(MonacoReferenceTest, FastestPathsTakeNoLongerThanTheShortestAndAreNoShorter)
{
    const std::vector<double> metres = Graph::EdgeMetres(m_graph);
    const std::vector<double> hours =
        Graph::EdgeHours(m_graph, Routing::CRouteComputeSettings(RoutingTest::CarSettings()).SpeedLevels());
    for (const auto& [from, to] : Graph::RandomPairs(m_graph, 50, 7))
    {
        const Graph::ReferencePath shortest = Graph::ShortestPath(m_graph, metres, from, to);
        const Graph::ReferencePath fastest = Graph::ShortestPath(m_graph, hours, from, to);
        ASSERT_EQ(shortest.Reached(), fastest.Reached());
        if (!shortest.Reached())
            continue;
        double shortestHours = 0;
        for (const uint32_t edge : shortest.edges)
            shortestHours += hours[edge];
        EXPECT_LE(fastest.cost, shortestHours + 1e-12);
        EXPECT_GE(fastest.length, shortest.length - 1e-6);
    }
}
}  // namespace
