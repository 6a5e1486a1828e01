#pragma once

#include "Library/Source/Math/Vector2.h"

#include <cstdint>

namespace Library
{
// A point on the screen in pixels, y growing downward.
struct CPoint : TVector2<int32_t, CPoint>
{
    using TVector2::TVector2;

    static const CPoint Null;
    static const CPoint Invalid;
};

inline constexpr CPoint CPoint::Null{0, 0};
inline constexpr CPoint CPoint::Invalid{INT32_MIN, INT32_MIN};

// The integer point of the geometry helpers: two int32, x then y.
using POINT = CPoint;
static_assert(sizeof(POINT) == 2 * sizeof(int32_t));
}  // namespace Library
