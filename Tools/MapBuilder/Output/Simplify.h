#pragma once

#include "MapBuilder/Network/RoadNetwork.h"

#include <cstdint>
#include <vector>

// Douglas-Peucker: the points of a line that keep it within tolerance of the original (1e-5 degree); the first and
// last always stay.
namespace MapBuilder
{
std::vector<Point> Simplify(const std::vector<Point>& points, int32_t tolerance);
}  // namespace MapBuilder
