#pragma once

#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"

namespace Online
{
// Holds the developer remote control from start-up to shutdown, when start-up makes one.
class RemoteControlServiceLocator : public ServiceLocator<ISDKOnlineRemoteControl, RemoteControlServiceLocator>
{
public:
    static constexpr const char* kName = "RemoteControlServiceLocator";
};
}  // namespace Online
