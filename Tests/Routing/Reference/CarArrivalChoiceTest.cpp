// The car search goes on after its first arrival at the target and keeps the cheapest: an arrival is its whole path,
// the stretch of the target road from the end it entered by to the destination included.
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
// BC takes almost a minute, reaching D over BE and ED seven seconds; the path ends with the stretch of CD from D.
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
    EXPECT_EQ(outcome.path, "BE ED CD");
}
}  // namespace
