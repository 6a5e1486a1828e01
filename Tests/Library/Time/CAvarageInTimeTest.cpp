#include "Library/Source/Time/CAvarageInTime.h"

#include <gtest/gtest.h>

namespace
{
// The mean of the samples at most a window old; an added sample drops those up to the first older than the list's
// own window.
TEST(CAvarageInTimeTest, TheMeanOfTheRecentSamples)
{
    Library::CAvarageInTime<float, float> speeds(500.0f);
    EXPECT_FALSE(speeds.Average(100.0f, 0.0f));
    speeds.Add(10.0f, 0.0f);
    speeds.Add(20.0f, 400.0f);
    speeds.Add(30.0f, 450.0f);
    EXPECT_FLOAT_EQ(*speeds.Average(100.0f, 450.0f), 25.0f);
    EXPECT_FLOAT_EQ(*speeds.Average(1000.0f, 450.0f), 20.0f);
    EXPECT_FALSE(speeds.Average(10.0f, 600.0f));
    speeds.Add(40.0f, 700.0f);
    EXPECT_EQ(speeds.Samples().size(), 3u);
    EXPECT_FLOAT_EQ(speeds.Samples().front().m_value, 20.0f);
}
}  // namespace
