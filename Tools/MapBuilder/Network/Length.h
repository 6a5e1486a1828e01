#pragma once

#include "MapBuilder/Network/RoadNetwork.h"

#include <vector>

namespace MapBuilder
{
// Great-circle length of a line in metres.
double LengthOf(const std::vector<Point>& points);
}  // namespace MapBuilder
