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
        {4, false, "Rue Basse", "1", {250, 20}},   // no road of that name: alone, by road 0
        {5, false, "Rue Haute", "9", {500, 500}},  // 550 m from the road: alone
        {6, false, "", "2", {500, 20}},            // no street at all
    };
    MapBuilder::Skipped skipped;
    MapBuilder::PlaceHouses(network, addresses, skipped);

    ASSERT_EQ(network.houses.size(), 5u);
    const auto expect =
        [&network](size_t i, uint32_t road, bool left, double along, const std::string& number, bool alone)
    {
        SCOPED_TRACE(number);
        EXPECT_EQ(network.houses[i].road, road);
        EXPECT_EQ(network.houses[i].left, left);
        EXPECT_NEAR(network.houses[i].along, along, 1e-3);
        EXPECT_EQ(network.houses[i].number, number);
        EXPECT_EQ(network.houses[i].alone, alone);
    };
    expect(0, 0, true, 0.25, "12", false);
    expect(1, 0, true, 0.25, "1", true);
    expect(2, 0, true, 0.5, "9", true);
    expect(3, 0, false, 0.75, "7", false);
    expect(4, 1, true, 0.5, "3", false);
    EXPECT_EQ(network.houses[0].position, (MapBuilder::GeoPoint{250, 20}));
    EXPECT_EQ(network.houses[1].street, "Rue Basse");
    EXPECT_EQ(skipped.houseNumbers, (std::map<std::string, uint64_t>{{MapBuilder::kHouseWithoutStreet, 1}}));
}

// An address spelled otherwise than every road near it goes to the road whose name it spells most nearly, however
// near another road lies; one that spells none of them stands alone:
//
//   (0, 150) ---------- "Pool Road" ---------- (3000, 150)
//                        * (1500, 0): 166 m from "Pool Road", 55 m from "Polo Road"
//   (0, -50) ---------- "Polo Road" ---------- (3000, -50)
//                        * (1500, -950): 55 m from each road below, 1 km from those above
//   (0, -1000) -------- "Merchant Street", "Zollstrasse", "Quai Jean-Charles Rey", ... (one road each)
TEST(HouseNumbersTest, AnAddressSpelledOtherwiseGoesToTheRoadItSpellsMostNearly)
{
    const char* const streets[] = {"Merchant Street",    "Zollstrasse", "Quai Jean-Charles Rey",         "Rua 13",
                                   "Gwarda Mangia Hill", "Ringstraße",  "Rue Colonel Bellando de Castro"};
    MapBuilder::RoadNetwork network;
    network.roads.resize(2);
    network.roads[0].points = {{0, 150}, {3000, 150}};
    network.roads[0].names = {{"und", "Pool Road"}};
    network.roads[1].points = {{0, -50}, {3000, -50}};
    network.roads[1].names = {{"und", "Polo Road"}};
    for (const char* street : streets)
    {
        MapBuilder::Road& road = network.roads.emplace_back();
        road.points = {{0, -1000}, {3000, -1000}};
        road.names = {{"und", street}};
    }
    const struct
    {
        const char* street;
        bool north;
        const char* road;  // nullptr: the house stands alone
    } cases[] = {
        {"Pool Rd", true, "Pool Road"},  // an abbreviation, although "Polo Road" is one swap away and nearer
        {"Pool Lane", true, nullptr},
        {"Merchant st", false, "Merchant Street"},
        {"MERCHANT  STREET", false, "Merchant Street"},
        {"Zollstr.", false, "Zollstrasse"},
        {"Quai Jean Charrles Rey", false, "Quai Jean-Charles Rey"},  // spacing and a letter more
        {"GwardaMangia Hill", false, "Gwarda Mangia Hill"},
        {"Ringstrasse", false, "Ringstraße"},
        {"Rue Colonel Bellando de Catsro", false, "Rue Colonel Bellando de Castro"},  // two letters swapped
        {"Rua 12", false, nullptr},                                                   // another number
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.street);
        MapBuilder::Skipped skipped;
        const MapBuilder::GeoPoint at = c.north ? MapBuilder::GeoPoint{1500, 0} : MapBuilder::GeoPoint{1500, -950};
        MapBuilder::PlaceHouses(network, {{1, false, c.street, "5", at}}, skipped);
        ASSERT_EQ(network.houses.size(), 1u);
        const MapBuilder::House& house = network.houses.front();
        EXPECT_EQ(house.street, c.street);
        EXPECT_EQ(house.alone, c.road == nullptr);
        if (c.road)
            EXPECT_EQ(network.roads[house.road].names.front().text, c.road);
    }
}
}  // namespace
