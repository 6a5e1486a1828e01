#pragma once

// One junction of a route where the driver acts or is told something, as the engine's junction records it.
// ManeuverFactory (ManeuverFactory.h) is the one place that makes them; this header names nothing of the engine.

#include "Core/Position/GeoBoundingBox.h"
#include "Core/Position/GeoCoordinates.h"

#include <cstdint>
#include <string>

namespace Morva::Router
{
// The roundabout types name the compass direction of the exit taken; the Left forms are those of left-hand traffic.
enum class EManeuverType : uint32_t
{
    None = 0,
    Start = 1,
    EasyLeft = 2,
    EasyRight = 3,
    End = 4,
    Via = 5,
    KeepLeft = 6,
    KeepRight = 7,
    Left = 8,
    OutOfRoute = 9,
    Right = 10,
    SharpLeft = 11,
    SharpRight = 12,
    Straight = 13,
    UTurnLeft = 14,
    UTurnRight = 15,
    RoundaboutSE = 16,
    RoundaboutE = 17,
    RoundaboutNE = 18,
    RoundaboutN = 19,
    RoundaboutNW = 20,
    RoundaboutW = 21,
    RoundaboutSW = 22,
    RoundaboutS = 23,
    RoundaboutLeftSE = 24,
    RoundaboutLeftE = 25,
    RoundaboutLeftNE = 26,
    RoundaboutLeftN = 27,
    RoundaboutLeftNW = 28,
    RoundaboutLeftW = 29,
    RoundaboutLeftSW = 30,
    RoundaboutLeftS = 31,
    Ferry = 32,
    StateBoundary = 33,
    ExitRight = 34,
    Follow = 35,
    ExitLeft = 36,
    Motorway = 37,
    Tunnel = 38,
};

struct Maneuver
{
    Position::GeoCoordinates position;
    Position::GeoBoundingBox boundingBox;
    EManeuverType type = EManeuverType::None;
    bool valid = false;  // filled from a junction
    int32_t distanceFromStart = 0;  // metres
    uint32_t roundaboutExitIndex = 0;  // 1 = the first exit
    uint32_t waypointPart = 0;  // the route part the junction lies on
    std::string exitNumber;
    std::string roadName;  // the road left
    std::string nextRoadName;  // the road taken
    std::string roadNumber;
    std::string nextRoadNumber;
};
}  // namespace Morva::Router
