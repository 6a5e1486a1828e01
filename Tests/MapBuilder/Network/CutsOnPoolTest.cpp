/*
 * Checks that work split into runs on a pool gives the same results and the same failure as a
 * plain loop would.
 */
#include "MapBuilder/Network/CutsOnPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
TEST(CutsOnPoolTest, TheResultsKeepTheOrderOfTheCutsWhateverTheRuns)
{
    for (const size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{1000}})
    {
        // Seven cuts by threes leave a shorter last run, and 256 exceeds the smaller counts.
        for (const size_t perTask : {size_t{1}, size_t{3}, size_t{256}})
        {
            const std::vector<std::string> cut =
                MapBuilder::CutsOnPool<std::string>(count, perTask, [](size_t i) { return std::to_string(i * i); });
            ASSERT_EQ(cut.size(), count);
            for (size_t i = 0; i < count; ++i)
                ASSERT_EQ(cut[i], std::to_string(i * i)) << count << " " << perTask;
        }
    }
}

TEST(CutsOnPoolTest, AFailedCutThrowsTheFirstFailureInOrder)
{
    const auto cut = [](size_t i)
    {
        // In runs of ten these fall into three different runs, so the lowest index must win
        // whichever run fails first.
        if (i == 310 || i == 620 || i == 930)
            throw std::runtime_error("cut " + std::to_string(i));
        return i;
    };
    try
    {
        MapBuilder::CutsOnPool<size_t>(1000, 10, cut);
        FAIL() << "no failure";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "cut 310");
    }
}
}  // namespace
