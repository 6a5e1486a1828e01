#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Morva::Navigation
{
// An engine distance or duration in whole units, truncated toward zero; what lies beyond 32 bits saturates, and
// what is not a number is 0.
inline int32_t WholeUnits(double value)
{
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<int32_t>::min();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    if (value <= kLowest)
        return std::numeric_limits<int32_t>::min();
    if (value >= kHighest)
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}
}  // namespace Morva::Navigation
