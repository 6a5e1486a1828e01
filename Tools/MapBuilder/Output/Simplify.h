#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <vector>

// Douglas-Peucker: the points of a line that keep it within tolerance of the original (1e-5 degree); the first and
// last always stay.
namespace MapBuilder
{
std::vector<GeoPoint> Simplify(const std::vector<GeoPoint>& points, int32_t tolerance);
}  // namespace MapBuilder
