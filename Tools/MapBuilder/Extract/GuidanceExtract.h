#pragma once

#include "MapBuilder/Extract/Cameras.h"
#include "MapBuilder/Extract/GeoPoint.h"
#include "MapBuilder/Extract/UrbanArea.h"
#include "MapBuilder/Extract/WayLanes.h"
#include "MapBuilder/Extract/WaySigns.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the guidance data of the map takes from an extract besides its roads: the built-up areas, the level
// crossings, the cameras, the signs of motorway exits and of ways, and the lanes of ways.
namespace MapBuilder
{
// A node of the extract that marks a point of a road.
struct PointNode
{
    int64_t node = 0;
    GeoPoint position;
};

// A "highway=motorway_junction" node: where an exit leaves the motorway.
struct ExitNode
{
    int64_t node = 0;
    GeoPoint position;
    std::string ref;   // the exit's number
    std::string name;  // the exit's name

    bool operator==(const ExitNode&) const = default;
};

struct GuidanceExtract
{
    std::vector<PointNode> levelCrossings;         // "railway=level_crossing", by node id
    std::vector<CameraNode> cameraNodes;           // by node id
    std::vector<Enforcement> enforcements;         // by relation id
    std::map<int64_t, GeoPoint> enforcementNodes;  // where the members of the enforcements lie
    std::vector<ExitNode> exits;                   // by node id
    std::map<int64_t, WaySigns> waySigns;          // by way id: the road ways with signs
    std::map<int64_t, WayLanes> wayLanes;          // by way id: the road ways with lanes
    std::vector<UrbanArea> urbanAreas;             // closed ways by id, then relations by id
    uint64_t brokenAreas = 0;  // relations with a member outside the extract or a ring that does not close
};
}  // namespace MapBuilder
