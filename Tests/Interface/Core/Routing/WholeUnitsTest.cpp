/*
 * Checks that TruncatedToInt32 cuts doubles toward zero and keeps them within the 32-bit range.
 */
#include "Core/Routing/WholeUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
TEST(WholeUnitsTest, EngineNumbersAreTruncatedWithinTheRange)
{
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const struct
    {
        double value;
        int32_t whole;
    } cases[] = {{83.6, 83}, {4.9, 4}, {-0.5, 0}, {-7.9, -7}, {NAN, 0}, {INFINITY, kMax}, {1e300, kMax},
                 {-1e300, kMin}, {2147483647.5, kMax}, {-2147483648.0, kMin}};
    // A plain cast would be undefined for NaN or for values outside the range, hence the fixed
    // answers 0, kMax and kMin.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(Morva::Router::TruncatedToInt32(c.value), c.whole);
    }
}
}  // namespace
