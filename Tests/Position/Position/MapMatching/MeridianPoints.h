#pragma once

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Time/Runtime.h"

#include <cmath>

// Points along the prime meridian, where distances in metres are plain to state.
namespace MeridianPoints
{
// 1e-5 degree of latitude on the engine's sphere, in metres.
inline const double kUnitMetres = 6372797.0 * M_PI / 18000000.0;

// The point `metres` north of the equator.
inline Library::DOUBLEPOSITION North(double metres)
{
    return {0.0, metres / kUnitMetres};
}

inline Library::Timestamp::Runtime_t Ms(int milliseconds)
{
    return Library::Timestamp::Runtime_t::FromNumber(milliseconds);
}
}  // namespace MeridianPoints
