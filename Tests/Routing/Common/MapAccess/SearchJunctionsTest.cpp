#include "Routing/Source/Routing/Common/MapAccess/SearchJunctions.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/WriterFixtures/LevelGraphMaps.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Two maps joined at c on graph level 2, where deu's road 21 meets aut's road 22:
//
//   deu  b --21-- c | c --22-- f  aut
class SearchJunctionsTest : public MorvaTest::EngineFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::EngineFixture::SetUp();
        MorvaTest::LevelGraphMaps::Graph graph;
        const auto add = [&graph](const std::string& name, const std::string& map, int32_t x, bool border = false)
        {
            MorvaTest::LevelGraphMaps::Junction& junction = graph.junctions[name];
            junction.map = map;
            junction.level = 2;
            junction.x = x;
            junction.y = 4500000;
            junction.border = border;
        };
        add("b", "deu", 200000);
        add("c", "deu", 500000, /*border=*/true);
        add("c aut", "aut", 500000, /*border=*/true);
        add("f", "aut", 800000);
        graph.roads = {{21, "b", "c"}, {22, "c aut", "f"}};
        m_written = MorvaTest::LevelGraphMaps::Write(graph);
        for (const MorvaTest::RoadMaps::RoadMap& map : m_written.maps)
            Write(MorvaTest::RoadMaps::Folder(map, /*compressed=*/true));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu"), Library::CIso("aut")}));
        m_provider.emplace(RoutingMaps());
    }

    void TearDown() override
    {
        m_provider.reset();
        MorvaTest::EngineFixture::TearDown();
    }

    MapReader::CAdjacentBufferStart Request(const std::string& junction) const
    {
        MapReader::CAdjacentBufferStart start;
        start.m_iso = Library::CIso("deu");
        start.m_nOffset = static_cast<int32_t>(m_written.offsets.at(junction));
        start.m_nGraphLevel = 2;
        return start;
    }

    static std::vector<uint32_t> Roads(const std::shared_ptr<CAdjacentBuffer>& junction)
    {
        std::vector<uint32_t> roads;
        for (unsigned char i = 0; junction && i < junction->GetRoadsCount(); ++i)
            roads.push_back(junction->GetRawElements()[i].m_nRoadOffset);
        return roads;
    }

    MorvaTest::LevelGraphMaps::Written m_written;
    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
};

// The search's walks ask for the border junction both joined with its neighbour and in its own map alone; neither
// answer stands for the other, whichever comes first.
TEST_F(SearchJunctionsTest, BorderJunctionIsKeptForEachKindOfRead)
{
    for (const bool joinedFirst : {true, false})
    {
        SCOPED_TRACE(joinedFirst ? "joined first" : "in its map first");
        RouteCompute::SearchJunctions junctions(*m_provider);
        const MapReader::CAdjacentBufferStart c = Request("c");
        std::shared_ptr<CAdjacentBuffer> joined;
        if (joinedFirst)
            joined = junctions.Get(c);
        const std::shared_ptr<CAdjacentBuffer> alone = junctions.GetInMap(c);
        if (!joinedFirst)
            joined = junctions.Get(c);
        EXPECT_EQ(Roads(joined), (std::vector<uint32_t>{21, 22}));
        EXPECT_EQ(Roads(alone), (std::vector<uint32_t>{21}));
        EXPECT_EQ(junctions.Get(c), joined);
        EXPECT_EQ(junctions.GetInMap(c), alone);
    }
}

// A junction that does not continue in another map reads the same either way: the first read serves both.
TEST_F(SearchJunctionsTest, JunctionWithinItsMapIsReadOnceForBothKinds)
{
    const MapReader::CAdjacentBufferStart b = Request("b");
    RouteCompute::SearchJunctions fromTheMap(*m_provider);
    const std::shared_ptr<CAdjacentBuffer> alone = fromTheMap.GetInMap(b);
    EXPECT_EQ(Roads(alone), (std::vector<uint32_t>{21}));
    EXPECT_EQ(fromTheMap.Get(b), alone);

    RouteCompute::SearchJunctions joinedFirst(*m_provider);
    const std::shared_ptr<CAdjacentBuffer> joined = joinedFirst.Get(b);
    EXPECT_EQ(Roads(joined), (std::vector<uint32_t>{21}));
    EXPECT_EQ(joinedFirst.GetInMap(b), joined);
}

// Searches share the map reader's junction cache: a later search, through another provider too, is handed the
// junction an earlier one read instead of decoding it again.
TEST_F(SearchJunctionsTest, ALaterSearchFindsTheJunctionAnEarlierOneRead)
{
    const MapReader::CAdjacentBufferStart b = Request("b");
    const std::shared_ptr<CAdjacentBuffer> first = RouteCompute::SearchJunctions(*m_provider).Get(b);
    ASSERT_TRUE(first);
    EXPECT_EQ(RouteCompute::SearchJunctions(*m_provider).Get(b), first);
    RouteCompute::MapReaderServiceProvider another(RoutingMaps());
    EXPECT_EQ(RouteCompute::SearchJunctions(another).Get(b), first);
}

// A map released during the search takes its roads with it: the junctions read before are read again.
TEST_F(SearchJunctionsTest, JunctionsAreReadAgainOnceMapsChange)
{
    RouteCompute::SearchJunctions junctions(*m_provider);
    const MapReader::CAdjacentBufferStart c = Request("c");
    EXPECT_EQ(Roads(junctions.Get(c)), (std::vector<uint32_t>{21, 22}));
    ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("aut")}));
    EXPECT_EQ(Roads(junctions.Get(c)), (std::vector<uint32_t>{21}));
}
}  // namespace
