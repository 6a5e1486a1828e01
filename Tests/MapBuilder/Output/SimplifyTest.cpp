#include "MapBuilder/Output/Simplify.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using MapBuilder::GeoPoint;

//          (50, 30)
//   (0, 0)  /\  (100, 0)          a bump of 30 units stays at a tolerance of 20, goes at 40; a point 5 units
//          ----                   off the line goes at either
TEST(SimplifyTest, PointsWithinToleranceOfTheLineGoAndTheEndsAlwaysStay)
{
    const std::vector<GeoPoint> line = {{0, 0}, {25, 5}, {50, 30}, {75, 0}, {100, 0}};
    EXPECT_EQ(MapBuilder::Simplify(line, 20), (std::vector<GeoPoint>{{0, 0}, {50, 30}, {100, 0}}));
    EXPECT_EQ(MapBuilder::Simplify(line, 40), (std::vector<GeoPoint>{{0, 0}, {100, 0}}));
    EXPECT_EQ(MapBuilder::Simplify({{0, 0}, {0, 0}}, 40), (std::vector<GeoPoint>{{0, 0}, {0, 0}}));
}
}  // namespace
