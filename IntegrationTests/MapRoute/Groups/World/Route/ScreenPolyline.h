#pragma once

#include "Library/Source/Math/Point2.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace MapRouteTest
{
// The point of the piece from a to b nearest to a point on screen.
inline Library::Point2 NearestOnPiece(const Library::Point2& a, const Library::Point2& b, const Library::Point2& point)
{
    const Library::Point2 piece = b - a;
    const Library::Point2 from = point - a;
    const float squared = piece.x * piece.x + piece.y * piece.y;
    const float t = squared > 0.0f ? std::clamp((from.x * piece.x + from.y * piece.y) / squared, 0.0f, 1.0f) : 0.0f;
    return a + piece * t;
}

// Pixels from a point to the nearest piece of a line on screen.
inline float DistanceToLine(const std::vector<Library::Point2>& line, const Library::Point2& point)
{
    float nearest = FLT_MAX;
    for (size_t i = 0; i + 1 < line.size(); ++i)
    {
        const Library::Point2 beside = NearestOnPiece(line[i], line[i + 1], point) - point;
        nearest = std::min(nearest, std::hypot(beside.x, beside.y));
    }
    return nearest;
}
}  // namespace MapRouteTest
