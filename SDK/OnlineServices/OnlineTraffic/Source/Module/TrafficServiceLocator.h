#pragma once

#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"
#include "OnlineServices/OnlineTraffic/Source/Module/ISDKOnlineTraffic.h"

namespace Online
{
// Holds the online traffic module from engine start-up to engine stop.
class TrafficServiceLocator : public ServiceLocator<ISDKOnlineTraffic, TrafficServiceLocator>
{
public:
    static constexpr const char* kName = "TrafficServiceLocator";
};
}  // namespace Online
