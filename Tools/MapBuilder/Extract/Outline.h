#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <vector>

namespace MapBuilder
{
// A land use the map's areas know, as the extract gives it: a closed way, or a multipolygon relation with its rings
// joined.
struct Outline
{
    int64_t id = 0;  // of the way or the relation
    uint8_t kind = 0;  // the area kind of the map formats: the number of its bit
    std::vector<std::vector<GeoPoint>> outers;  // closed: the last point is the first
    std::vector<std::vector<GeoPoint>> inners;  // holes, closed
};

// A river, stream or canal drawn as water of its width along its way.
struct WaterLine
{
    int64_t way = 0;
    double metres = 0.0;  // across
    std::vector<GeoPoint> points;
};
}  // namespace MapBuilder
