#include "OnlineServices/OnlineParking/Source/ParkingImpl/CSDKOnlineParking.h"

#include "OnlineServices/OnlineParking/Source/ParkingImpl/CParkingDataTask.h"

namespace Online
{
ParkingTaskPtr CSDKOnlineParking::LoadParkingData(Library::LONGPOSITION position, unsigned int radius)
{
    return CParkingDataTask::CreateTask(m_settings, position, radius);
}

std::unique_ptr<ISDKOnlineParking> CreateOnlineParkingService()
{
    return std::make_unique<CSDKOnlineParking>(COnlineParkingSettings::Load());
}
}  // namespace Online
