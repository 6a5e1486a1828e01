#pragma once

#include "MapBuilder/Extract/UrbanArea.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The rings of a multipolygon out of its member ways, which may each be a ring or a piece of one.
namespace MapBuilder
{
struct WayLine
{
    std::vector<int64_t> nodes;
    std::vector<GeoPoint> points;  // one per node
};

struct JoinedRings
{
    std::vector<Ring> rings;
    size_t unclosed = 0;  // pieces left over that close no ring
};

// Pieces are joined end to end where they share an end node, either way round; the order of the pieces given
// decides which of several ways to close a ring is taken.
JoinedRings JoinRings(std::vector<WayLine> pieces);
}  // namespace MapBuilder
