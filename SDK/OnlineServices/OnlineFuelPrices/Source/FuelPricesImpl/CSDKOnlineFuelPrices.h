#pragma once

#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/COnlineFuelPricesSettings.h"
#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/ISDKOnlineFuelPrices.h"

#include <memory>
#include <utility>

namespace Online
{
// Makes the fuel-prices queries with the settings it was made with.
class CSDKOnlineFuelPrices final : public ISDKOnlineFuelPrices
{
public:
    explicit CSDKOnlineFuelPrices(COnlineFuelPricesSettings settings) : m_settings(std::move(settings)) {}

    FuelPricesTaskPtr LoadFuelPrices(Library::LONGPOSITION position, unsigned int radius, unsigned int limit) override;
    FuelPricesTaskPtr LoadFuelPrices(const std::vector<Library::LONGPOSITION>& points, unsigned int limit) override;

private:
    const COnlineFuelPricesSettings m_settings;
};

// The service with the settings of the store.
std::unique_ptr<ISDKOnlineFuelPrices> CreateOnlineFuelPricesService();
}  // namespace Online
