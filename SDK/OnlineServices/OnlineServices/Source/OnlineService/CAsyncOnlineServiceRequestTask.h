#pragma once

// One request to an online service as a cancellable task with exactly one completion. A factory makes the task
// and prepares its request; RunWithCompletion hands the request to the gate. The task completes from the answer
// (OnAnswer, on the engine thread), at once when the gate refuses the request, and, when the gate drops the
// request unanswered (a status change, a change of server), on the engine thread: both through OnSendRequestError.
// RunWithCompletion and Cancel run on the engine thread, like the gate.
//
//   class CVoiceListTask : public Online::CAsyncOnlineServiceRequestTask<std::vector<Online::VoicePackage>>
//   {
//   public:
//       explicit CVoiceListTask(Online::COnlineService* gate) : CAsyncOnlineServiceRequestTask(gate) {}
//       static Library::CAsyncTaskPtr<std::vector<Online::VoicePackage>> Create(Online::COnlineService* gate)
//       {
//           auto task = std::make_shared<CVoiceListTask>(gate);
//           task->SetRequest(Library::CHttpRequest::Create("/list", Library::CHttpRequest::POST, nullptr));
//           return task;
//       }
//   private:
//       void OnAnswer(const Library::IHttpResponsePtr& response) override { ... Completed(voices, status); }
//       void OnSendRequestError(const Library::AsyncTaskStatus& status) override { Completed({}, status); }
//   };

#include "Library/Source/Async/CAsyncTask.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/COnlineService.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Base/CSingleton.h"

#include <memory>
#include <utility>

namespace Online
{
template <class Result, class Progress = float>
class CAsyncOnlineServiceRequestTask
    : public Library::CAsyncTask<Result, Progress>,
      public sigslot::has_slots<>,
      public std::enable_shared_from_this<CAsyncOnlineServiceRequestTask<Result, Progress>>
{
    using Base = Library::CAsyncTask<Result, Progress>;

public:
    using typename Base::CompletionHandler;

    // First: the slot below reads members that are gone once this body has run.
    ~CAsyncOnlineServiceRequestTask() override { this->disconnect_all(); }

    // Stores the handler and sends the prepared request; a refused request completes the task before this returns.
    // The completion runs on the thread that completes the task, whatever the context.
    void RunWithCompletion(CompletionHandler&& handler, Library::ECallbackContext context) override
    {
        Base::SetCompletionHandler(std::move(handler), context);
        SendRequest();
    }

    // No completion follows; the request is cancelled at the gate.
    void Cancel() override
    {
        Base::Cancel();
        if (m_pGate != nullptr && m_nRequestHandle != COnlineService::RefusedRequest)
            m_pGate->CancelRequest(m_nRequestHandle);
    }

protected:
    // gate: the client that sends the task's requests, which outlives the task's requests; with none the task
    // fails without sending (a request error).
    explicit CAsyncOnlineServiceRequestTask(COnlineService* gate) : m_pGate(gate) {}

    // The request sent next: the factory's, or a follow-up such as a confirmation. Called once the task is owned
    // by a shared pointer: the answer reaches OnAnswer while the task lives and is not cancelled.
    void SetRequest(Library::CHttpRequestPtr request)
    {
        request->SetCompletion(
            [weakTask = this->weak_from_this()](Library::IHttpResponsePtr response)
            {
                const auto task = weakTask.lock();
                if (task && !task->IsCancelled())
                    task->OnAnswer(response);
            });
        m_pRequest = std::move(request);
    }

    // Hands the prepared request to the gate; once handed over the task holds it no longer.
    void SendRequest()
    {
        Library::CHttpRequestPtr request = std::move(m_pRequest);
        if (!request)
            return;
        if (m_pGate == nullptr)
        {
            OnSendRequestError(Library::AsyncTaskStatus(Library::AsyncTaskStatus::HttpRequestError));
            return;
        }
        m_pInFlight = request;
        request->m_stateChanged.connect(this, &CAsyncOnlineServiceRequestTask::RequestStateChanged);
        m_nRequestHandle = m_pGate->AddRequest(request, Library::CHttpClient::Normal);
        if (m_nRequestHandle == COnlineService::RefusedRequest)
            OnSendRequestError(COnlineService::NotSentStatus());
    }

    // The answer to the request sent last, on the engine thread.
    virtual void OnAnswer(const Library::IHttpResponsePtr& response) = 0;
    // The request was not sent, or was dropped unanswered: the task must complete with the status.
    virtual void OnSendRequestError(const Library::AsyncTaskStatus& status) = 0;

private:
    // A request cancelled by anyone but the task was dropped by its gate: it ends like a refused one, later, on
    // the engine thread, where the gate is not busy dropping requests and a completion may send anew.
    void RequestStateChanged(Library::CHttpRequestPtr request, Library::CHttpRequest::EHttpRequestState state)
    {
        if (state != Library::CHttpRequest::Cancelled || this->IsCancelled() || m_pInFlight.lock() != request)
            return;
        m_pInFlight.reset();
        Root::CSingleton<Library::CDispatcher>::ref().RunAsync(Library::CDispatchedHandler::Create(
            "OnlineRequestDropped",
            [weakTask = this->weak_from_this(), status = COnlineService::NotSentStatus()]
            {
                const auto task = weakTask.lock();
                if (task && !task->IsCancelled())
                    task->OnSendRequestError(status);
            }));
    }

    COnlineService* const m_pGate;
    Library::HttpRequestHandle m_nRequestHandle = COnlineService::RefusedRequest;
    Library::CHttpRequestPtr m_pRequest;
    std::weak_ptr<Library::CHttpRequest> m_pInFlight;
};
}  // namespace Online
