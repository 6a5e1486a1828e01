#pragma once

#include "MapWriter/Bytes.h"

#include <cstdint>
#include <vector>

namespace MapWriter
{
struct Point
{
    int32_t x = 0;  // longitude, 1e-5 degree
    int32_t y = 0;  // latitude
};

// The delta-coded points of brunnel and border records: i32 x, i32 y of the first point, then one i16 dx, i16 dy
// step from each point to the next. Throws std::invalid_argument for no points or a step that i16 cannot hold.
void AppendDeltaPolyline(Bytes& out, const std::vector<Point>& points);
}  // namespace MapWriter
