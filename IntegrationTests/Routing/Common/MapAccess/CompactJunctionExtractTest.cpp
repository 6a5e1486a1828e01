// Every junction of every built extract, on every graph level, made from the compact graph as a search asks for it
// (a car's request, which leaves out walkways, and a walker's), against the map reader's reading of the same
// request: the same roads in the same order with the same directions and junction values, and the same flags and
// level links. Only junctions that continue in another map are left to the reader.
#include "Routing/Source/Routing/Common/MapAccess/CompactJunction.h"

#include "Routing/Source/Routing/Common/MapAccess/MapReaderServiceProvider.h"

#include "MapReader/Source/MapReader/CompactGraph/CompactGraphBuild.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBuffer.h"
#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"

#include "Support/Engine/RoutingMapsOf.h"
#include "Support/Environment/BuiltExtracts.h"
#include "Support/Environment/TestNames.h"
#include "Support/MapFixtures/MapManagerFixture.h"
#include "Support/MapFixtures/SameGraphElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using MapReader::CompactGraph;

// Levels 0 to 4. SetUp appends the graphs in ascending order, so m_graphs[n] is the graph of level
// n.
constexpr uint8_t kCompactJunctionLevels = 5;

// SetUp leaves the extract's maps loaded, one compact graph per level and a reader over the same
// maps, so both sides of each comparison draw on the same data.
class CompactJunctionExtractTest : public MorvaTest::MapManagerFixture,
                                   public ::testing::WithParamInterface<MorvaTest::BuiltExtract>
{
protected:
    void SetUp() override
    {
        MapManagerFixture::SetUp();
        MorvaTest::CopyBuiltMaps(GetParam(), m_roots.Writable("maps"));
        // Fatal, because the next line dereferences the loaded map; googletest skips the test body
        // when SetUp fails fatally.
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {m_iso}));
        const Library::LONGRECT rect = m_manager->GetMap(m_iso)->GetMapRectangle();
        // Ascending order matters: each level is built from the graph below it, which is still the
        // last in the vector when the argument is evaluated. Level 3, for example, receives
        // m_graphs[2]. Level 0 has none below and gets null, as back() on an empty vector is
        // undefined.
        for (uint8_t level = 0; level < kCompactJunctionLevels; ++level)
            m_graphs.push_back(MapReader::BuildCompactGraph(m_manager->Facade(), m_iso, rect, level,
                                                            level == 0 ? nullptr : m_graphs.back().get()));
        // Made only once the maps are loaded, and before the line below asks it about the map.
        m_provider.emplace(MorvaTest::RoutingMapsOf(m_manager));
        m_osm = m_provider->IsOsmProvider(m_iso);
    }

    // Totals over all levels and both kinds of request, so a junction counts twice on each level:
    // 1,000 nodes on one level add 2,000 to junctions.
    struct Counts
    {
        size_t junctions = 0;
        size_t leftToReader = 0;
        size_t walkwaysLeftOut = 0;  // roads a car's request reads fewer than a walker's
    };

    // Asks both sides with one identical request and compares the answers field by field. A failed
    // ASSERT returns from this helper alone, so the caller has to check for it before going on.
    void ExpectJunction(const CompactGraph& graph, uint32_t node, bool walker, Counts& counts)
    {
        MapReader::CAdjacentBufferStart request;
        request.m_iso = m_iso;
        request.m_nOffset = static_cast<int32_t>(graph.nodes[node].offset);
        request.m_nGraphLevel = graph.level;
        request.m_bExcludeWalkways = !walker;
        const std::string where = std::string(GetParam().name) + " level " + std::to_string(graph.level) +
                                  " junction " + std::to_string(request.m_nOffset) + (walker ? " walker" : " car");
        const std::shared_ptr<CAdjacentBuffer> made = RouteCompute::CompactJunction(graph, request, m_osm);
        const std::shared_ptr<CAdjacentBuffer> read = m_provider->GetAdjacentElements(request);
        ++counts.junctions;
        // A null result is accepted only for a junction flagged as continuing in another map. The
        // converse is not demanded: a flagged junction that is made anyway goes through the full
        // comparison.
        if (!made)
        {
            ++counts.leftToReader;
            EXPECT_NE(graph.nodes[node].flags & CompactGraph::kContinuesInOtherMap, 0) << where;
            return;
        }
        // Both checks are fatal because the code below dereferences read and uses its road count
        // to index made as well.
        ASSERT_TRUE(read) << where;
        ASSERT_EQ(made->GetRoadsCount(), read->GetRoadsCount()) << where;
        // The graph's entries include the walkways, so the difference is what the car's request
        // dropped: 5 entries and 3 roads made add 2.
        if (!walker)
            counts.walkwaysLeftOut += graph.EntriesOf(node).size() - made->GetRoadsCount();
        EXPECT_EQ(made->GetMapIso(), read->GetMapIso()) << where;
        EXPECT_EQ(made->GetStartPointOffset(), read->GetStartPointOffset()) << where;
        EXPECT_EQ(made->GetGraphLevel(), read->GetGraphLevel()) << where;
        // A junction left without roads is not held to a position.
        if (read->GetRoadsCount() > 0)
            EXPECT_EQ(made->GetPosition(), read->GetPosition()) << where;
        EXPECT_EQ(made->GetProhibitedOffset(), read->GetProhibitedOffset()) << where;
        EXPECT_EQ(made->GetToUpLevelOffset(), read->GetToUpLevelOffset()) << where;
        EXPECT_EQ(made->GetToDownLevelOffset(), read->GetToDownLevelOffset()) << where;
        EXPECT_EQ(made->IsConnectedToOtherMap(), read->IsConnectedToOtherMap()) << where;
        EXPECT_EQ(made->IsProhibited(), read->IsProhibited()) << where;
        EXPECT_EQ(made->IsUpperGraphLevelSaved(), read->IsUpperGraphLevelSaved()) << where;
        EXPECT_EQ(made->IsLowerGraphLevelSaved(), read->IsLowerGraphLevelSaved()) << where;
        // Roads are matched slot by slot, so the same roads in another order fail.
        for (unsigned char slot = 0; slot < read->GetRoadsCount(); ++slot)
        {
            const std::string road = where + " road " + std::to_string(slot);
            bool madeForward = false, madeBackward = false, readForward = false, readBackward = false;
            CGraphElement madeElement, readElement;
            // Fatal, since elements and directions that were not filled in would say nothing when
            // compared.
            ASSERT_TRUE(made->GetGraphElement(slot, madeForward, madeBackward, false, madeElement)) << road;
            ASSERT_TRUE(read->GetGraphElement(slot, readForward, readBackward, false, readElement)) << road;
            MorvaTest::ExpectSameGraphElement(madeElement, readElement, road);
            EXPECT_EQ(madeForward, readForward) << road;
            EXPECT_EQ(madeBackward, readBackward) << road;
            EXPECT_EQ(made->GetLogisticOffset(slot), read->GetLogisticOffset(slot)) << road;
        }
    }

    // Can be initialised here because googletest sets the parameter before it constructs the
    // fixture.
    const Library::CIso m_iso{GetParam().code};
    std::vector<std::shared_ptr<const CompactGraph>> m_graphs;
    // Optional because it can't be constructed until SetUp has loaded the maps.
    std::optional<RouteCompute::MapReaderServiceProvider> m_provider;
    bool m_osm = false;
};

