/*
 * Draws five short roads around one square area with a square hole, runs MarkUrbanRoads on the
 * network and reads back the urban flag of each road. Positions decide the first three roads,
 * attributes the last two.
 */
#include "MapBuilder/Network/UrbanRoads.h"

#include "GuidanceNetworks.h"

#include <gtest/gtest.h>

namespace
{
using MapBuilder::GeoPoint;
using MapBuilderTest::DrawnWay;
using MapBuilderTest::kOrigin;

// The ring is closed: its first corner is repeated as the last. Corners are offsets from kOrigin.
MapBuilder::Ring Square(int32_t left, int32_t bottom, int32_t side)
{
    const auto at = [](int32_t x, int32_t y) { return GeoPoint{kOrigin.x + x, kOrigin.y + y}; };
    return {at(left, bottom), at(left + side, bottom), at(left + side, bottom + side), at(left, bottom + side),
            at(left, bottom)};
}

// Four roads from west to east, each 100 units long, at heights 50: in the area, in its hole, half in, and a
// motorway in the area.
TEST(UrbanRoadsTest, RoadsWhoseHalfwayPointIsInsideTheAreaOutsideItsHolesAreUrbanButNeverMotorways)
{
    MapBuilder::RoadAttributes motorway;
    motorway.controlledAccess = true;
    MapBuilder::RoadAttributes ramp;
    ramp.ramp = true;
    MapBuilder::RoadNetwork network =
        MapBuilderTest::NetworkOf({{1, {100, 50}},
                                   {2, {200, 50}},
                                   {3, {450, 50}},
                                   {4, {550, 50}},
                                   {5, {940, 50}},
                                   {6, {1040, 50}},
                                   {7, {100, 80}},
                                   {8, {200, 80}},
                                   {9, {100, 20}},
                                   {10, {200, 20}}},
                                  {DrawnWay{1, {1, 2}}, DrawnWay{2, {3, 4}}, DrawnWay{3, {5, 6}},
                                   DrawnWay{4, {7, 8}, {}, motorway}, DrawnWay{5, {9, 10}, {}, ramp}});
    // The hole spans x 400 to 600 and y 0 to 200, so way 2, halfway at (500, 50), falls in it,
    // while way 1 at (150, 50) does not.
    const MapBuilder::UrbanArea area{7, true, {Square(0, 0, 1000)}, {Square(400, 0, 200)}};
    MapBuilder::MarkUrbanRoads(network, {area});
    const auto urban = [&network](int64_t way)
    { return MapBuilderTest::RoadsOfWay(network, way)[0]->attributes.urban; };
    EXPECT_TRUE(urban(1));
    EXPECT_FALSE(urban(2));  // in the hole
    EXPECT_TRUE(urban(3));   // its halfway point, 990, is inside
    // Ways 4 and 5 have their halfway points at x 150 too, inside the area and clear of the hole,
    // so only controlledAccess and ramp keep them from being urban.
    EXPECT_FALSE(urban(4));
    EXPECT_FALSE(urban(5));
}
}  // namespace
