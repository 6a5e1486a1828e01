#pragma once

#include "MapBuilder/Extract/GeoPoint.h"
#include "MapBuilder/Extract/UrbanArea.h"

#include <cstdint>
#include <vector>

// What the guidance data of the map takes from an extract besides its roads: the built-up areas and the level
// crossings.
namespace MapBuilder
{
// A node of the extract that marks a point of a road.
struct PointNode
{
    int64_t node = 0;
    GeoPoint position;
};

struct GuidanceExtract
{
    std::vector<PointNode> levelCrossings;  // "railway=level_crossing", by node id
    std::vector<UrbanArea> urbanAreas;  // closed ways by id, then relations by id
    uint64_t brokenAreas = 0;           // relations with a member outside the extract or a ring that does not close
};
}  // namespace MapBuilder
