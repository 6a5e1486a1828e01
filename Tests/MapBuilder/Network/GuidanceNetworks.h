#pragma once

#include "MapBuilder/Network/NetworkBuilder.h"

#include <cstdint>
#include <map>
#include <vector>

// Small road networks for the guidance passes, drawn as ways over numbered nodes placed in 1e-5 degree near
// Monaco (1 unit is about 1.1 m north and 0.8 m east there).
namespace MapBuilderTest
{
inline constexpr MapBuilder::GeoPoint kOrigin{742000, 4374000};

struct DrawnWay
{
    int64_t id = 0;
    std::vector<int64_t> nodes;
    MapBuilder::EDirection direction = MapBuilder::EDirection::Both;
    MapBuilder::RoadAttributes attributes{};
};

// nodes: each node's offset from kOrigin.
inline MapBuilder::RoadNetwork NetworkOf(const std::map<int64_t, MapBuilder::GeoPoint>& nodes,
                                         const std::vector<DrawnWay>& ways)
{
    MapBuilder::Extract extract;
    for (const DrawnWay& drawn : ways)
    {
        MapBuilder::Way way;
        way.id = drawn.id;
        way.attributes = drawn.attributes;
        way.attributes.direction = drawn.direction;
        way.nodes = drawn.nodes;
        for (const int64_t node : drawn.nodes)
            way.points.push_back({kOrigin.x + nodes.at(node).x, kOrigin.y + nodes.at(node).y});
        extract.ways.push_back(way);
    }
    return MapBuilder::BuildNetwork(extract);
}

// The roads of the way, in order along it.
inline std::vector<const MapBuilder::Road*> RoadsOfWay(const MapBuilder::RoadNetwork& network, int64_t way)
{
    std::vector<const MapBuilder::Road*> roads;
    for (const MapBuilder::Road& road : network.roads)
    {
        if (road.way == way)
            roads.push_back(&road);
    }
    return roads;
}

// A motorway with two ramps, for the signpost passes:
//   1 ==> 2 ==> 3 ==> 4        way 1 the motorway, one way; ramp 2 (2-5) leaves it at 2 and ramp 3 (3-6) at 3,
//          \     \            both one way; way 4 (6-7), both ways, goes on from ramp 3's end
//           5     6
//                 |
//                 7
inline MapBuilder::RoadNetwork MotorwayWithTwoRamps()
{
    MapBuilder::RoadAttributes motorway;
    motorway.controlledAccess = true;
    MapBuilder::RoadAttributes ramp;
    ramp.ramp = true;
    return NetworkOf({{1, {0, 100}},
                      {2, {100, 100}},
                      {3, {200, 100}},
                      {4, {300, 100}},
                      {5, {150, 50}},
                      {6, {250, 50}},
                      {7, {250, 0}}},
                     {DrawnWay{1, {1, 2, 3, 4}, MapBuilder::EDirection::Forward, motorway},
                      DrawnWay{2, {2, 5}, MapBuilder::EDirection::Forward, ramp},
                      DrawnWay{3, {3, 6}, MapBuilder::EDirection::Forward, ramp}, DrawnWay{4, {6, 7}}});
}
}  // namespace MapBuilderTest
