#pragma once

#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/ISDKOnlineFuelPrices.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"

namespace Online
{
// Holds the fuel-price queries from engine start-up to engine stop.
class FuelPricesServiceLocator : public ServiceLocator<ISDKOnlineFuelPrices, FuelPricesServiceLocator>
{
public:
    static constexpr const char* kName = "FuelPricesServiceLocator";
};
}  // namespace Online
