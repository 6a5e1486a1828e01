#pragma once

#include "Map/Source/Map/Utils/Path/CPathPoint.h"

#include "Library/Source/Geo/LongPosition.h"

#include <cmath>
#include <cstdint>

// The two kinds of point the polyline filters and the grid cut work on: map positions and path points (a position
// with its distance along the path, in metres).
namespace PolylinePoint
{
inline const Library::LONGPOSITION& PositionOf(const Library::LONGPOSITION& point)
{
    return point;
}
inline const Library::LONGPOSITION& PositionOf(const CPathPoint& point)
{
    return point.position;
}

// from + (to - from) * n / d, the coordinates in 128-bit products truncated towards zero; d must not be 0.
inline Library::LONGPOSITION Interpolated(const Library::LONGPOSITION& from, const Library::LONGPOSITION& to, int64_t n,
                                          int64_t d)
{
    const auto along = [n, d](int32_t a, int32_t b)
    { return static_cast<int32_t>(a + static_cast<int64_t>(static_cast<__int128>(int64_t{b} - a) * n / d)); };
    return {along(from.lX, to.lX), along(from.lY, to.lY)};
}
// The distance offset in whole metres of the difference, as CPathPoint::Interpolate scales it.
inline CPathPoint Interpolated(const CPathPoint& from, const CPathPoint& to, int64_t n, int64_t d)
{
    const auto metres = static_cast<int64_t>(std::trunc(to.distance - from.distance));
    return {Interpolated(from.position, to.position, n, d),
            from.distance + static_cast<double>(static_cast<__int128>(metres) * n / d)};
}
}  // namespace PolylinePoint
