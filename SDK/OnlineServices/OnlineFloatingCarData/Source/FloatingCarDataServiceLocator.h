#pragma once

#include "OnlineServices/OnlineFloatingCarData/Source/ISDKOnlineFloatingCarData.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"

namespace Online
{
// Holds the floating-car-data client from engine start-up to engine stop.
class FloatingCarDataServiceLocator : public ServiceLocator<ISDKOnlineFloatingCarData, FloatingCarDataServiceLocator>
{
public:
    static constexpr const char* kName = "FloatingCarDataServiceLocator";
};
}  // namespace Online
