#include "OnlineServices/OnlineServices/Source/VoiceLoader/CSDKOnlineVoiceLoader.h"

#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/CVoiceListRequestTask.h"

#include <optional>

namespace Online
{
Library::CAsyncTaskPtr<std::vector<VoicePackage>> CSDKOnlineVoiceLoader::GetVoiceList()
{
    // Without a list id in the settings the task fails without sending.
    const std::optional<Root::CString> listId =
        m_pProductServer ? m_pProductServer->FindListId(CProductServer::AllVoices) : std::nullopt;
    return CVoiceListRequestTask::Create(listId ? m_pProductServer : nullptr, listId.value_or(""));
}
}  // namespace Online
