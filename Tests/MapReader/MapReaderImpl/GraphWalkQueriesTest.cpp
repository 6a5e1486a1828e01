#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Support/MapFixtures/FacadeGraphWalk.h"
#include "Support/MapFixtures/RoadMapFixture.h"
#include "Support/WriterFixtures/LevelGraphMaps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
namespace Walk = MorvaTest::FacadeGraphWalk;
using MorvaTest::LevelGraphMaps::Junction;
using MorvaTest::LevelGraphMaps::Road;
using TurnIds = std::pair<uint32_t, uint32_t>;

// Two maps joined on level 2 at c, where their major roads meet; their local roads on level 1 join the major roads
// at b and f, and a motorway on level 3 leaves from f. Each map forbids one turn onto a one-way road:
//
//   level 3                                     f3 --31-- h3
//   level 2             b2 --21-- c2 | c2 --22-- f2
//   level 1   a1 --11-- b1 --12-- e1 |           f1 --14-- g1
//                       |13 (one-way down)                 |15 (one-way down)
//                       p1                                 k1
//                      (11 -> 13 forbidden)      (14 -> 15 forbidden)
//
// p1 is reached by turning from 12 onto 13; k1 only by the forbidden turn.
class GraphWalkQueriesTest : public MorvaTest::RoadMapFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::RoadMapFixture::SetUp();
        MorvaTest::LevelGraphMaps::Graph graph;
        const auto add =
            [&graph](const std::string& name, const std::string& map, uint8_t level, int32_t x, int32_t y = 4500000)
        {
            Junction& junction = graph.junctions[name];
            junction.map = map;
            junction.level = level;
            junction.x = x;
            junction.y = y;
            return &junction;
        };
        add("a1", "deu", 1, 100000);
        add("b1", "deu", 1, 200000)->up = "b2";
        graph.junctions["b1"].prohibited = {{11, 13}};
        add("e1", "deu", 1, 300000);
        add("p1", "deu", 1, 200000, 4400000);
        add("b2", "deu", 2, 200000)->down = "b1";
        add("c2", "deu", 2, 500000)->border = true;
        add("c2 aut", "aut", 2, 500000)->border = true;
        Junction* f2 = add("f2", "aut", 2, 800000);
        f2->up = "f3";
        f2->down = "f1";
        add("f1", "aut", 1, 800000)->up = "f2";
        add("g1", "aut", 1, 900000)->prohibited = {{14, 15}};
        add("k1", "aut", 1, 900000, 4400000);
        add("f3", "aut", 3, 800000)->down = "f2";
        add("h3", "aut", 3, 950000);
        graph.roads = {{11, "a1", "b1"},
                       {12, "b1", "e1"},
                       {13, "b1", "p1", /*oneWay=*/true, /*prohibitedManoeuvres=*/true},
                       {21, "b2", "c2"},
                       {22, "c2 aut", "f2"},
                       {14, "f1", "g1"},
                       {15, "g1", "k1", true, true},
                       {31, "f3", "h3"}};
        m_graph = graph;
        m_written = MorvaTest::LevelGraphMaps::Write(graph);
        for (const MorvaTest::RoadMaps::RoadMap& map : m_written.maps)
            Write(MorvaTest::RoadMaps::Folder(map, IsCompressed()));
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu"), Library::CIso("aut")}));
    }

    // The junctions the walk from a1 reaches, by name, and the turns it takes.
    std::pair<std::set<std::string>, std::set<TurnIds>> WalkFromA1(const Walk::Options& options) const
    {
        const Walk::State start{Library::CIso("deu"), 1, m_written.offsets.at("a1"), {}};
        const Walk::Walk walk = Walk::BreadthFirst(m_manager->Facade(), start, options);
        std::set<std::string> junctions;
        for (const Walk::State& state : walk.states)
            junctions.insert(NameOf(state));
        return {junctions, std::set<TurnIds>(walk.turns.begin(), walk.turns.end())};
    }

    std::string NameOf(const Walk::State& state) const
    {
        for (const auto& [name, junction] : m_graph.junctions)
        {
            if (Library::CIso(junction.map.c_str()).GetPacked() == state.iso.GetPacked() &&
                junction.level == state.level && m_written.offsets.at(name) == state.offset)
                return name;
        }
        return "unknown " + std::string(state.iso.GetText()) + std::to_string(state.offset);
    }

    MorvaTest::LevelGraphMaps::Graph m_graph;
    MorvaTest::LevelGraphMaps::Written m_written;
};

