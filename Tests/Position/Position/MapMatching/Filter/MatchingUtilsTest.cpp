/*
 * Checks the small calculations under the matcher: the search radius made from a fix's accuracy,
 * the median interval between stamps and the great-circle distance. The inputs are literal values,
 * so no map or facade is needed. The edge cases matter most here: infinite, negative and NaN
 * accuracies, stamps out of order and a tick that wraps.
 */
#include "Position/Source/Position/MapMatching/Filter/MatchingUtils.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
namespace Utils = Position::MapMatching::Utils;
using units::length::meter_t;

TEST(MatchingUtils, ExpandRadiusClampsTheScaledAccuracies)
{
    // Times 3 these are 6, 30, 300, -12 and infinity; results are held within 16 to 256 m, so only
    // the 30 comes through as it is.
    std::vector<meter_t> radii{meter_t(2.0), meter_t(10.0), meter_t(100.0), meter_t(-4.0),
                               meter_t(std::numeric_limits<double>::infinity())};
    Utils::ExpandRadius(radii, 3.0);
    EXPECT_EQ(radii,
              (std::vector<meter_t>{meter_t(16.0), meter_t(30.0), meter_t(256.0), meter_t(16.0), meter_t(256.0)}));
}

// Mend: a NaN radius would make the search widen its radius for ever (NaN never reaches the largest radius).
TEST(MatchingUtils, ExpandRadiusTurnsAnUnknownAccuracyIntoTheSmallestRadius)
{
    std::vector<meter_t> radii{meter_t(std::numeric_limits<double>::quiet_NaN())};
    Utils::ExpandRadius(radii, 3.0);
    EXPECT_EQ(radii.front(), meter_t(16.0));
}

TEST(MatchingUtils, MedianSampleTime)
{
    struct Case
    {
        std::vector<int> stamps;
        int32_t median;
    };
    // With an even number of intervals the upper of the middle two counts: 1000 and 2000 give
    // 2000. One stamp has no interval and gives 0.
    const Case cases[] = {
        {{0, 1000, 2000, 3500}, 1000},
        {{0, 1000, 3000}, 2000},
        {{0, 1000, 500, 1500, 2500}, 1000},  // intervals 1000, -500, 1000, 1000
        {{2147483000, -2147483296}, 1000},   // across the wrap of the tick
        {{5}, 0},
    };
    for (const auto& c : cases)
    {
        std::vector<Library::Timestamp::Runtime_t> stamps;
        for (const int stamp : c.stamps)
            stamps.push_back(Library::Timestamp::Runtime_t::FromNumber(stamp));
        EXPECT_EQ(Utils::GetMedianSampleTime(stamps), c.median) << c.stamps.size();
    }
}

TEST(MatchingUtils, HaversineDistanceOfOneDegreeOfLatitude)
{
    // Coordinates count 1e-5 degree, longitude first, so 100000 is one degree: 6372797 m * pi /
    // 180 = 111226.3 m.
    EXPECT_NEAR(Utils::HaversineDistance({0.0, 0.0}, {0.0, 100000.0}), 111226.3, 0.1);
    EXPECT_EQ(Utils::HaversineDistance({741000.0, 4373000.0}, {741000.0, 4373000.0}), 0.0);
}
}  // namespace
