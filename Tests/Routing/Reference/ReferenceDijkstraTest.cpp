// The plain Dijkstra the route search is checked against, over small built pictures whose answers are worked out
// by hand from the drawing (one column 10 m, one row 20 m).
#include "Routing/Source/Routing/Common/Settings/CRouteComputeSettings.h"
#include "Routing/Support/CarSettings.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/RoutingGraph/DecodedRoadGraph.h"
#include "Support/RoutingGraph/ReferenceDijkstra.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
namespace Graph = MorvaTest::RoutingGraph;

// AB and BC are one-way east and slow (speed category 7, 8 km/h); the roads round by D and E are fast (category 0,
// 131 km/h); FG lies apart.
//
//   A--->B--->C
//   |         |
//   D---------E      F---G
class ReferenceDijkstraTest : public MorvaTest::MapManagerFixture
{
protected:
    // The picture map is a member, so it is built before SetUp runs. Here it is written out,
    // loaded and decoded into m_graph, in that order. A failed load leaves SetUp through
    // ASSERT_TRUE, and GoogleTest then skips the test body, so no test runs on an empty graph.
    void SetUp() override
    {
        MorvaTest::MapManagerFixture::SetUp();
        Write(m_map.build.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
        std::vector<uint32_t> offsets;
        // The decoder gets each junction's level 0 offset, and At later looks a letter up by the
        // same offset, so both have to use levels[0].
        for (const auto& [letter, levels] : m_map.junctionOffsets)
            offsets.push_back(levels[0]);
        m_graph = Graph::DecodeLevel0(m_manager->Facade(), {{Library::CIso("deu"), offsets}});
    }

    uint32_t At(char letter) const
    {
        return m_graph.Find(Library::CIso("deu"), m_map.junctionOffsets.at(letter)[0]).value();
    }
    // The roads of the path by their letters.
    std::vector<std::string> Roads(const Graph::ReferencePath& path) const
    {
        // A road's name does not tell which way it is driven: the path from C to A drives from E
        // to D, yet lists that road as DE.
        std::vector<std::string> roads;
        for (const uint32_t edge : path.edges)
            roads.push_back(m_map.RoadName(m_graph.edges[edge].road));
        return roads;
    }

    static MorvaTest::BuiltMaps::MapPicture Picture()
    {
        MorvaTest::BuiltMaps::MapPicture picture;
        // A and B stand five columns apart, so AB is 50 m; A and D stand two rows apart, so AD is
        // 40 m; DE spans ten columns, 100 m. Moving a letter changes the lengths the tests expect.
        picture.picture = R"(
A--->B--->C
|         |
D---------E      F---G
)";
        picture.speedCategories = {{"AD", 0}, {"DE", 0}, {"CE", 0}};
        return picture;
    }

    const MorvaTest::BuiltMaps::PictureMap m_map = MorvaTest::BuiltMaps::BuildPictureMap(Picture());
    Graph::DecodedRoadGraph m_graph;
};

TEST_F(ReferenceDijkstraTest, DecodesEveryRoadInTheDirectionsItIsOpen)
{
    EXPECT_EQ(m_graph.JunctionCount(), 7u);
    EXPECT_EQ(m_graph.edges.size(), 10u);  // two one-ways and four two-way roads
    for (const Graph::DecodedRoadGraph::Junction& junction : m_graph.junctions)
        EXPECT_TRUE(junction.position.IsValid());
    // The edges leaving junction j run from firstEdge[j] up to, but not including, firstEdge[j +
    // 1]. Null means that no edge leads that way, which is how the one-way from A to B shows when
    // asked for from B to A.
    const auto road = [&](char from, char to) -> const Graph::DecodedRoadGraph::Edge*
    {
        for (uint32_t e = m_graph.firstEdge[At(from)]; e < m_graph.firstEdge[At(from) + 1]; ++e)
        {
            if (m_graph.edges[e].to == At(to))
                return &m_graph.edges[e];
        }
        return nullptr;
    };
    ASSERT_NE(road('A', 'B'), nullptr);
    EXPECT_EQ(road('B', 'A'), nullptr);
    EXPECT_NEAR(road('A', 'B')->length, 50, 0.5);
    EXPECT_EQ(road('A', 'B')->speedCategory, 7);
    EXPECT_EQ(road('A', 'B')->roadClass, 4);
    // Exactly one direction has to be open on a one-way; the test does not fix which of the two
    // flags it is.
    EXPECT_TRUE(road('A', 'B')->openPositive != road('A', 'B')->openNegative);
    ASSERT_NE(road('E', 'D'), nullptr);
    EXPECT_EQ(road('E', 'D')->speedCategory, 0);
    EXPECT_TRUE(road('E', 'D')->openPositive && road('E', 'D')->openNegative);
    EXPECT_EQ(road('E', 'D')->road, m_map.RoadId("DE"));
}

TEST_F(ReferenceDijkstraTest, ShortestAndFastestPathsByLetters)
{
    const std::vector<double> metres = Graph::EdgeMetres(m_graph);
    const std::vector<double> hours =
        Graph::EdgeHours(m_graph, Routing::CRouteComputeSettings(RoutingTest::CarSettings()).SpeedLevels());
    // From A to C the one-ways take 100 m at 8 km/h, about 45 s, and the way round by D and E 180
    // m at 131 km/h, about 5 s. So the two weightings must choose different roads between the same
    // ends.
    const struct
    {
        const char* what;
        bool fastest;
        char from;
        char to;
        std::vector<std::string> roads;
        double metres;
    } cases[] = {
        {"along the one-ways", false, 'A', 'C', {"AB", "BC"}, 100},
        {"against the one-ways, the long way round", false, 'C', 'A', {"CE", "DE", "AD"}, 180},
        {"off a one-way end", false, 'B', 'A', {"BC", "CE", "DE", "AD"}, 230},
        {"round on the fast roads", true, 'A', 'C', {"AD", "DE", "CE"}, 180},
        {"a junction to itself", false, 'D', 'D', {}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Graph::ReferencePath path =
            Graph::ShortestPath(m_graph, c.fastest ? hours : metres, At(c.from), At(c.to));
        ASSERT_TRUE(path.Reached());
        EXPECT_EQ(Roads(path), c.roads);
        // For a junction to itself the tolerance is zero as well, so the length must be exactly 0.
        EXPECT_NEAR(path.length, c.metres, c.metres * 0.01);
        if (c.fastest)
            EXPECT_NEAR(path.cost, path.length / 131000, 1e-9);  // hours
        else
            EXPECT_DOUBLE_EQ(path.cost, path.length);
    }
}

TEST_F(ReferenceDijkstraTest, UnconnectedJunctionsAreUnreached)
{
    const std::vector<double> metres = Graph::EdgeMetres(m_graph);
    const Graph::ReferencePath path = Graph::ShortestPath(m_graph, metres, At('A'), At('F'));
    EXPECT_FALSE(path.Reached());
    EXPECT_TRUE(path.edges.empty());
    // One run from G gives the cost to every junction: F is four columns away, 40 m, and A keeps
    // the unreachable mark.
    const std::vector<double> costs = Graph::CostsFrom(m_graph, metres, At('G'));
    EXPECT_EQ(costs[At('A')], Graph::kUnreachable);
    EXPECT_NEAR(costs[At('F')], 40, 0.4);
    EXPECT_EQ(costs[At('G')], 0);
}
}  // namespace
