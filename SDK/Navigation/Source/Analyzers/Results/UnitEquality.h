#pragma once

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
}  // namespace Navigation
