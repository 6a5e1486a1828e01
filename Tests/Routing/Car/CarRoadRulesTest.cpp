// Rules of the car search that decide which roads a route takes: a return onto a road left for local roads is a bad
// short cut only beyond the mouth of a side street, and a road open only for access to what lies on it is no
// through road.
#include "Routing/Source/Routing/Car/CRoutingCar.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Paths are told by the roads after the start's, by name where a road has one.
class CarRoadRulesTest : public RoutingTest::LegSearch
{
protected:
    RoutingTest::LegOutcome Route(const std::string& from, const std::string& to)
    {
        return RouteFrom(RequestOn(from), to);
    }
    RoutingTest::LegOutcome RouteFrom(const Routing::CComputeRequest& start, const std::string& to)
    {
        return Search<RouteCompute::Car::CRoutingCar>(start, RequestOn(to), false, RouteCompute::RecomputeRoute(),
                                                      static_cast<int>(start.GetStartTime()),
                                                      RoutingTest::NoTrafficAvoids());
    }
    // The fastest path from YZ (or from a start at a junction, bound to ZA) to BF over a picture of the Ring: YZ, ZA,
    // AD, DE, EB and BF (class 3, 60 km/h but 20 km/h round the bend A, D, E, B), the local link AB and the side
    // street ZH (60 km/h).
    std::string OverTheRing(const std::string& drawing, char startAt = '\0')
    {
        MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(drawing);
        for (const char* ring : {"YZ", "ZA", "AD", "DE", "EB", "BF"})
        {
            picture.classes[ring] = 3;
            picture.names[ring] = "Ring";
            picture.speedCategories[ring] = 4;
        }
        for (const char* bend : {"AD", "DE", "EB"})
            picture.speedCategories[bend] = 6;
        picture.speedCategories["AB"] = picture.speedCategories["ZH"] = 4;
        Load(picture);
        UseVehicle(Routing::CarBasic, Routing::Fastest);
        const RoutingTest::LegOutcome outcome = startAt ? RouteFrom(RequestAt(startAt, "ZA"), "BF") : Route("YZ", "BF");
        EXPECT_TRUE(outcome.computed) << outcome.result;
        return outcome.path;
    }
};

// The Ring runs from Y round D and E to F, at 60 km/h but 20 km/h round its bend of 210 m; AB is a local link of
// 90 m across the bend. Through the link the Ring is left for a local road
// and rejoined: once priced as a bad short cut (15 times the link and the Ring's next 60 m at 20 km/h, seven
// minutes), it sent the route round the bend. A stretch of local roads shorter than 100 m is the mouth of a side
// street, no way round through the neighbourhood.
//
//         H
//         |
//   Y-----Z-----A--------B-----F
//               |        |
//               |        |
//               |        |
//               D--------E
TEST_F(CarRoadRulesTest, AReturnOntoTheRoadLeftOverLessThan100MetresIsNoBadShortCut)
{
    EXPECT_EQ(OverTheRing(R"(
      H
      |
Y-----Z-----A--------B-----F
            |        |
            |        |
            |        |
            D--------E
)"),
              "Ring AB Ring");
}

// A start at A itself lies on none of the Ring's roads: through the link of 130 m onto the Ring the route returns onto
// no road it left. The start's stretch (of no length) carried the names of ZA, the road it was bound to, and the
// link was priced as a bad short cut.
TEST_F(CarRoadRulesTest, FromAStartAtAJunctionNoRoadWasLeft)
{
    EXPECT_EQ(OverTheRing(R"(
      H
      |
Y-----Z-----A-------------B-----F
            |             |
            |             |
            |             |
            D-------------E
)",
                          'A'),
              "AB Ring");
}

// The same Ring, reached from XW, a main road without a name, over the local street WZ. Entering WZ began a stretch of
// local roads from a road of no name, which no return can rejoin; carried on for its 3 km, it kept the stretch from
// the Ring at A from beginning, and the link was taken unpriced (Monaco, pair 204 of the seeded pairs: from a start at
// a junction, whose stretch carries no road's names, over a local road across a hairpin of the Route de Beausoleil).
//
//   X-----W-----Z-----A-------------B-----F
//                     |             |
//                     |             |
//                     |             |
//                     D-------------E
TEST_F(CarRoadRulesTest, AStretchFromARoadWithoutANameHidesNoBadShortCutAfterIt)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
X-----W-----Z-----A-------------B-----F
                  |             |
                  |             |
                  |             |
                  D-------------E
)");
    for (const char* ring : {"ZA", "AD", "DE", "EB", "BF"})
    {
        picture.classes[ring] = 3;
        picture.names[ring] = "Ring";
        picture.speedCategories[ring] = 4;
    }
    for (const char* bend : {"AD", "DE", "EB"})
        picture.speedCategories[bend] = 6;
    picture.classes["XW"] = 3;
    picture.names["XW"] = "";
    picture.speedCategories["XW"] = picture.speedCategories["WZ"] = picture.speedCategories["AB"] = 4;
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const RoutingTest::LegOutcome outcome = Route("XW", "BF");
    ASSERT_TRUE(outcome.computed) << outcome.result;
    EXPECT_EQ(outcome.path, "WZ Ring Ring Ring Ring Ring");
}

