#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace Morva::Router
{
// Metres or seconds of the engine truncated toward zero to a 32-bit count. A stored route may hold any number: NaN
// gives 0 and a value beyond the range the nearest end, where a plain cast would be undefined.
inline int32_t TruncatedToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
}  // namespace Morva::Router
