#pragma once

#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CListRequestTask.h"

namespace Online
{
// The content server's list of voice packages as a request task, made by the online voice loader.
class CVoiceListRequestTask : public CListRequestTask<VoicePackage>
{
public:
    explicit CVoiceListRequestTask(COnlineService* gate) : CListRequestTask(gate) {}

    // A prepared, unstarted task for the list of that id; gate may be null (the task then fails without sending).
    static Library::CAsyncTaskPtr<Records> Create(COnlineService* gate, const Root::CString& listId);

private:
    // The voices of the "list" in the reply's data; voices that do not parse are left out.
    void OnReply(const Root::JSONObject* data, const Root::CString& body) override;
};
}  // namespace Online
