#pragma once

// A query sent straight to an outside service with Library::CHttpRequest::SendRequest, past the request gate: one
// request, sent once, whose answer completes the task on the engine thread with the records its reader finds
// (Success), with none and the reader's failure message (HttpResponseError) when the body cannot be used, or with
// none and the network's outcome. A cancelled task completes nobody. The request holds only a weak reference to the
// task.
//
//   auto task = Online::CDirectQueryTask<Station>::Create(url, Library::CHttpRequest::POST, &ReadStations,
//                                                         "Failed to process fuel prices response data", 30000);
//   task->Request().SetHttpContent(body, Library::CHttpContentType::Json);
//   task->RunWithCompletion(handler, Library::ECallbackContext::Dispatcher);

#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"

#include "Library/Source/Async/CAsyncTask.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Root/Source/String/CString.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Online
{
template <class Record>
class CDirectQueryTask final : public Library::CAsyncTask<const std::vector<Record>&, const float>,
                               public std::enable_shared_from_this<CDirectQueryTask<Record>>
{
    using Base = Library::CAsyncTask<const std::vector<Record>&, const float>;

public:
    // The records of a body; ok false when the body cannot be used.
    using Reader = std::function<std::vector<Record>(const Root::CString& body, bool& ok)>;

    // timeoutMs bounds the whole exchange: a silent server ends the query as timed out.
    static std::shared_ptr<CDirectQueryTask> Create(const Root::CString& url,
                                                    Library::CHttpRequest::EHttpRequestMethod method, Reader reader,
                                                    Root::CString unreadableMessage, uint32_t timeoutMs)
    {
        std::shared_ptr<CDirectQueryTask> task(
            new CDirectQueryTask(std::move(reader), std::move(unreadableMessage), timeoutMs));
        task->m_request = Library::CHttpRequest::Create(
            url, method,
            [weakTask = std::weak_ptr<CDirectQueryTask>(task)](Library::IHttpResponsePtr response)
            {
                if (const std::shared_ptr<CDirectQueryTask> task = weakTask.lock())
                    task->OnReply(*response);
            });
        return task;
    }

    // The request, for its headers and content, before the task runs.
    Library::CHttpRequest& Request() { return *m_request; }

    void Cancel() override
    {
        Base::Cancel();
        Library::CHttpRequest::Cancel(TakeRequest());
    }

    void RunWithCompletion(typename Base::CompletionHandler&& handler, Library::ECallbackContext context) override
    {
        Base::SetCompletionHandler(std::move(handler), context);
        Library::CHttpRequestPtr request;
        {
            std::lock_guard lock(m_requestMutex);
            request = m_request;
        }
        Library::CHttpRequest::SendRequest(request, /*dispatch=*/true, /*connectionTimeout=*/0,
                                           static_cast<int>(m_nTimeoutMs));
    }

private:
    CDirectQueryTask(Reader reader, Root::CString unreadableMessage, uint32_t timeoutMs)
        : m_reader(std::move(reader)), m_strUnreadableMessage(std::move(unreadableMessage)), m_nTimeoutMs(timeoutMs)
    {
    }

    void OnReply(const Library::IHttpResponse& response)
    {
        if (Base::IsCancelled())
            return;
        TakeRequest();
        if (!response.IsSuccess())
        {
            Base::Completed({}, COnlineService::FailedResponseStatus(response));
            return;
        }
        bool ok = false;
        const std::vector<Record> records = m_reader(response.GetContent(), ok);
        Base::Completed(records, ok ? Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success)
                                    : Library::AsyncTaskStatus(Library::AsyncTaskStatus::HttpResponseError,
                                                               m_strUnreadableMessage));
    }

    Library::CHttpRequestPtr TakeRequest()
    {
        std::lock_guard lock(m_requestMutex);
        return std::exchange(m_request, nullptr);
    }

    const Reader m_reader;
    const Root::CString m_strUnreadableMessage;
    const uint32_t m_nTimeoutMs;
    std::mutex m_requestMutex;
    // Until the answer comes.
    Library::CHttpRequestPtr m_request;
};
}  // namespace Online
