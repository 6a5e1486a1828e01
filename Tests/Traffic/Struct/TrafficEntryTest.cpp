/*
 * Checks an entry's start values, its two sources of length and its average speed, which is length
 * over delay: 500 / 100 = 5.
 */
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <gtest/gtest.h>

namespace
{
TEST(TrafficEntryTest, StartValuesLengthAndAverageSpeed)
{
    Traffic::CTrafficEntry entry;
    entry.m_bAutoAvoid = true;
    EXPECT_EQ(entry.GetDelay(), 0);
    EXPECT_EQ(entry.GetAverageSpeed(), 0);
    EXPECT_FALSE(entry.IsAutoAvoid());
    EXPECT_EQ(entry.GetLength(false), 1.0);

    entry.m_dLength = 250;
    // 899 units of 1e-5 degree of latitude are about 1000 m, so GetLength(true) measures the
    // polyline and GetLength(false) returns m_dLength.
    entry.m_vecPolyline = {{100000, 4100000}, {100000, 4100899}};
    EXPECT_EQ(entry.GetLength(false), 250);
    EXPECT_NEAR(entry.GetLength(true), 1000, 1);

    entry.m_dLength = 500;
    entry.m_dDelay = 100;
    EXPECT_EQ(entry.GetAverageSpeed(), 5.0);
    EXPECT_FALSE(entry.IsEqual(nullptr));
}
}  // namespace