// BC is open only for access to what lies on it ("motor_vehicle=destination"), fast and 40 m long; the way round over
// E and F is slow (8 km/h). Priced 13 times its time, BC was still the quicker way through, and through traffic
// drove it. Entered from a road open to all it now costs what a prohibited manoeuvre costs, except within 1.5 km of
// a destination on one: a route may begin or end there. A route from SA, another such road, leaves it for the roads
// open to all at A and takes no other one as a short cut: within 1.5 km of a start on one, BC was waived too.
//
//   S
//   |
//   A-----B---C-----D
//         |   |
//         E---F
TEST_F(CarRoadRulesTest, ARoadForAccessOnlyIsNoThroughRoadButARouteMayStartOrEndOnIt)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
S
|
A-----B---C-----D
      |   |
      E---F
)");
    picture.speedCategories = {{"SA", 4}, {"AB", 4}, {"BC", 4}, {"CD", 4}, {"BE", 7}, {"EF", 7}, {"FC", 7}};
    picture.access = {{"SA", {{"motor_vehicle", "destination"}}}, {"BC", {{"motor_vehicle", "destination"}}}};
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const struct
    {
        const char* from;
        const char* to;
        const char* path;
    } cases[] = {
        {"AB", "CD", "BE EF CF CD"},
        {"AB", "BC", "BC"},
        {"BC", "CD", "CD"},
        {"SA", "CD", "AB BE EF CF CD"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const RoutingTest::LegOutcome outcome = Route(c.from, c.to);
        ASSERT_TRUE(outcome.computed) << outcome.result;
        EXPECT_EQ(outcome.path, c.path);
    }
}

// The same Ring with a link of 110 m, where BF has lanes of its own ("through|right" eastwards): the map keeps
// another side-data record for it than for ZA, whose name offset the stretch carries. Told by that offset alone, the
// return onto the Ring passed for one onto another road, and the route took the link unpriced; told by the Ring's
// names, it is a bad short cut, and the route goes round the bend.
//
//         H
//         |
//   Y-----Z-----A-----------B--[> through|right]--F
//               |           |
//               |           |
//               |           |
//               D-----------E
TEST_F(CarRoadRulesTest, AReturnOntoTheRoadLeftIsToldByItsNamesWhateverItsLanes)
{
    EXPECT_EQ(OverTheRing(R"(
      H
      |
Y-----Z-----A-----------B--[> through|right]--F
            |           |
            |           |
            |           |
            D-----------E
)"),
              "Ring Ring Ring Ring Ring");
}
// The Avenue is divided east of N: its eastbound carriageway NE and its westbound one FG, GN (one-way, 40 m east of
// N and 8 m south where it meets it). From FG to NE a driver turns round the nose at N, a turn back on the Avenue
// however the map splits it; the other way round is the block W, Z, Y, X west of N. Between two one-ways no turn
// penalty applies, so the turn round the nose cost only its junction (3 s), where a turn back costs 4 km. From a start
// on GN itself the same: the stretch from the start to N carried no names of its road, and the turn went unpriced.
//
//   X-----W-----N---->----E
//   |     |      \
//   |     |       \
//   |     |        ^
//   Y-----Z         G--<--F
TEST_F(CarRoadRulesTest, ATurnRoundTheNoseOfADividedRoadIsATurnBack)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
X-----W-----N---->----E
|     |      \
|     |       \
|     |        ^
Y-----Z         G--<--F
)");
    picture.metresPerRow = 2;
    for (const char* avenue : {"WN", "NE", "GN", "FG"})
    {
        picture.classes[avenue] = 3;
        picture.names[avenue] = "Avenue";
    }
    for (const char* road : {"WN", "NE", "GN", "FG", "XW", "XY", "YZ", "WZ"})
        picture.speedCategories[road] = 4;
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const struct
    {
        const char* from;
        const char* path;
    } cases[] = {
        {"FG", "Avenue Avenue XW XY YZ WZ Avenue Avenue"},
        {"GN", "Avenue XW XY YZ WZ Avenue Avenue"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.from);
        const RoutingTest::LegOutcome outcome = Route(c.from, "NE");
        ASSERT_TRUE(outcome.computed) << outcome.result;
        EXPECT_EQ(outcome.path, c.path);
    }
}
}  // namespace
