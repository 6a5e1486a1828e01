#include "OnlineServices/OnlineServices/Source/VoiceLoader/CVoiceListRequestTask.h"

#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
Library::CAsyncTaskPtr<CVoiceListRequestTask::Records> CVoiceListRequestTask::Create(COnlineService* gate,
                                                                                    const Root::CString& listId)
{
    auto task = std::make_shared<CVoiceListRequestTask>(gate);
    task->PrepareListRequest(Root::CString("id=") + listId);
    return task;
}

void CVoiceListRequestTask::OnReply(const Root::JSONObject* data, const Root::CString& body)
{
    const Root::JSONObject* list = JsonMember(data, "list");
    if (list == nullptr)
    {
        MORVA_LOG(Error) << "Could not parse voice response or result is invalid: \r\n" << body;
        return Completed({}, Library::AsyncTaskStatus(Library::AsyncTaskStatus::HttpResponseError,
                                                      "Could not parse install response or result is invalid"));
    }
    Records voices;
    for (const auto& element : JsonElements(list))
    {
        VoicePackage voice;
        if (CProductServerStructures::ParseVoicePackage(element.get(), voice))
            voices.push_back(std::move(voice));
    }
    Completed(std::move(voices), Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success));
}
}  // namespace Online
