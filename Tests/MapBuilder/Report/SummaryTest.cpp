#include "MapBuilder/Report/Summary.h"

#include "MapBuilder/Network/HouseNumbers.h"

#include <gtest/gtest.h>

namespace
{
// The summary says how many house numbers the map holds and, per reason, how many it lacks.
TEST(SummaryTest, HouseNumbersWrittenAndLeftOutByReason)
{
    MapBuilder::RoadNetwork network;
    network.houses.resize(65);
    MapBuilder::Skipped skipped;
    skipped.houseNumbers = {{MapBuilder::kHouseFarFromStreet, 4}, {MapBuilder::kHouseWithoutStreet, 8}};
    EXPECT_EQ(MapBuilder::DescribeHouseNumbers(network, skipped),
              "house numbers: 65 written (address points and ranges of their streets), 12 left out\n"
              "         4  farther than 200 m from its street's ways and without a street name, or on a map without "
              "roads\n"
              "         8  without a street (no \"addr:street\", no associatedStreet)\n");
}
}  // namespace
