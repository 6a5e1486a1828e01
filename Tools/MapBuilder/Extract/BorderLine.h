#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <vector>

namespace MapBuilder
{
// The kinds of border the map view styles apart: its border types.
enum class EBorderKind : uint8_t
{
    Country = 0,  // admin_level 2
    State = 1,    // admin_level 4
};

// A run of an administrative boundary's outer way that the extract holds, two distinct points at least, in the
// way's direction. A way shared by a country's and a state's boundary is a country border.
struct BorderLine
{
    int64_t way = 0;
    EBorderKind kind = EBorderKind::Country;
    std::vector<GeoPoint> points;
};
}  // namespace MapBuilder
