#pragma once

#include "Library/Source/Geo/GeoUnits.h"

#include <cstdint>

// Arithmetic of longitude arcs running east, shared by the rectangle operations.
namespace Library::LongitudeArc
{
// d, plus one full turn when negative: the eastward distance of a step of d.
inline int32_t Eastward(int32_t d)
{
    return d < 0 ? d + GeoUnits::kFullTurn : d;
}

inline int32_t ArcLength(int32_t a1, int32_t a2)
{
    return Eastward(a2 - a1);
}

// How far east of a1 the longitude p lies; a denormalised p beyond 180 degrees is shifted back first.
inline int32_t EastwardOffset(int32_t a1, int32_t p)
{
    const int32_t shifted = p > GeoUnits::kHalfTurn ? p - GeoUnits::kFullTurn : p;
    return Eastward(shifted - a1);
}
}  // namespace Library::LongitudeArc
