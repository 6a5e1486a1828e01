#pragma once

#include "Library/Source/Geo/GeoUnits.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

// Arithmetic of longitude arcs running east, shared by the rectangle operations. It works in 64 bits: the
// differences and sums of two int32 edges, or of an edge and a step, overflow 32 bits for longitudes far outside
// the usual range.
namespace Library::LongitudeArc
{
// d, plus one full turn when negative: the eastward distance of a step of d.
inline int64_t Eastward(int64_t d)
{
    return d < 0 ? d + GeoUnits::kFullTurn : d;
}

inline int64_t ArcLength(int64_t a1, int64_t a2)
{
    return Eastward(a2 - a1);
}

// How far east of a1 the longitude p lies; a denormalised p beyond 180 degrees is shifted back first.
inline int64_t EastwardOffset(int64_t a1, int64_t p)
{
    const int64_t shifted = p > GeoUnits::kHalfTurn ? p - GeoUnits::kFullTurn : p;
    return Eastward(shifted - a1);
}

// Halfway between two edges, rounded toward zero as int32 arithmetic would.
inline int64_t Middle(int64_t a, int64_t b)
{
    return (a + b) / 2;
}

// The nearest int32: an edge further out than int32 reaches stays at its limit.
inline int32_t Saturated(int64_t value)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// West edge moved by whole turns into [-kHalfTurn, kHalfTurn], the east edge by the same; an arc too wide for
// int32 keeps its east edge at the int32 limit.
inline std::pair<int32_t, int32_t> NormalizedEdges(int64_t left, int64_t right)
{
    using GeoUnits::kFullTurn;
    using GeoUnits::kHalfTurn;
    int64_t shift = 0;
    if (left < -kHalfTurn)
        shift = (-kHalfTurn - left + kFullTurn - 1) / kFullTurn * kFullTurn;
    else if (left > kHalfTurn)
        shift = -((left - kHalfTurn + kFullTurn - 1) / kFullTurn * kFullTurn);
    return {static_cast<int32_t>(left + shift), Saturated(right + shift)};
}

// A latitude brought into [-kQuarterTurn, kQuarterTurn].
inline int32_t ClampedLatitude(int64_t latitude)
{
    return static_cast<int32_t>(std::clamp<int64_t>(latitude, -GeoUnits::kQuarterTurn, GeoUnits::kQuarterTurn));
}
}  // namespace Library::LongitudeArc
