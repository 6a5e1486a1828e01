#pragma once

#include "Library/Source/Geo/DoublePosition.h"

namespace MapTest
{
inline constexpr double kPi = 3.14159265358979323846;
// The camera looking straight down.
inline constexpr float kStraightDown = -1.5707963f;
// Monaco's harbour, in 1e-5 degrees.
inline constexpr Library::DOUBLEPOSITION kMonaco{742460.0, 4373840.0};
}  // namespace MapTest
