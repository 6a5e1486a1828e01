#pragma once

#include "OnlineServices/OnlineParking/Source/ParkingImpl/COnlineParkingSettings.h"
#include "OnlineServices/OnlineParking/Source/ParkingImpl/ISDKOnlineParking.h"

#include <memory>
#include <utility>

namespace Online
{
// Makes the parking queries with the settings it was made with.
class CSDKOnlineParking final : public ISDKOnlineParking
{
public:
    explicit CSDKOnlineParking(COnlineParkingSettings settings) : m_settings(std::move(settings)) {}

    ParkingTaskPtr LoadParkingData(Library::LONGPOSITION position, unsigned int radius) override;

private:
    const COnlineParkingSettings m_settings;
};

// The service with the settings of the store.
std::unique_ptr<ISDKOnlineParking> CreateOnlineParkingService();
}  // namespace Online
