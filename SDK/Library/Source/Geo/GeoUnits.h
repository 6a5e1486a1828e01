#pragma once

#include <cmath>
#include <cstdint>

// Geographic coordinates are integers in units of 1e-5 degree (100000 units per degree).
namespace Library::GeoUnits
{
inline constexpr int32_t kFullTurn = 36000000;
inline constexpr int32_t kHalfTurn = 18000000;
inline constexpr int32_t kQuarterTurn = 9000000;

// Truncates toward zero; NaN and values outside int32 give the invalid coordinate INT32_MIN instead of
// undefined behaviour.
inline int32_t CoordinateFromDouble(double value)
{
    if (!(value > -2147483649.0 && value < 2147483648.0))
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// The length of a unit of longitude in units of latitude at a latitude: cos(latitude), in single precision with the
// renderer's value of pi, as the scene scales longitudes.
inline float LongitudeScale(int32_t latitude)
{
    return std::cos(static_cast<float>(latitude) / 100000.0f * 3.141592f / 180.0f);
}

// a - b in wrapping 32-bit arithmetic, so that invalid markers give a number rather than an overflow.
inline int32_t WrappingDifference(int32_t a, int32_t b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace Library::GeoUnits
