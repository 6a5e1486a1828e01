#pragma once

#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"

#include <memory>

namespace Online
{
// Holds the process's online session for every online client. Engine start-up provides it before the first
// client is made and takes it away after the last one is gone.
//
//   Online::OnlineServiceLocator::Provide(Online::CreateOnlineService());   // owned: deleted by Reset
//   Online::OnlineServiceLocator::Service().Status();
//   Online::OnlineServiceLocator::Reset();
class OnlineServiceLocator
{
public:
    OnlineServiceLocator() = delete;

    // Replaces the service; an owned one is deleted when it is replaced or reset.
    static void Provide(std::unique_ptr<ISDKOnline> service);
    // Borrowed: the caller keeps it alive until it is replaced or reset.
    static void Provide(ISDKOnline& service);
    // Throws std::runtime_error "OnlineServiceLocator: no service" before one is provided.
    static ISDKOnline& Service();
    static void Reset();
};
}  // namespace Online
