#include "Position/Source/Position/MapMatching/Matcher/MapMatching.h"

#include "Position/Position/MapMatching/MeridianPoints.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeImpl.h"
#include "Position/Support/PictureMapFixture.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The matcher over picture maps, with the data facade's candidates and network distances: the road of each fix of
// a trace beside a parallel road, through a U-turn, at a junction, across a border and across a tunnel.
namespace
{
using MeridianPoints::Ms;
using units::length::meter_t;
using Stamps = std::vector<Library::Timestamp::Runtime_t>;

class MatchingPictureTest : public PositionTest::PictureMapFixture
{
protected:
    // The road of each fix by sub-matching ("-" for a fix none covers), the drawn fixes 5 m accurate and searched
    // within 32 m.
    std::vector<std::vector<std::string>> Match(const Stamps& stamps = {}, bool splitOnTimeGaps = true)
    {
        Position::MapMatching::FacadeImpl facade(FacadeAccess());
        const std::vector<Library::DOUBLEPOSITION> fixes = Fixes();
        const std::vector<meter_t> accuracies(fixes.size(), meter_t(5.0));
        const Position::MapMatching::FacadeImpl::Candidates candidates =
            TakeInTime(facade.GetCandidatesInRange(fixes, std::vector<meter_t>(fixes.size(), meter_t(32.0))));
        std::vector<std::vector<std::string>> roads;
        for (const auto& matching :
             Position::MapMatching::Match(facade, candidates, fixes, stamps, accuracies, splitOnTimeGaps))
        {
            std::vector<std::string>& names = roads.emplace_back(fixes.size(), "-");
            for (size_t i = 0; i < matching.indices.size(); ++i)
                names[matching.indices[i]] = RoadName(*matching.nodes[i]->GetRoadData());
        }
        return roads;
    }
};

// Fix 4 strays to 4 m from the service road and 12 m from the main road (rows of 4 m); the service road is reached
// only round the ends.
TEST_F(MatchingPictureTest, AFixNearerAParallelRoadStaysOnTheRoadOfTheTrace)
{
    LoadPicture({.picture = R"(
A-------------------------B
|  1  2  3     5  6  7    |
|                         |
|        4                |
C-------------------------D
)",
                 .names = {{"AB", "Main"}, {"CD", "Service"}, {"AC", "West"}, {"BD", "East"}},
                 .metresPerColumn = 5,
                 .metresPerRow = 4});
    EXPECT_EQ(Match(),
              (std::vector<std::vector<std::string>>{{"Main", "Main", "Main", "Main", "Main", "Main", "Main"}}));
}

// Out along the road and back, the way back a row of 2 m further south.
TEST_F(MatchingPictureTest, AUTurnOnATwoWayRoadIsOneMatchingOnThatRoad)
{
    LoadPicture({.picture = R"(
A-------------------B
 1 2 3 4 5
  8 7 6
)",
                 .names = {{"AB", "Main"}},
                 .metresPerRow = 2});
    EXPECT_EQ(Match(), (std::vector<std::vector<std::string>>{
                           {"Main", "Main", "Main", "Main", "Main", "Main", "Main", "Main"}}));
}

// A dual carriageway: each carriageway one-way, the U-turn at the east end; the way back is on the other one.
TEST_F(MatchingPictureTest, AUTurnOnADualCarriagewayComesBackOnTheOtherCarriageway)
{
    LoadPicture({.picture = R"(
A------>-------------B
 1  2  3  4          |
                     |
 8  7  6  5          |
C------<-------------D
)",
                 .names = {{"AB", "Eastbound"}, {"CD", "Westbound"}, {"BD", "Turn"}},
                 .metresPerColumn = 5,
                 .metresPerRow = 3});
    EXPECT_EQ(Match(), (std::vector<std::vector<std::string>>{{"Eastbound", "Eastbound", "Eastbound", "Eastbound",
                                                               "Westbound", "Westbound", "Westbound", "Westbound"}}));
}

// Along the main road to the junction and into the side road; fix 4, just before the junction, is nearer the side
// road than the main road.
TEST_F(MatchingPictureTest, AtAJunctionEachFixKeepsTheRoadItIsDrivenOn)
{
    LoadPicture({.picture = R"(
A---------------B---------------C
  1   2   3    4|
                |5
                |
                |6
                |
                D
)",
                 .names = {{"AB", "Main"}, {"BC", "Main"}, {"BD", "Side"}},
                 .metresPerColumn = 4,
                 .metresPerRow = 5});
    EXPECT_EQ(Match(), (std::vector<std::vector<std::string>>{{"Main", "Main", "Main", "Main", "Side", "Side"}}));
}

// Two maps in one picture: B is on their border, and the network distance goes on through it.
TEST_F(MatchingPictureTest, ATraceAcrossABorderIsOneMatchingOverBothMaps)
{
    LoadPicture({.picture = R"(
A-------------B-------------C
  1   2   3   :  4   5   6
)",
                 .names = {{"AB", "Hauptstrasse"}, {"BC", "Grenzweg"}},
                 .metresPerRow = 2});
    EXPECT_EQ(Match(), (std::vector<std::vector<std::string>>{
                           {"Hauptstrasse", "Hauptstrasse", "Hauptstrasse", "Grenzweg", "Grenzweg", "Grenzweg"}}));
}

// No fix for half a minute in the tunnel between fixes 3 and 4, fixes a second apart otherwise: more than ten
// times the usual interval splits the trace there when asked to, and so does a stamp before its predecessor's.
TEST_F(MatchingPictureTest, ATunnelWithoutFixesSplitsTheTraceWhenAskedTo)
{
    LoadPicture({.picture = R"(
A-----------------------------------B
 1 2 3                     4 5 6
)",
                 .names = {{"AB", "Tunnel Road"}},
                 .metresPerRow = 2});
    const std::vector<std::string> before{"Tunnel Road", "Tunnel Road", "Tunnel Road", "-", "-", "-"};
    const std::vector<std::string> after{"-", "-", "-", "Tunnel Road", "Tunnel Road", "Tunnel Road"};
    const Stamps stamps{Ms(0), Ms(1000), Ms(2000), Ms(32000), Ms(33000), Ms(34000)};
    EXPECT_EQ(Match(stamps), (std::vector<std::vector<std::string>>{before, after}));
    EXPECT_EQ(Match(stamps, /*splitOnTimeGaps=*/false),
              (std::vector<std::vector<std::string>>{
                  {"Tunnel Road", "Tunnel Road", "Tunnel Road", "Tunnel Road", "Tunnel Road", "Tunnel Road"}}));
    EXPECT_EQ(Match({Ms(0), Ms(1000), Ms(2000), Ms(1500), Ms(2500), Ms(3500)}),
              (std::vector<std::vector<std::string>>{before, after}));
}
}  // namespace