TEST_P(GraphWalkQueriesTest, WalkCrossesTheBorderAndTheLevelsWithoutAForbiddenTurn)
{
    const std::set<std::string> reachable = {"a1",     "b1", "e1", "p1", "b2", "c2",
                                             "c2 aut", "f2", "f1", "g1", "f3", "h3"};
    for (const Walk::ERoadListing listing :
         {Walk::ERoadListing::AdjacentElements, Walk::ERoadListing::GraphElementPerRoad})
    {
        SCOPED_TRACE(listing == Walk::ERoadListing::AdjacentElements ? "element list" : "road by road");
        const auto [junctions, turns] = WalkFromA1({false, listing});
        EXPECT_EQ(junctions, reachable);
        EXPECT_EQ(turns.count({11, 13}), 0u);
        EXPECT_EQ(turns.count({14, 15}), 0u);
        EXPECT_EQ(turns.count({12, 13}), 1u);  // the same road from another one
        EXPECT_EQ(turns.count({21, 22}), 1u);  // across the border, in the neighbour's road
        EXPECT_EQ(turns.count({22, 31}), 1u);  // up a level, entered by the road below

        // The walk that ignores the manoeuvres takes both turns, so the walk above was kept from them.
        const auto [everywhere, anyTurn] = WalkFromA1({true, listing});
        std::set<std::string> all = reachable;
        all.insert("k1");
        EXPECT_EQ(everywhere, all);
        EXPECT_EQ(anyTurn.count({11, 13}), 1u);
        EXPECT_EQ(anyTurn.count({14, 15}), 1u);
    }
}

// The walk keeps the breadth-first order of the steps NextSteps lists, each state once by its key, and takes the
// same turns, whatever the listing and the manoeuvres.
TEST_P(GraphWalkQueriesTest, WalkReachesTheStatesInTheOrderOfTheirSteps)
{
    MapReader::CSDKMapReader& reader = m_manager->Facade();
    const Walk::State start{Library::CIso("deu"), 1, m_written.offsets.at("a1"), {}};
    for (const Walk::Options options : {Walk::Options{false, Walk::ERoadListing::AdjacentElements},
                                        Walk::Options{true, Walk::ERoadListing::AdjacentElements},
                                        Walk::Options{false, Walk::ERoadListing::GraphElementPerRoad}})
    {
        SCOPED_TRACE(std::to_string(options.ignoreProhibited) + " " +
                     std::to_string(static_cast<int>(options.listing)));
        std::vector<Walk::State> order{start};
        std::vector<TurnIds> turns;
        Walk::State::Seen seen{start.GetKey()};
        for (size_t i = 0; i < order.size(); ++i)
        {
            for (const Walk::Step& step : Walk::NextSteps(reader, order[i], options))
            {
                if (step.road != 0)
                    turns.emplace_back(std::get<4>(order[i].GetKey()), step.road);
                if (seen.insert(step.to.GetKey()).second)
                    order.push_back(step.to);
            }
        }
        const Walk::Walk walk = Walk::BreadthFirst(reader, start, options);
        std::vector<Walk::State::Key> expected;
        std::vector<Walk::State::Key> walked;
        for (const Walk::State& state : order)
            expected.push_back(state.GetKey());
        for (const Walk::State& state : walk.states)
            walked.push_back(state.GetKey());
        EXPECT_EQ(walked, expected);
        EXPECT_EQ(walk.turns, turns);
    }
}

INSTANTIATE_TEST_SUITE_P(FileHandling, GraphWalkQueriesTest, MorvaTest::kBothFileHandlings,
                         MorvaTest::FileHandlingName);
}  // namespace
