#pragma once

#include "Library/Source/Math/Point2.h"

// Vector helpers of the path ribbon's plane.
namespace PlaneVectors
{
// The vector scaled to length 1; the zero vector stays zero rather than becoming not a number.
inline Library::Point2 Unit(const Library::Point2& v)
{
    const float length = v.Length();
    return length > 0.0f ? v / length : Library::Point2(0.0f, 0.0f);
}

inline Library::Point2 Scaled(const Library::Point2& a, const Library::Point2& b)
{
    return Library::Point2(a.x * b.x, a.y * b.y);
}

// The normal to the right of a direction on a plane whose y grows to the south.
inline Library::Point2 RightOf(const Library::Point2& direction)
{
    return Library::Point2(-direction.y, direction.x);
}
}  // namespace PlaneVectors
