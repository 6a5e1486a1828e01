#pragma once

// A double where the engine takes a float (a box's scale factor, a replay's speed multiplier): beyond the float's
// range it is the float's largest value of its sign, never the undefined behaviour of the plain conversion; NaN and
// the infinities stay what they are.
//
//   rect.Scale(Morva::SinglePrecision(factor));

#include <algorithm>
#include <cmath>
#include <limits>

namespace Morva
{
inline float SinglePrecision(double value)
{
    if (!std::isfinite(value))
        return static_cast<float>(value);
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}
}  // namespace Morva
