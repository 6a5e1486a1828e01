#pragma once

// One traffic event on a route, as navigation's traffic results list it and as a dynamic penalty avoids it (by its
// unique id) in the next computation.

#include "Core/Position/GeoBoundingBox.h"

#include <cstdint>
#include <string>

namespace Morva::Traffic
{
struct TrafficNotificationInfo
{
    int32_t severity = 0;  // 0 undefined, 1 normal, 2 high, 3 very high, 4 blocking
    Position::GeoBoundingBox affectedArea;  // of the event
    std::string uniqueId;   // the event's number, in decimal
    double distance = 0.0;        // metres from the route's start to where the event starts on it
    double affectedLength = 0.0;  // metres of the route it covers
    double delay = 0.0;           // seconds it adds on this route
};
}  // namespace Morva::Traffic
