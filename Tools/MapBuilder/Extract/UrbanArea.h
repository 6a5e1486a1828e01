#pragma once

#include "MapBuilder/Extract/GeoPoint.h"

#include <cstdint>
#include <vector>

namespace MapBuilder
{
using Ring = std::vector<GeoPoint>;  // closed: the last point is the first

// A built-up area of the extract: a closed way, or a multipolygon or boundary relation with its rings joined.
struct UrbanArea
{
    int64_t id = 0;
    bool relation = false;
    std::vector<Ring> outers;
    std::vector<Ring> inners;  // holes
};
}  // namespace MapBuilder
