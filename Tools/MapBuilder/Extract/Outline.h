#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <vector>

namespace MapBuilder
{
// A closed way of a land use the map's areas know, as the extract gives it.
struct Outline
{
    int64_t way = 0;
    uint8_t kind = 0;              // the area kind of the map formats: the number of its bit
    std::vector<GeoPoint> points;  // closed: the last point is the first
};
}  // namespace MapBuilder
