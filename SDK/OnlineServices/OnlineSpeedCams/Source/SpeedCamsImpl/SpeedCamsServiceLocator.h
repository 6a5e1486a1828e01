#pragma once

#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"
#include "OnlineServices/OnlineSpeedCams/Source/SpeedCamsImpl/ISDKOnlineSpeedCams.h"

namespace Online
{
// Holds the speed-camera database update from engine start-up to engine stop.
class SpeedCamsServiceLocator : public ServiceLocator<ISDKOnlineSpeedCams, SpeedCamsServiceLocator>
{
public:
    static constexpr const char* kName = "SpeedCamsServiceLocator";
};
}  // namespace Online
