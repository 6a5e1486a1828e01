#pragma once

#include <cstdint>

namespace MapBuilder
{
// A position in 1e-5 degree, as the map formats store positions.
struct GeoPoint
{
    int32_t x = 0;  // longitude
    int32_t y = 0;  // latitude

    bool operator==(const GeoPoint&) const = default;
};
}  // namespace MapBuilder
