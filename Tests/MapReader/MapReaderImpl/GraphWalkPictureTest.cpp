#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include "Support/BuiltMaps/PictureMap.h"
#include "Support/MapFixtures/FacadeGraphWalk.h"
#include "Support/MapFixtures/FileHandlingMapManagerFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

namespace
{
namespace Walk = MorvaTest::FacadeGraphWalk;
using Turn = std::pair<std::string, std::string>;  // the road entered by ("" for none), the road taken

// One map, built by the map builder: the local roads are on graph level 0 only, the main roads BC and CF (class 2)
// on levels 0 to 2, the motorway FH (class 1) on levels 0 to 3. Two turns onto one-way roads are forbidden:
//
//   A---B---C---F---H
//       v       |
//       P       G          no turn from AB onto BP at B, none from FG onto GK at G
//               v
//               K
//
// P is reached by turning from BC onto BP; K only by the forbidden turn.
class GraphWalkPictureTest : public MorvaTest::FileHandlingMapManagerFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::FileHandlingMapManagerFixture::SetUp();
        Write(m_map.build.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
    }

    struct Reached
    {
        std::map<int, std::set<char>> junctionsByLevel;
        std::set<Turn> turns;
    };

    Reached WalkFromA(const Walk::Options& options) const
    {
        const Walk::State start{Library::CIso("deu"), 0, m_map.junctionOffsets.at('A')[0], {}};
        const Walk::Walk walk = Walk::BreadthFirst(m_manager->Facade(), start, options);
        Reached reached;
        for (const Walk::State& state : walk.states)
            reached.junctionsByLevel[state.level].insert(m_map.JunctionAt(state.level, state.offset).value_or('?'));
        for (const auto& [enteredBy, taken] : walk.turns)
            reached.turns.emplace(enteredBy == 0 ? "" : m_map.RoadName(enteredBy), m_map.RoadName(taken));
        return reached;
    }

    const MorvaTest::BuiltMaps::PictureMap m_map = MorvaTest::BuiltMaps::BuildPictureMap(
        {.picture = R"(
A---B---C---F---H
    v       |
    P       G
            v
            K
)",
         .names = {},
         .classes = {{"BC", 2}, {"CF", 2}, {"FH", 1}},
         .bans = {{"A", "B", "P"}, {"F", "G", "K"}}},
        "deu", IsCompressed() ? MapBuilder::EFileBlocks::Brotli : MapBuilder::EFileBlocks::Plain);
};

TEST_P(GraphWalkPictureTest, WalkClimbsTheLevelsOfTheRoadClassesWithoutAForbiddenTurn)
{
    for (const Walk::ERoadListing listing :
         {Walk::ERoadListing::AdjacentElements, Walk::ERoadListing::GraphElementPerRoad})
    {
        SCOPED_TRACE(listing == Walk::ERoadListing::AdjacentElements ? "element list" : "road by road");
        const Reached reached = WalkFromA({false, listing});
        EXPECT_EQ(reached.junctionsByLevel, (std::map<int, std::set<char>>{{0, {'A', 'B', 'C', 'F', 'G', 'H', 'P'}},
                                                                           {1, {'B', 'C', 'F', 'H'}},
                                                                           {2, {'B', 'C', 'F', 'H'}},
                                                                           {3, {'F', 'H'}}}));
        EXPECT_EQ(reached.turns.count({"AB", "BP"}), 0u);
        EXPECT_EQ(reached.turns.count({"FG", "GK"}), 0u);
        EXPECT_EQ(reached.turns.count({"BC", "BP"}), 1u);  // the same road from another one
        EXPECT_EQ(reached.turns.count({"CF", "FH"}), 1u);
        // A change of level keeps the road the junction was entered by: only the start has none.
        std::set<std::string> takenFromNothing;
        for (const auto& [enteredBy, taken] : reached.turns)
        {
            if (enteredBy.empty())
                takenFromNothing.insert(taken);
        }
        EXPECT_EQ(takenFromNothing, std::set<std::string>{"AB"});

        // The walk that ignores the manoeuvres takes both turns, so the walk above was kept from them.
        const Reached everywhere = WalkFromA({true, listing});
        EXPECT_TRUE(everywhere.junctionsByLevel.at(0).contains('K'));
        EXPECT_EQ(everywhere.turns.count({"AB", "BP"}), 1u);
        EXPECT_EQ(everywhere.turns.count({"FG", "GK"}), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(FileHandling, GraphWalkPictureTest, MorvaTest::kBothFileHandlings,
                         MorvaTest::FileHandlingName);
}  // namespace
