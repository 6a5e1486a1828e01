/*
 * Checks how matched nodes become groups of connected roads, with the roads between them filled
 * in. The roads lie on a line and are known by name, while the table facade answers only the paths
 * connected in SetUp and counts the questions. Each case therefore fixes two things: the groups,
 * and how many path searches they cost. Neighbouring roads must be recognised by their end points
 * without a search.
 */
#include "Position/Source/Position/MapMatching/MissingRoads/FindMissingRoads.h"

#include "Position/Support/LineRoads.h"
#include "Position/Support/TableFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Position::MapMatching::FindMissingRoads;
using Position::MapMatching::Helper::AreNeighbours;
using Groups = std::vector<std::vector<std::string>>;

//   A(0,0)---B(100,0)---(200,0)   P   (300,0)   Q   (500,0)---C---(600,0)
//                          B ends where P starts; P ends where Q starts, Q where C starts.
//   D(900,900)---(1000,900): reached from nowhere.
class FindMissingRoadsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_roads.Add("A", {{0, 0}, {100, 0}});
        m_roads.Add("B", {{100, 0}, {200, 0}});
        m_roads.Add("P", {{200, 0}, {300, 0}});
        m_roads.Add("Q", {{300, 0}, {500, 0}});
        m_roads.Add("C", {{500, 0}, {600, 0}});
        m_roads.Add("D", {{900, 900}, {1000, 900}});
        // The one path the facade knows: P (100 m) and Q (200 m) make the 300 m between B and C.
        // Any other pair has no path, which is what isolates D.
        m_facade.Connect(m_roads["B"]->GetId(), m_roads["C"]->GetId(),
                         {300.0, {m_roads["P"]->GetId(), m_roads["Q"]->GetId()}});
    }
    Groups Solve(const std::vector<PositionTest::LineRoads::Candidate>& nodes)
    {
        Groups groups;
        for (const auto& group : FindMissingRoads(m_facade, nodes))
            groups.push_back(m_roads.Names(group));
        return groups;
    }

    PositionTest::LineRoads m_roads;
    PositionTest::TableFacade m_facade;
};

TEST_F(FindMissingRoadsTest, GroupsOfTheRoadsDriven)
{
    const auto a = m_roads.On("A", {50, 0});
    const auto b = m_roads.On("B", {150, 0});
    const auto c = m_roads.On("C", {550, 0});
    const auto d = m_roads.On("D", {950, 900});
    struct Case
    {
        const char* name;
        std::vector<PositionTest::LineRoads::Candidate> nodes;
        Groups groups;
        size_t asked;
    };
    // A repeated node object collapses into one entry, but two objects on one road list it twice,
    // even at the same position. In the last case D to B is asked and fails, which opens a new
    // group; B to C is asked and brings in P and Q, so two questions.
    const std::vector<Case> cases = {
        {"no nodes", {}, {}, 0},
        {"one node", {a}, {{"A"}}, 0},
        {"one node object repeated", {a, a, a}, {{"A"}}, 0},
        {"adjacent roads", {a, b}, {{"A", "B"}}, 0},
        {"two nodes on one road", {a, m_roads.On("A", {60, 0})}, {{"A", "A"}}, 0},
        {"two node objects at one position", {a, m_roads.On("A", {50, 0})}, {{"A", "A"}}, 0},
        {"no path", {a, d}, {{"A"}, {"D"}}, 1},
        {"a gap, then a bridged stretch", {d, b, c}, {{"D"}, {"B", "P", "Q", "C"}}, 2},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // The facade keeps counting across the cases, so only the difference belongs to this one.
        const size_t before = m_facade.Asked();
        EXPECT_EQ(Solve(test.nodes), test.groups);
        EXPECT_EQ(m_facade.Asked() - before, test.asked);
    }
}

TEST_F(FindMissingRoadsTest, NeighboursShareAnEndPointInEitherDirection)
{
    const auto a = m_roads.On("A", {50, 0});
    EXPECT_TRUE(AreNeighbours(a, m_roads.On("B", {150, 0})));
    EXPECT_TRUE(AreNeighbours(m_roads.On("B", {150, 0}), a));
    EXPECT_TRUE(AreNeighbours(a, a));
    // A ends at x = 100 and P starts at x = 200, with B in between.
    EXPECT_FALSE(AreNeighbours(a, m_roads.On("P", {250, 0})));
}
}  // namespace
