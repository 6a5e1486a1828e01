#pragma once

#include <cmath>

namespace Map
{
// The value brought into [-half, half) by whole periods of 2 * half: longitudes, latitudes and angles of the
// camera, which may run past a turn while they animate.
//
//   Map::WrapPeriod(190.0, 180.0) == -170.0
template <class T> T WrapPeriod(T value, T half)
{
    if (value >= -half && value < half)
        return value;
    T wrapped = std::fmod(value + half, 2 * half);
    if (wrapped < 0)
        wrapped += 2 * half;
    return wrapped - half;
}
}  // namespace Map
