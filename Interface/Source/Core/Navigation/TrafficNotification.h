#pragma once

// The traffic on a route as the application receives it: the delay it adds, the level that delay is for the route,
// and each traffic event on it. Made by the traffic warner for the route followed, by the traffic manager for any
// route, and shown to the navigation manager's delegate before a traffic warning is heard.

#include "Core/Navigation/WarningInfo.h"
#include "Core/Routing/Route.h"
#include "Core/Traffic/Events/TrafficNotificationInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Morva::Traffic
{
class TrafficNotification : public Navigation::WarningInfo
{
public:
    std::vector<TrafficNotificationInfo> events;  // in the order of the route
    std::shared_ptr<Router::Route> route;         // none when the engine's result had no route
    int32_t delay = 0;         // whole seconds, truncated toward zero
    int32_t trafficLevel = 0;  // 0 none, 1 low, 2 medium, 3 high
};
}  // namespace Morva::Traffic
