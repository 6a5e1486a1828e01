/*
 * Checks two clean-ups of a matched route: WithoutRepeatsAndSideRoads on a list of roads and
 * WithoutJunctionNodes on a list of candidates, which are points on roads. The fixture holds a
 * small network of named roads that meet in exactly equal end points. The cases are written as
 * names or candidates in travel order and compared with what is left.
 */
#include "Position/Source/PathBrowse/OnlineRoute/MatchedRoadsTidy.h"

#include "Position/Support/LineRoads.h"

#include "MapReader/Source/MapReader/MapObjects/IRoad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

//                     (100,100)
//                        S
//   A (0,0) ------ (100,0) ------ B ------ (200,0) ------ C ------ (300,0)
//                        \\                 /
//                         `------ L ------'   (L runs beside B, from B's start to B's end, by (150,-50))
class MatchedRoadsTidyTest : public ::testing::Test
{
protected:
    // Roads count as joined here by sharing an end point, so a coordinate changed in one road must
    // be changed in its neighbours as well.
    void SetUp() override
    {
        m_roads.Add("A", {{0, 0}, {100, 0}});
        m_roads.Add("B", {{100, 0}, {200, 0}});
        m_roads.Add("C", {{200, 0}, {300, 0}});
        m_roads.Add("S", {{100, 0}, {100, 100}});
        m_roads.Add("L", {{100, 0}, {150, -50}, {200, 0}});
    }
    // Goes from names to roads, through the clean-up and back by road id, so a failed comparison
    // prints names.
    Names Tidy(const Names& names) const
    {
        Position::Online::Roads roads;
        for (const std::string& name : names)
            roads.push_back(m_roads[name]);
        Names tidy;
        for (const auto& road : Position::Online::WithoutRepeatsAndSideRoads(roads))
            tidy.push_back(m_roads.NameOf(road->GetId()));
        return tidy;
    }

    PositionTest::LineRoads m_roads;
};

TEST_F(MatchedRoadsTidyTest, RepeatsAndSideRoadsGo)
{
    struct Case
    {
        const char* name;
        Names roads;
        Names tidy;
    };
    // S goes between A and B because these two meet at (100,0) without it. With S as the last of
    // two roads there is no road after it to compare, so it stays. In A, S, A the removal of S
    // leaves A next to itself, and that repeat has to go too.
    const std::vector<Case> cases = {
        {"a plain run", {"A", "B", "C"}, {"A", "B", "C"}},
        {"a road touched at a junction", {"A", "S", "B", "C"}, {"A", "B", "C"}},
        {"a road twice in a row", {"A", "B", "B", "C"}, {"A", "B", "C"}},
        {"two roads stay as they are", {"A", "S"}, {"A", "S"}},
        {"a side road between two passages of one road", {"A", "S", "A"}, {"A"}},
        // L links A to C as well as B does: the test of ends cannot tell them apart.
        {"a road beside another between the same junctions", {"A", "L", "C"}, {"A", "L", "C"}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Tidy(test.roads), test.tidy);
    }
}

TEST_F(MatchedRoadsTidyTest, NodesOnAJunctionTheirNeighboursReachGo)
{
    const auto onA = m_roads.On("A", {50, 0});
    const auto onB = m_roads.On("B", {150, 0});
    const auto onC = m_roads.On("C", {250, 0});
    // The same road gives two candidates: one on the end point it shares with A and B, one in its
    // middle that no other road touches.
    const auto lAtJunction = m_roads.On("L", {100, 0});
    const auto lInside = m_roads.On("L", {125, -25});
    struct Case
    {
        const char* name;
        std::vector<PositionTest::LineRoads::Candidate> nodes;
        std::vector<PositionTest::LineRoads::Candidate> kept;
    };
    // One neighbour that reaches the junction is enough: C starts at (200,0) and does not touch
    // (100,0), but A ends there. With C on both sides nothing else covers the point, so the node
    // stays. The first and last nodes have a neighbour on one side and are kept even on a junction
    // that A reaches.
    const std::vector<Case> cases = {
        {"on the junction with the road before", {onA, lAtJunction, onB}, {onA, onB}},
        {"on the junction with the road after", {onC, lAtJunction, onA}, {onC, onA}},
        {"inside its road", {onA, lInside, onB}, {onA, lInside, onB}},
        {"on a junction neither neighbour's road reaches", {onC, lAtJunction, onC}, {onC, lAtJunction, onC}},
        {"first and last stay", {lAtJunction, onA, lAtJunction}, {lAtJunction, onA, lAtJunction}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(Position::Online::WithoutJunctionNodes(test.nodes), test.kept);
    }
}
}  // namespace
