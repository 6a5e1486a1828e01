/*
 * Checks a curve through given points that follows a power law between neighbours and stays flat
 * beyond the ends. Init must supply points before Calc, which otherwise throws.
 */
#include "Library/Source/Math/CRangeLNFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using Library::CRangeLNFunction;

TEST(CRangeLNFunction, PowerLawBetweenPointsAndFlatOutside)
{
    CRangeLNFunction f;
    f.Init({{1, 10}, {10, 100}, {100, 100}}, 1.0f);
    struct Case
    {
        float x;
        float expected;
    };
    // From (1, 10) to (10, 100) the exponent is log 10 / log 10 = 1, so 5 gives 50.
    const Case cases[] = {
        {0.5f, 10}, {1, 10}, {5, 50}, {10, 100}, {50, 100}, {100, 100}, {1000, 100},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(f.Calc(c.x), c.expected, c.expected * 1e-5f);
    }
    EXPECT_EQ(f.GetAllocatedMemory(), 3u * 20u + 24u);
}

TEST(CRangeLNFunction, ScaleAppliesToY)
{
    CRangeLNFunction f;
    // The exponent is log 16 / log 4 = 2.
    f.Init({{1, 1}, {4, 16}}, 2.0f);  // y = 2 x^2
    EXPECT_NEAR(f.Calc(2), 8.0f, 1e-4f);
}

TEST(CRangeLNFunction, ErrorsNameTheirCause)
{
    CRangeLNFunction empty;
    try
    {
        empty.Calc(1);
        FAIL() << "no exception";
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "no ranges in a function");
    }

    CRangeLNFunction f;
    f.Init({{1, 10}, {10, 100}}, 1.0f);
    try
    {
        // NaN fails each comparison, so not even the flat ends accept it.
        f.Calc(std::nanf(""));
        FAIL() << "no exception";
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "out of any range");
    }
}
