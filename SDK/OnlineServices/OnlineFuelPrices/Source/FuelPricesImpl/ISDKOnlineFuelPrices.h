#pragma once

// The fuel-prices client: petrol stations with their current prices around a position, or the one nearest to each
// point of a route, from the fuel-prices service, sent straight to it. Each query is a task that the caller runs;
// its completion comes on the engine thread.
//
//   std::unique_ptr<Online::ISDKOnlineFuelPrices> fuel = Online::CreateOnlineFuelPricesService();
//   Online::FuelPricesTaskPtr task = fuel->LoadFuelPrices(position, /*radius=*/5000, /*limit=*/10);
//   task->RunWithCompletion([](const std::vector<Online::CPetrolStation>& stations,
//                              const Library::AsyncTaskStatus& status) { ... }, Library::ECallbackContext::Dispatcher);

#include "OnlineServices/OnlineFuelPrices/Source/FuelPricesImpl/CPetrolStation.h"

#include "Library/Source/Async/CAsyncTask.h"
#include "Library/Source/Geo/LongPosition.h"

#include <vector>

namespace Online
{
using FuelPricesTaskPtr = Library::CAsyncTaskPtr<const std::vector<CPetrolStation>&, const float>;

class ISDKOnlineFuelPrices
{
public:
    virtual ~ISDKOnlineFuelPrices() = default;

    // Nothing is sent before the task runs. The radius is in the service's unit.
    virtual FuelPricesTaskPtr LoadFuelPrices(Library::LONGPOSITION position, unsigned int radius,
                                             unsigned int limit) = 0;
    virtual FuelPricesTaskPtr LoadFuelPrices(const std::vector<Library::LONGPOSITION>& points, unsigned int limit) = 0;
};
}  // namespace Online
