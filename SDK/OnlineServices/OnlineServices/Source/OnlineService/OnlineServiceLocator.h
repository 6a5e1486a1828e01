#pragma once

#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ServiceLocator.h"

namespace Online
{
// Holds the process's online session for every online client. Engine start-up provides it before the first
// client is made and takes it away after the last one is gone.
//
//   Online::OnlineServiceLocator::Provide(Online::CreateOnlineService(engine.Dispatcher(), engine.Timer()));   //
//   owned: deleted by Reset Online::OnlineServiceLocator::Service().Status(); Online::OnlineServiceLocator::Reset();
class OnlineServiceLocator : public ServiceLocator<ISDKOnline, OnlineServiceLocator>
{
public:
    static constexpr const char* kName = "OnlineServiceLocator";
};
}  // namespace Online
