#pragma once

#include "Library/Source/Geo/LongRect.h"

#include <cstdint>

// The rectangle tests of the readers over coordinates that come from map files. LONGRECT's arc arithmetic needs
// its values within a full turn of 0; a value beyond, which no map stores, meets nothing here instead of
// overflowing there.
namespace MapReader::Meets
{
constexpr int64_t kFullTurn = 36000000;

inline bool IsWithinTurn(int64_t value)
{
    return -kFullTurn <= value && value <= kFullTurn;
}

// The arcs a1 to a2 and b1 to b2 share a point (LONGRECT::ArcsOverlap).
inline bool Arcs(int64_t a1, int64_t a2, int64_t b1, int64_t b2)
{
    return IsWithinTurn(a1) && IsWithinTurn(a2) && IsWithinTurn(b1) && IsWithinTurn(b2) &&
           Library::LONGRECT::ArcsOverlap(static_cast<int32_t>(a1), static_cast<int32_t>(a2), static_cast<int32_t>(b1),
                                          static_cast<int32_t>(b2));
}

// The rectangles meet (LONGRECT::Intersects: touching edges meet, longitudes are arcs).
inline bool Rectangles(const Library::LONGRECT& a, const Library::LONGRECT& b)
{
    return IsWithinTurn(a.lLeft) && IsWithinTurn(a.lRight) && IsWithinTurn(b.lLeft) && IsWithinTurn(b.lRight) &&
           a.Intersects(b);
}
}  // namespace MapReader::Meets