TEST_P(CompactJunctionExtractTest, EveryJunctionIsMadeAsTheMapReaderReadsIt)
{
    // Every extract is built from OpenStreetMap, whose walkways a car's request leaves out.
    ASSERT_TRUE(m_osm);
    Counts counts;
    for (const std::shared_ptr<const CompactGraph>& graph : m_graphs)
    {
        for (uint32_t node = 0; node < graph->JunctionCount(); ++node)
        {
            for (const bool walker : {false, true})
            {
                ExpectJunction(*graph, node, walker, counts);
                // Stops at the first fatal mismatch instead of repeating it for thousands of
                // junctions.
                if (HasFatalFailure())
                    return;
            }
        }
    }
    // Keeps the test from passing on empty graphs, where the loops would compare nothing. The next
    // bound is strict: of 2,000 requests, 199 may be left to the reader, but 200 fail.
    EXPECT_GT(counts.junctions, 0u);
    // Nearly all are made from the graph, and the car's requests left walkways out.
    EXPECT_LT(counts.leftToReader * 10, counts.junctions);
    EXPECT_GT(counts.walkwaysLeftOut, 0u);
}

// A request the graph does not answer for: another level's, another map's, an offset it does not hold.
TEST_P(CompactJunctionExtractTest, RequestsOfOtherGraphsAreLeftToTheReader)
{
    const CompactGraph& graph = *m_graphs[0];
    ASSERT_GT(graph.JunctionCount(), 0u);
    MapReader::CAdjacentBufferStart request;
    request.m_iso = m_iso;
    request.m_nOffset = static_cast<int32_t>(graph.nodes[0].offset);
    // The unchanged request is the control: it must be answered unless the junction continues in
    // another map. Each request below copies it and changes one field, so that field accounts for
    // the refusal.
    EXPECT_TRUE(RouteCompute::CompactJunction(graph, request, m_osm) ||
                (graph.nodes[0].flags & CompactGraph::kContinuesInOtherMap) != 0);
    MapReader::CAdjacentBufferStart otherLevel = request;
    otherLevel.m_nGraphLevel = 1;
    EXPECT_FALSE(RouteCompute::CompactJunction(graph, otherLevel, m_osm));
    MapReader::CAdjacentBufferStart otherMap = request;
    // The other code has to differ from the extract's own, so "mco" is paired with "and" and the
    // rest with "mco".
    otherMap.m_iso = Library::CIso(std::string(GetParam().code) == "mco" ? "and" : "mco");
    EXPECT_FALSE(RouteCompute::CompactJunction(graph, otherMap, m_osm));
    MapReader::CAdjacentBufferStart unheld = request;
    // Offsets must match exactly, not by nearest junction: if the first is at 1200, a request for
    // 1201 gets nothing.
    unheld.m_nOffset = static_cast<int32_t>(graph.nodes[0].offset) + 1;
    EXPECT_FALSE(RouteCompute::CompactJunction(graph, unheld, m_osm));
    MapReader::CAdjacentBufferStart none = request;
    none.m_nOffset = -1;
    EXPECT_FALSE(RouteCompute::CompactJunction(graph, none, m_osm));
}

// Runs both tests once for each built extract. The generator supplies the suffix because
// googletest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(BuiltExtracts, CompactJunctionExtractTest, ::testing::ValuesIn(MorvaTest::kBuiltExtracts),
                         [](const auto& info) { return MorvaTest::TestName(info.param.name); });
}  // namespace
