#include "Root/Source/Debug/Check.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{
int Sum(int a, int b)
{
    return a + b;
}

// As a caller uses it: the failure becomes its own result.
bool StoreAt(int index, int count)
{
    if (!MORVA_CHECK(index < count, index, count))
        return false;
    return true;
}

TEST(CheckTest, AFailedCheckLogsTheConditionWithItsValuesAndYieldsFalse)
{
    CLogCapture log;
    EXPECT_TRUE(StoreAt(1, 3));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{});

    EXPECT_FALSE(StoreAt(7, 3));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"E Check failed: index < count (index = 7, count = 3)"});

    // Names keep their own commas; texts and flags print as they read.
    const int a = 1;
    const bool ready = false;
    EXPECT_FALSE(MORVA_CHECK(Sum(a, 2) == 0 && ready, Sum(a, 2), std::string("x, y"), ready));
    EXPECT_FALSE(MORVA_CHECK(a == 0));
    const std::vector<std::string> lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1],
              R"(E Check failed: Sum(a, 2) == 0 && ready (Sum(a, 2) = 3, std::string("x, y") = x, y, ready = false))");
    EXPECT_EQ(lines[2], "E Check failed: a == 0");
}

TEST(CheckTest, TheConditionRunsOnceAndTheValuesOnlyOnFailure)
{
    int conditions = 0;
    int values = 0;
    const auto condition = [&](bool result) { return ++conditions, result; };
    const auto value = [&] { return ++values; };
    CLogCapture log;
    EXPECT_TRUE(MORVA_CHECK(condition(true), value()));
    EXPECT_FALSE(MORVA_CHECK(condition(false), value()));
    EXPECT_EQ(conditions, 2);
    EXPECT_EQ(values, 1);
}

TEST(CheckTest, ACallerWithoutAFailureToReturnGetsAnException)
{
    CLogCapture log;
    const int size = 4;
    try
    {
        MORVA_CHECK_OR_THROW(size % 3 == 0, size);
        ADD_FAILURE() << "no throw";
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ(error.what(), "Check failed: size % 3 == 0 (size = 4)");
    }
    EXPECT_EQ(log.Lines().size(), 1u);
    MORVA_CHECK_OR_THROW(size % 2 == 0, size);
}

TEST(CheckTest, ADebugAssertionStopsADebugBuild)
{
    const int count = 3;
    MORVA_DEBUG_ASSERT(count == 3, count);
    EXPECT_DEBUG_DEATH(MORVA_DEBUG_ASSERT(count == 2, count), "Check failed: count == 2 \\(count = 3\\)");
}
}  // namespace
