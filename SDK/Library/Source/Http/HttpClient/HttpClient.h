#pragma once

// The queue through which a component sends its HTTP requests: numbered, waiting in order (high priority
// first), exactly one in flight, the next sent once the current one has finished or been cancelled.
// Components that talk to a server derive from it. Used on the engine thread: completions of its requests
// arrive there.
//
//   class COnlineThing : public Library::CHttpClient { ... };
//   HttpRequestHandle id = thing.AddRequest(url, [](Library::IHttpResponsePtr response) { ... }, Normal);
//   thing.CancelRequest(id);
//   Library::CFuture<TAsyncResponse> reply = thing.AsyncRequest(url, nullptr);

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace Library
{
// The number of a request within one client, from 1 up; 0 means none.
using HttpRequestHandle = int32_t;

class CHttpClient : public sigslot::has_slots<>
{
public:
    enum ERequestPriority : int32_t
    {
        Normal = 0,
        High = 1,  // to the front of the waiting list; any other value counts as Normal
    };

    enum EClientState : int32_t
    {
        Busy = 0,    // a request was handed to the request layer and has not finished
        Idle = 1,    // nothing of this client is being sent
        Paused = 2,  // only from GetState: idle with sending switched off
    };

    // The value of an AsyncRequest future.
    struct TAsyncResponse
    {
        ELowHttpResponseStatus status = eLowHttpStatusUnknown;
        int httpCode = 0;            // 0 without a platform response
        std::vector<uint8_t> data;  // the body when status is 1, whatever the code; empty otherwise
    };

    CHttpClient() = default;
    CHttpClient(const CHttpClient&) = delete;
    CHttpClient& operator=(const CHttpClient&) = delete;
    // Cancels every request.
    ~CHttpClient() override;

    // A GET request for url.
    virtual HttpRequestHandle AddRequest(const Root::CString& url,
                                         const std::function<void(IHttpResponsePtr)>& completion,
                                         ERequestPriority priority);
    // Numbers and queues the request; it may be on its way before the number is returned.
    virtual HttpRequestHandle AddRequest(CHttpRequestPtr request, ERequestPriority priority);
    virtual void CancelRequest(HttpRequestHandle id);
    virtual void CancelAllRequests();
    // A request's whole exchange takes at most this long unless the client is told otherwise: the platform only
    // notices a transfer that stops, so an answer that trickles in would otherwise never end.
    static constexpr int kDefaultTotalTimeoutMs = 120000;

    // In milliseconds, for the requests sent from now on: the platform's time-out of a stalled transfer (0 or less
    // for the platform's own) and the limit of the whole exchange (0 or less for kDefaultTotalTimeoutMs).
    virtual void SetTimeout(int connectionTimeout, int totalTimeout);
    // The time-out of a stalled transfer as set (0 or less: the platform's own).
    int ConnectionTimeout() const { return m_nConnectionTimeout; }
    // Called just before a request is sent: the place to add values that must be fresh.
    virtual void WillProcessRequest(CHttpRequestPtr request);

    EClientState GetState() const;
    // Switching it on sends the next waiting request at once; switched off, the request in flight goes on.
    void EnableProcessing(bool enable);

    // A GET through this client whose future holds the outcome; request, when not null, receives the request so
    // that the caller can cancel it. A cancelled request's future fails with "broken_promise" once the request
    // is released.
    CFuture<TAsyncResponse> AsyncRequest(const Root::CString& url, CHttpRequestPtr* request);

    // Busy when a request is sent, Idle when one ends.
    sigslot::signal<EClientState> m_stateChanged;

private:
    void ProcessWaitingRequest();
    void RequestStateChanged(CHttpRequestPtr request, CHttpRequest::EHttpRequestState state);
    void ChangeState(EClientState state);

    EClientState m_eState = Idle;
    HttpRequestHandle m_nNextId = 1;
    bool m_bProcessing = true;
    int m_nConnectionTimeout = 0;
    int m_nTotalTimeout = 0;
    std::unordered_map<HttpRequestHandle, CHttpRequestPtr> m_requests;
    std::list<HttpRequestHandle> m_waiting;
    HttpRequestHandle m_nCurrentId = 0;
};
}  // namespace Library
