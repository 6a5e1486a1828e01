#pragma once

// The lanes of the roads ahead as the application receives them: the route's roads in driving order, each with its
// lanes, its polyline, the roads that leave its end junction and how its lanes lead into the next route road's.
// Distances in whole metres truncated toward zero, on one scale: the vehicle's distance and each road's start.

#include "Core/Position/GeoCoordinates.h"
#include "Core/Values/ObjectId.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Morva::Navigation
{
struct Lane
{
    // The arrows painted on a lane.
    enum class ELaneDirection : int32_t
    {
        Straight = 1,
        HalfRight = 2,
        Right = 3,
        SharpRight = 4,
        UTurnLeft = 5,
        SharpLeft = 6,
        Left = 7,
        HalfLeft = 8,
        UTurnRight = 9,
    };

    int32_t laneType = 0;         // 0 not specified, 1 exit or entrance, 2 shoulder, 3 parking, 4 HOV
    int32_t minOccupancy = 0;     // 0 unknown, 1 the driver alone, 2 to 5 the driver and 1 to 4 more
    int32_t singleOccupancy = 0;  // the exception for one occupant: 0 unknown, 1 clean fuel, 2 toll paid
    std::vector<ELaneDirection> directions;  // ascending, each once
    // The marking between this lane and the next: 0 none, 1 long dashed, 2 double solid, 3 single solid, 4 inner
    // dashed outer solid, 5 inner solid outer dashed, 6 short dashed, 7 toll both.
    int32_t divider = 0;
    int32_t endType = 0;            // 0 none, 1 forming, 2 ending, 3 forming and ending, 4 junction
    uint32_t speedRestriction = 0;  // km/h; 0 for none
    bool highlighted = false;       // a lane to take for the route
};

// A road with its lanes.
struct RoadData
{
    RoadData() = default;
    explicit RoadData(ObjectId id) : objectId(std::move(id)) {}

    ObjectId objectId;
    bool rightSideDriving = false;
    int32_t minLane = 0;  // the road's lanes the guidance looked at, by their 1-based numbers
    int32_t maxLane = 0;
    int32_t connectedLanesOffset = 0;  // how its lanes align with those of the road it joins
    int32_t routeStartDistance = 0;    // where it starts, on the scale of LaneAssistInfo::distance
    bool isExitEntrance = false;
    int32_t roadLevel = 0;  // the map's level of detail, 0 to 3; -1 for a road without one
    std::vector<Lane> lanes;  // in the map's order
    std::vector<Position::GeoCoordinates> geometry;  // in the direction driven
};

// A road of the route.
struct RouteRoadData : RoadData
{
    RouteRoadData() = default;
    explicit RouteRoadData(ObjectId id) : RoadData(std::move(id)) {}

    std::vector<bool> allowedLanes;        // per lane: it runs the route's way
    std::vector<RoadData> leavingRoads;    // the other roads of the junction at its end
    // Per lane of this road: laneConnections[k][j] when lane k leads into lane j of the next route road.
    std::vector<std::vector<bool>> laneConnections;
    bool isComplexJunction = false;
};

struct LaneAssistInfo
{
    std::vector<RouteRoadData> roadsInLevels;  // in driving order; none when there is no lane guidance
    int32_t distance = 0;                      // the vehicle's place on the roads' scale
    bool canShow = false;                      // the lanes are to be shown now
};
}  // namespace Morva::Navigation
