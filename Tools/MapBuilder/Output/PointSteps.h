#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <vector>

// The road formats store a line as its first point and the steps to each next point, 8 or 16 bits wide.
namespace MapBuilder
{
// The points with points in between wherever a step is too long for 16 bits.
std::vector<GeoPoint> WithShortSteps(const std::vector<GeoPoint>& points);
// Whether every step fits 8 bits.
bool HasNarrowSteps(const std::vector<GeoPoint>& points);
}  // namespace MapBuilder
