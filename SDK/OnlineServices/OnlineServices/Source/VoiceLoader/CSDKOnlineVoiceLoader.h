#pragma once

#include "OnlineServices/OnlineServices/Source/VoiceLoader/ISDKOnlineVoiceLoader.h"

namespace Online
{
class CProductServer;

// The online voice loader: it keeps nothing but the content server client it asks, which may be null (its tasks
// then fail without sending) and must outlive it. The online session makes it on first use and owns it.
class CSDKOnlineVoiceLoader : public ISDKOnlineVoiceLoader
{
public:
    explicit CSDKOnlineVoiceLoader(CProductServer* productServer) : m_pProductServer(productServer) {}

    // The list named by the content server client's id for all voices.
    Library::CAsyncTaskPtr<std::vector<VoicePackage>> GetVoiceList() override;

private:
    CProductServer* const m_pProductServer;
};
}  // namespace Online
