#pragma once

// The parking client: parking places with their prices and free spaces around a position, from the parking
// service, through a signed request sent straight to it (no session needed). Each query is a task that the caller
// runs; its completion comes on the engine thread.
//
//   std::unique_ptr<Online::ISDKOnlineParking> parking = Online::CreateOnlineParkingService();
//   Online::ParkingTaskPtr task = parking->LoadParkingData(position, /*radius=*/500);
//   task->RunWithCompletion([](const std::vector<Online::CParkingData>& places, const Library::AsyncTaskStatus& s)
//                           { ... }, Library::ECallbackContext::Dispatcher);

#include "OnlineServices/OnlineParking/Source/ParkingImpl/CParkingData.h"

#include "Library/Source/Async/CAsyncTask.h"
#include "Library/Source/Geo/LongPosition.h"

#include <memory>
#include <vector>

namespace Online
{
using ParkingTaskPtr = Library::CAsyncTaskPtr<const std::vector<CParkingData>&, const float>;

class ISDKOnlineParking
{
public:
    virtual ~ISDKOnlineParking() = default;

    // The query, ready to run: nothing is sent before RunWithCompletion. A radius of 0 asks for the service's 100.
    virtual ParkingTaskPtr LoadParkingData(Library::LONGPOSITION position, unsigned int radius) = 0;
};
}  // namespace Online
