#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MapBuilder
{
using Triangle = std::array<GeoPoint, 3>;

// A land-use area cut into triangles.
struct LandArea
{
    int64_t way = 0;
    uint8_t kind = 0;
    std::vector<Triangle> triangles;
};
}  // namespace MapBuilder
