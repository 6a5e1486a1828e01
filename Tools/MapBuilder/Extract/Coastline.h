#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <vector>

namespace MapBuilder
{
// A run of a "natural=coastline" way's nodes that the extract holds, in the way's direction: land on its left, sea
// on its right.
struct CoastPiece
{
    int64_t way = 0;
    std::vector<int64_t> nodes;
    std::vector<GeoPoint> points;  // one per node
};

// The box the extract was cut to, in 1e-5 degree: its header's, else the box of its nodes.
struct ExtractBounds
{
    GeoPoint southWest;
    GeoPoint northEast;
};
}  // namespace MapBuilder
