// The engine's plain search on the graded grid held to the plain Dijkstra over the same decoded roads, on 200
// seeded pairs of junctions of one map. The grid is where the graph levels matter: pairs lie up to 150 km apart,
// far beyond the level thresholds, and from a coarse junction the search sees only that level's roads until it comes
// near the target. So the legs that stayed on level 0 must be exact, and those that climbed may be longer by design
// (the gap is printed), never shorter. When written, the shortest and the fastest legs were exact on all 199 of 200
// that both reach; one leg to the ferry island, 25 km across the water from its port, climbed and ended with -5:
// nearness is measured to the island, so the search stays on the coarse levels by the port.
#include "Routing/Reference/EngineReferenceChecks.h"

#include "Support/BuiltMaps/GridMapsFixture.h"
#include "Support/Engine/RoutingMapsOf.h"
#include "Support/RoutingGraph/JunctionPairs.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;

class EngineOnTheGrid : public MorvaTest::BuiltMaps::GridMapsFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::BuiltMaps::GridMapsFixture::SetUp();
        std::vector<Graph::Seeds> seeds;
        for (const MorvaTest::BuiltMaps::GridMap& map : m_grid.maps)
            seeds.push_back({Library::CIso(map.code.c_str()), map.build.junctionOffsets[0]});
        m_graph = Graph::DecodeLevel0(m_manager->Facade(), seeds);
    }

    // Pairs of junctions of one map: legs across the border are another matter.
    std::vector<std::pair<uint32_t, uint32_t>> PairsInOneMap() const
    {
        std::vector<std::pair<uint32_t, uint32_t>> pairs;
        for (const auto& [from, to] : Graph::RandomPairs(m_graph, 1000, 2026))
        {
            if (pairs.size() < 200 && m_graph.junctions[from].map == m_graph.junctions[to].map)
                pairs.emplace_back(from, to);
        }
        return pairs;
    }

    Graph::DecodedRoadGraph m_graph;
};

class EnginePlainShortestOnTheGridTest : public EngineOnTheGrid
{
};

TEST_F(EnginePlainShortestOnTheGridTest, LengthsEqualTheReferenceOnTheFinestLevel)
{
    const auto pairs = PairsInOneMap();
    ASSERT_EQ(pairs.size(), 200u);
    EXPECT_GE(
        RoutingTest::ExpectPlainSearchAgrees(MorvaTest::RoutingMapsOf(m_manager), m_graph, pairs, Routing::Shortest),
        20u);
}

class EnginePlainFastestOnTheGridTest : public EngineOnTheGrid
{
};

TEST_F(EnginePlainFastestOnTheGridTest, TimesEqualTheReferenceOnTheFinestLevel)
{
    const auto pairs = PairsInOneMap();
    ASSERT_EQ(pairs.size(), 200u);
    EXPECT_GE(
        RoutingTest::ExpectPlainSearchAgrees(MorvaTest::RoutingMapsOf(m_manager), m_graph, pairs, Routing::Fastest),
        20u);
}
}  // namespace
