#pragma once

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <ostream>

// Failure messages print positions as (x, y) and rectangles as {left, top, right, bottom}.
namespace Library
{
inline void PrintTo(const LONGPOSITION& p, std::ostream* os)
{
    *os << "(" << p.lX << ", " << p.lY << ")";
}

inline void PrintTo(const LONGRECT& r, std::ostream* os)
{
    *os << "{" << r.lLeft << ", " << r.lTop << ", " << r.lRight << ", " << r.lBottom << "}";
}
}  // namespace Library
