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
        const Routing::CComputeRequest start = RequestOn(from);
        return Search<RouteCompute::Car::CRoutingCar>(start, RequestOn(to), false, RouteCompute::RecomputeRoute(),
                                                      static_cast<int>(start.GetStartTime()),
                                                      RoutingTest::NoTrafficAvoids());
    }
};

// The Ring (class 3) runs from Y round D and E to F, at 60 km/h but 20 km/h round its bend of 210 m; AB is a local
// link of 90 m at 60 km/h across the bend, and ZH a side street. Through the link the Ring is left for a local road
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
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
      H
      |
Y-----Z-----A--------B-----F
            |        |
            |        |
            |        |
            D--------E
)",
                                                                            {{"YZ", 3}, {"ZA", 3}, {"AD", 3},
                                                                             {"DE", 3}, {"EB", 3}, {"BF", 3}});
    for (const char* ring : {"YZ", "ZA", "AD", "DE", "EB", "BF"})
        picture.names[ring] = "Ring";
    picture.speedCategories = {{"YZ", 4}, {"ZA", 4}, {"ZH", 4}, {"AB", 4}, {"AD", 6},
                               {"DE", 6}, {"EB", 6}, {"BF", 4}};
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const RoutingTest::LegOutcome outcome = Route("YZ", "BF");
    ASSERT_TRUE(outcome.computed) << outcome.result;
    EXPECT_EQ(outcome.path, "Ring AB Ring");
}

// BC is open only for access to what lies on it ("motor_vehicle=destination"), fast and 40 m long; the way round over
// E and F is slow (8 km/h). Priced 13 times its time, BC was still the quicker way through, and through traffic
// drove it. Entered from a road open to all it now costs what a prohibited manoeuvre costs, except within 1.5 km of
// a start or a destination on it: a route may begin or end there.
//
//   A-----B---C-----D
//         |   |
//         E---F
TEST_F(CarRoadRulesTest, ARoadForAccessOnlyIsNoThroughRoadButARouteMayStartOrEndOnIt)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A-----B---C-----D
      |   |
      E---F
)");
    picture.speedCategories = {{"AB", 4}, {"BC", 4}, {"CD", 4}, {"BE", 7}, {"EF", 7}, {"FC", 7}};
    picture.access = {{"BC", {{"motor_vehicle", "destination"}}}};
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
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const RoutingTest::LegOutcome outcome = Route(c.from, c.to);
        ASSERT_TRUE(outcome.computed) << outcome.result;
        EXPECT_EQ(outcome.path, c.path);
    }
}
}  // namespace
