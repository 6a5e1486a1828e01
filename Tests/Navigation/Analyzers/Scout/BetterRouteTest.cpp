#include "Navigation/Source/Analyzers/Scout/ScoutRouteComparison.h"

#include <gtest/gtest.h>

// A scout route is better when it saves more than a minute and more than 5% of the time still to drive.
namespace
{
using Navigation::ScoutRouteComparison::Compare;

TEST(BetterRouteTest, TheSavingMustPassBothThresholds)
{
    struct Case
    {
        double remaining;
        double scout;
        bool better;
    };
    const Case cases[] = {
        {1000.0, 930.0, true},    // 70 s saved: more than 60 s and 50 s
        {1500.0, 1430.0, false},  // 70 s saved: not more than 75 s
        {100.0, 39.0, true},      // 61 s saved: more than 60 s and 5 s
        {1000.0, 940.0, false},   // exactly 60 s
        {1000.0, 2000.0, false},  // slower, whatever the difference
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.remaining << " s left, scout " << c.scout << " s");
        const auto times = Compare(c.remaining, c.scout);
        EXPECT_EQ(times.better, c.better);
        EXPECT_DOUBLE_EQ(times.difference, std::abs(c.scout - c.remaining));
    }
}
}  // namespace
