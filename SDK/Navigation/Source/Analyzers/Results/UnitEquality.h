#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Navigation
{
// Equality of two metres or seconds as every navigation result compares them: within the smallest normal double,
// or within the double epsilon relative to their sum.
inline bool UnitsEqual(double a, double b)
{
    const double difference = std::fabs(a - b);
    return difference < std::numeric_limits<double>::min() ||
           difference < std::numeric_limits<double>::epsilon() * std::fabs(a + b);
}

// Equality of two distances ahead as the warning and sign results compare them: within 1 % of the larger, so that a
// vehicle that has moved a little does not make a result new.
inline bool DistancesWithinOnePercent(double a, double b)
{
    return std::fabs(a - b) <= 0.01 * std::max(std::fabs(a), std::fabs(b));
}
}  // namespace Navigation
