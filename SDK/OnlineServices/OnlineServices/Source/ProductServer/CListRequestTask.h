#pragma once

// A request for one of the content server's catalogue lists (POST "/list" with the list's id) as a task whose
// result is the list's records. The subclass's factory prepares the request; the subclass reads a reply's "data".
// Every way the request ends completes the task once: a refused or dropped request and an HTTP failure with an
// empty list and their status, a reply with what the subclass makes of it.
//
//   class CVoiceListRequestTask : public Online::CListRequestTask<Online::VoicePackage>
//   {
//       void OnReply(const Root::JSONObject* data, const Root::CString& body) override { ... Completed(voices, ok); }
//   };
//   task->PrepareListRequest("id=" + productServer.ListId(Online::CProductServer::AllVoices));

#include "Library/Source/Http/HttpRequest/CJsonResponse.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/CAsyncOnlineServiceRequestTask.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"

#include <vector>

namespace Online
{
template <class Record>
class CListRequestTask : public CAsyncOnlineServiceRequestTask<std::vector<Record>>
{
public:
    using Records = std::vector<Record>;

protected:
    using CAsyncOnlineServiceRequestTask<Records>::CAsyncOnlineServiceRequestTask;

    // The form-encoded body names the list; called once the task is owned by a shared pointer.
    void PrepareListRequest(const Root::CString& body)
    {
        auto request = Library::CHttpRequest::Create("/list", Library::CHttpRequest::POST, nullptr);
        request->SetHttpContent(Library::CHttpContent(body), Library::CHttpContentType::FormUrlEncoded);
        this->SetRequest(std::move(request));
    }

    // A reply to the request, on the engine thread: data is the "data" of a usable reply (JSON, "result" 0 or
    // absent), null for any other body. Must complete the task.
    virtual void OnReply(const Root::JSONObject* data, const Root::CString& body) = 0;

private:
    void OnAnswer(const Library::IHttpResponsePtr& response) final
    {
        if (!response->IsSuccess())
            return this->Completed({}, COnlineService::FailedResponseStatus(*response));
        const Root::CString body = response->GetContent();
        const Library::CJsonResponse reply(body);
        OnReply(UsableReplyData(reply), body);
    }
    void OnSendRequestError(const Library::AsyncTaskStatus& status) final { this->Completed({}, status); }
};
}  // namespace Online
