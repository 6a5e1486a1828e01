#pragma once

#include "MapWriter/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Points of road records, in 1e-5 degree, and the ways the road formats store a run of them.
namespace MapWriter
{
struct RoadPoint
{
    int32_t x = 0;
    int32_t y = 0;
};

// The widest step from one point to the next each delta store holds, on either axis and either way.
struct RoadPointLayout
{
    static constexpr int32_t kMaxNarrowDelta = INT8_MAX;
    static constexpr int32_t kMaxWideDelta = INT16_MAX;
};

enum class EPointStore
{
    Absolute32,  // i32 x, i32 y
    Delta16,     // i16 dx, i16 dy from the point before
    Delta8,      // i8 dx, i8 dy from the point before
};

// Appends points as store says, the first delta taken from previous; throws std::invalid_argument for a delta the
// width cannot hold.
void AppendPoints(Bytes& out, const std::vector<RoadPoint>& points, RoadPoint previous, EPointStore store);

void AppendPoint(Bytes& out, RoadPoint point);
}  // namespace MapWriter
