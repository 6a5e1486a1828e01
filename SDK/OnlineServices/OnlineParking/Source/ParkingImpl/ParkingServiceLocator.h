#pragma once

#include "OnlineServices/OnlineParking/Source/ParkingImpl/ISDKOnlineParking.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"

namespace Online
{
// Holds the parking queries from engine start-up to engine stop.
class ParkingServiceLocator : public ServiceLocator<ISDKOnlineParking, ParkingServiceLocator>
{
public:
    static constexpr const char* kName = "ParkingServiceLocator";
};
}  // namespace Online
