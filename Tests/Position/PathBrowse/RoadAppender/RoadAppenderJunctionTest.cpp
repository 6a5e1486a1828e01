#include "RoadAheadFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

// Which road the road ahead takes at a junction: the one plain continuation, by motorway and road class, and none
// where the continuation is not plain.
namespace
{
using Position::Trajectory::Policy;
using PositionTest::RoadAheadFixture;

class RoadAppenderJunctionTest : public RoadAheadFixture
{
};

//   A-------B-------C         driven from A towards B
//           |
//           D
const char* const kFork = R"(
A-------B-------C
        |
        D
)";

struct ForkCase
{
    const char* what;
    std::map<std::string, uint8_t> classes;
    std::set<std::string> motorways;
    std::vector<std::string> roads;
};

class RoadAppenderForkTest : public RoadAheadFixture, public ::testing::WithParamInterface<ForkCase>
{
};

TEST_P(RoadAppenderForkTest, TheRoadAheadTakesThePlainContinuationAndEndsAtAnUnclearJunction)
{
    LoadPicture({.picture = kFork, .classes = GetParam().classes, .motorways = GetParam().motorways});
    const auto appender = Towards('A', 'B', Policy::Whole);
    EXPECT_EQ(Roads(Next(*appender, nullptr)), GetParam().roads);
    EXPECT_TRUE(appender->Finished());
}

INSTANTIATE_TEST_SUITE_P(
    Junctions, RoadAppenderForkTest,
    ::testing::Values(
        ForkCase{"one road of the current class beside one of another",
                 {{"AB", 2}, {"BC", 2}, {"BD", 3}},
                 {},
                 {"AB>", "BC>"}},
        ForkCase{"one road of the current class beside one of the class above",
                 {{"AB", 2}, {"BC", 1}, {"BD", 2}},
                 {},
                 {"AB>", "BD>"}},
        ForkCase{"two roads of the current class", {{"AB", 2}, {"BC", 2}, {"BD", 2}}, {}, {"AB>"}},
        ForkCase{"two roads of other classes", {{"AB", 2}, {"BC", 3}, {"BD", 4}}, {}, {"AB>"}},
        ForkCase{"on a motorway, one motorway beside a ramp of the same class",
                 {{"AB", 0}, {"BC", 0}, {"BD", 0}},
                 {"AB", "BC"},
                 {"AB>", "BC>"}},
        ForkCase{"on a motorway, two motorways", {{"AB", 0}, {"BC", 0}, {"BD", 0}}, {"AB", "BC", "BD"}, {"AB>"}},
        ForkCase{"off the motorway a motorway is one road of its class",
                 {{"AB", 1}, {"BC", 0}, {"BD", 1}},
                 {"BC"},
                 {"AB>", "BD>"}}),
    [](const ::testing::TestParamInfo<ForkCase>& info) { return "Case" + std::to_string(info.index); });

//   A-------B-------C         a single road of another class goes on
TEST_F(RoadAppenderJunctionTest, ASingleRoadOfAnotherClassContinuesTheRoadAhead)
{
    LoadPicture({.picture = "A-------B-------C", .classes = {{"AB", 1}, {"BC", 4}}});
    EXPECT_EQ(Roads(Next(*Towards('A', 'B', Policy::Whole), nullptr)), (std::vector<std::string>{"AB>", "BC>"}));
}

//   A-------B-------C         heading west from a point on BC: travel runs against the geometry of BC and AB
TEST_F(RoadAppenderJunctionTest, TravelAgainstTheGeometryIsBackwardAndLeavesEachRoadAtItsFirstPoint)
{
    LoadPicture({.picture = "A-------B-------C"});
    EXPECT_EQ(Roads(Next(*Towards('C', 'B', Policy::Whole), nullptr)), (std::vector<std::string>{"BC<", "AB<"}));
}

//   A---B-<-C                 BC is one-way towards B
TEST_F(RoadAppenderJunctionTest, AOneWayIsTakenOnlyWhenTheComputeSettingsIgnoreOneWays)
{
    LoadPicture({.picture = "A---B-<-C"});
    EXPECT_EQ(Roads(Next(*Towards('A', 'B', Policy::Whole), nullptr)), (std::vector<std::string>{"AB>"}));

    // Taken against its direction it has none; the road ahead then leaves it where it entered.
    Position::NextRoadReader::NetworkAccess ignoring = Network();
    ignoring.ignoreOneWays = true;
    EXPECT_EQ(Roads(Next(*Towards('A', 'B', ignoring, Policy::Whole), nullptr)),
              (std::vector<std::string>{"AB>", "BC?", "AB<"}));
}

//   A-------B--->---C         no turn from AB onto BC at B
//           |
//           D
TEST_F(RoadAppenderJunctionTest, AProhibitedTurnIsLeftOutUnlessTheComputeSettingsIgnoreIt)
{
    LoadPicture({.picture = R"(
A-------B--->---C
        |
        D
)",
                 .bans = {{"A", "B", "C"}}});
    EXPECT_EQ(Roads(Next(*Towards('A', 'B', Policy::Whole), nullptr)), (std::vector<std::string>{"AB>", "BD>"}));

    // With the turn allowed B is a fork of two roads of one class.
    Position::NextRoadReader::NetworkAccess ignoring = Network();
    ignoring.ignoreProhibited = true;
    EXPECT_EQ(Roads(Next(*Towards('A', 'B', ignoring, Policy::Whole), nullptr)), (std::vector<std::string>{"AB>"}));
}
}  // namespace
