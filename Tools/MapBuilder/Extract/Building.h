#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace MapBuilder
{
// A closed way tagged "building", as the extract gives it.
struct Building
{
    int64_t way = 0;
    uint8_t type = 0;                // the 2D city building type, 0 (any building) to 21
    std::optional<uint32_t> height;  // above the ground, in centimetres; none without a usable height tag
    std::vector<GeoPoint> points;    // closed: the last point is the first
};
}  // namespace MapBuilder
