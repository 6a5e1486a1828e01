#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <array>
#include <cstdint>
#include <vector>

namespace MapBuilder
{
using Triangle = std::array<GeoPoint, 3>;

inline constexpr uint8_t kWaterKind = 3;  // the bit of the area kind in the map formats

// A land-use area cut into triangles.
struct LandArea
{
    int64_t way = 0;
    uint8_t kind = 0;
    std::vector<Triangle> triangles;
};
}  // namespace MapBuilder
