// The car search goes on after its first arrival at the target road and keeps the arrival with the cheapest
// approach. An arrival at an end of the target road is approached by all the path that reaches that end; only an
// arrival along the target road itself (the destination lies on it) is approached by the path before that road.
#include "Routing/Source/Routing/Car/CRoutingCar.h"

#include "Routing/Support/ClassedPicture.h"
#include "Routing/Support/LegSearch.h"

#include <gtest/gtest.h>

namespace
{
class CarArrivalChoiceTest : public RoutingTest::LegSearch
{
};

// BC is a slow road (8 km/h), BE and ED fast ones (131 km/h); the destination is halfway along CD. Reaching C over
// BC takes almost a minute, reaching D over BE and ED seven seconds. Counting only the approach before the last
// road would make the arrival at C the cheapest (its approach is the start itself).
//
//   A->-B-----------C
//       |           |
//       E-----------D
TEST_F(CarArrivalChoiceTest, TheFastestCarArrivesAtTheEndOfTheTargetRoadItReachesSoonest)
{
    MorvaTest::BuiltMaps::MapPicture picture = RoutingTest::ClassedPicture(R"(
A->-B-----------C
    |           |
    E-----------D
)");
    picture.speedCategories = {{"AB", 0}, {"BC", 7}, {"BE", 0}, {"ED", 0}, {"CD", 0}};
    Load(picture);
    UseVehicle(Routing::CarBasic, Routing::Fastest);
    const Routing::CComputeRequest start = RequestOn("AB");
    const RoutingTest::LegOutcome outcome =
        Search<RouteCompute::Car::CRoutingCar>(start, RequestOn("CD"), false, RouteCompute::RecomputeRoute(),
                                               static_cast<int>(start.GetStartTime()), RoutingTest::NoTrafficAvoids());
    ASSERT_TRUE(outcome.computed) << outcome.result;
    EXPECT_EQ(outcome.path, "BE ED");
}
}  // namespace
