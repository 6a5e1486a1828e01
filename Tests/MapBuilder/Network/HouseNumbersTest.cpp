#include "MapBuilder/Network/HouseNumbers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
// Two roads near the equator, 1e-5 degree about 1.1 m:
//
//        12 (north)                         3 (north of B)
//   A (0,0) ----- "Rue Haute" ----- (1000,0) ----- "Rue Haute" / "Via Alta" ----- (2000,0)
//                          7 (south)
TEST(HouseNumbersTest, AHouseGoesToTheNearestRoadOfItsStreetWithItsSideAndHowFarAlong)
{
    MapBuilder::RoadNetwork network;
    network.roads.resize(2);
    network.roads[0].points = {{0, 0}, {1000, 0}};
    network.roads[0].names = {{"und", "Rue Haute"}};
    network.roads[1].points = {{1000, 0}, {2000, 0}};
    network.roads[1].names = {{"und", "Rue Haute"}, {"ita", "Via Alta"}};
    const std::vector<MapBuilder::HouseAddress> addresses = {
        {1, false, "Rue Haute", "12", {250, 20}},
        {2, false, "Rue Haute", "7", {750, -20}},
        {3, false, "Via Alta", "3", {1500, 10}},
        {4, false, "Rue Basse", "1", {250, 20}},   // no road of that name
        {5, false, "Rue Haute", "9", {500, 500}},  // 550 m from the road
    };
    MapBuilder::Skipped skipped;
    MapBuilder::PlaceHouses(network, addresses, skipped);

    ASSERT_EQ(network.houses.size(), 3u);
    const auto expect = [&network](size_t i, uint32_t road, bool left, double along, const std::string& number)
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(network.houses[i].road, road);
        EXPECT_EQ(network.houses[i].left, left);
        EXPECT_NEAR(network.houses[i].along, along, 1e-3);
        EXPECT_EQ(network.houses[i].number, number);
    };
    expect(0, 0, true, 0.25, "12");
    expect(1, 0, false, 0.75, "7");
    expect(2, 1, true, 0.5, "3");
    EXPECT_EQ(network.houses[0].position, (MapBuilder::GeoPoint{250, 20}));
    EXPECT_EQ(skipped.houseNumbers, (std::map<std::string, uint64_t>{{MapBuilder::kHouseFarFromStreet, 2}}));
}
}  // namespace
