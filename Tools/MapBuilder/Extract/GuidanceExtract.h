#pragma once

#include "MapBuilder/Extract/Cameras.h"
#include "MapBuilder/Extract/GeoPoint.h"
#include "MapBuilder/Extract/UrbanArea.h"

#include <cstdint>
#include <map>
#include <vector>

// What the guidance data of the map takes from an extract besides its roads: the built-up areas, the level
// crossings and the cameras.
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
    std::vector<CameraNode> cameraNodes;    // by node id
    std::vector<Enforcement> enforcements;  // by relation id
    std::map<int64_t, GeoPoint> enforcementNodes;  // where the members of the enforcements lie
    std::vector<UrbanArea> urbanAreas;  // closed ways by id, then relations by id
    uint64_t brokenAreas = 0;           // relations with a member outside the extract or a ring that does not close
};
}  // namespace MapBuilder
