#pragma once

// One piece of road of an offline route (a routing-graph element), as the application lists it or hands it back to
// avoid it in the next computation. A road element holds copies only and outlives its route.
//
//   for (const auto& element : route->GetRoadElements())
//       if (element->attributes.count(Morva::Router::ERoadElementAttribute::TollRoad)) ...

#include "Core/Position/GeoCoordinates.h"

#include <cstdint>
#include <string>
#include <unordered_set>

namespace Morva::Router
{
enum class ERoadElementAttribute : int32_t
{
    Ramp = 0,
    ControlledAccess = 1,
    Urban = 2,
    Logistics = 3,
    Ferry = 4,
    Brunnel = 5,  // a bridge or a tunnel
    Roundabout = 6,
    Attribute25 = 7,  // the map's road attribute 25, passed on as it is
    Walkway = 8,
    PedestrianZone = 9,
    ScenicRoute = 10,
    TollRoad = 11,
    Paved = 12,
    SpecialArea = 13,
};

// The directions in which cars may drive the road, seen along its digitised direction.
enum class ERoadElementDirection : int32_t
{
    Undefined = 0,
    NoCars = 1,
    Forward = 2,
    Backward = 3,
    Both = 4,
};

struct RoadElement
{
    virtual ~RoadElement() = default;

    std::unordered_set<ERoadElementAttribute> attributes;
    ERoadElementDirection direction = ERoadElementDirection::Undefined;
    std::string uniqueId;  // the engine element's id in decimal: equal for the same road piece on any route
    std::string roadName;  // UTF-8, empty for a road without one
    std::string country;   // ISO 3166 code of the element's map
    int32_t speedLimit = 0;          // km/h, 0 for none
    int32_t distanceFromStart = 0;   // metres from the route start to the element's start
    int32_t duration = 0;            // seconds
    int32_t length = 0;              // metres
    Position::GeoCoordinates from;
    Position::GeoCoordinates to;
};
}  // namespace Morva::Router
