#pragma once

#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"

#include <vector>

namespace Online
{
// The online side of the voice catalogue: the voice packages the content server offers. Used on the engine
// thread; the tasks it returns are not started.
//
//   Online::OnlineServiceLocator::Service().VoiceLoader()->GetVoiceList()->RunWithCompletion(handler, context);
class ISDKOnlineVoiceLoader
{
public:
    virtual ~ISDKOnlineVoiceLoader() = default;

    virtual Library::CAsyncTaskPtr<std::vector<VoicePackage>> GetVoiceList() = 0;
};
}  // namespace Online
