#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <vector>

namespace MapBuilder
{
// Great-circle length of a line in metres.
double LengthOf(const std::vector<GeoPoint>& points);
}  // namespace MapBuilder
