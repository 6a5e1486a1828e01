#pragma once

#include "OnlineServices/OnlineRouting/Source/ISDKOnlineComputing.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"

namespace Online
{
// Holds the online routing service from routing start-up to routing shutdown: owned, or borrowed from the caller.
class RoutingServiceLocator : public ServiceLocator<ISDKOnlineComputing, RoutingServiceLocator>
{
public:
    static constexpr const char* kName = "RoutingServiceLocator";
};
}  // namespace Online
