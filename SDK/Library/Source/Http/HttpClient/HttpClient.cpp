/*
 * Sends queued requests one after another. AddRequest files the request in m_requests and its
 * number in m_waiting, and ProcessWaitingRequest takes the front number once nothing is in flight.
 * The end of a request comes back through its m_stateChanged signal to RequestStateChanged, which
 * drops the entry and starts the next one. Signals and completions can call back into the client,
 * so the bookkeeping is updated before they are raised.
 */
#include "Library/Source/Http/HttpClient/HttpClient.h"

#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Http/HttpRequest/UrlForLog.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <memory>

namespace Library
{
namespace
{
Root::CString StatusText(ELowHttpResponseStatus status, int httpCode)
{
    switch (status)
    {
    // Success reads OK whatever httpCode holds; only an error shows the code.
    case eLowHttpStatusSuccess:
        return "OK";
    case eLowHttpStatusError:
    {
        Root::CString text;
        text.Format("ERROR(%d)", httpCode);
        return text;
    }
    case eLowHttpStatusTimeout:
        return "TIMEOUT";
    case eLowHttpStatusOffline:
        return "NOT AVAILABLE";
    default:
        return "UNDEFINED";
    }
}
}  // namespace

CHttpClient::~CHttpClient()
{
    // In a destructor the virtual call stays in this class; an override in a derived class does
    // not run.
    CancelAllRequests();
}

HttpRequestHandle CHttpClient::AddRequest(const Root::CString& url,
                                          const std::function<void(IHttpResponsePtr)>& completion,
                                          ERequestPriority priority)
{
    return AddRequest(CHttpRequest::Create(url, CHttpRequest::GET, completion), priority);
}

HttpRequestHandle CHttpClient::AddRequest(CHttpRequestPtr request, ERequestPriority priority)
{
    const HttpRequestHandle id = m_nNextId++;
    m_requests[id] = request;
    // A later High request overtakes an earlier one: adding 5 and then 6 sends 6 first.
    if (priority == High)
        m_waiting.push_front(id);
    else
        m_waiting.push_back(id);
    // Connected before the queue is processed, since the request may be sent, and even end, within
    // the next call.
    if (request)
        request->m_stateChanged.connect(this, &CHttpClient::RequestStateChanged);
    ProcessWaitingRequest();
    return id;
}

void CHttpClient::CancelRequest(HttpRequestHandle id)
{
    const auto found = m_requests.find(id);
    if (found == m_requests.end() || !found->second)
        return;
    // A copy: the cancellation erases the entry while the request announces it.
    const CHttpRequestPtr request = found->second;
    CHttpRequest::Cancel(request);
    // The cancellation may already have started the next request through RequestStateChanged, so
    // the current number is cleared only if it is still this one.
    if (m_nCurrentId == id)
        m_nCurrentId = 0;
    // RequestStateChanged leaves m_waiting alone, so a request that was never sent has its number
    // removed here.
    m_waiting.remove(id);
    ProcessWaitingRequest();
}

void CHttpClient::CancelAllRequests()
{
    // Nothing may wait by the time the first cancellation makes the client idle: the next waiting request
    // would be sent, only to be cancelled in its turn.
    m_waiting.clear();
    // Iterates over a copy because each cancellation can erase its entry from m_requests.
    const auto requests = m_requests;
    for (const auto& [id, request] : requests)
    {
        CHttpRequest::Cancel(request);
        if (request)
            request->m_stateChanged.disconnect(this);
    }
    m_nCurrentId = 0;
    m_requests.clear();
    ChangeState(Idle);
}

void CHttpClient::SetTimeout(int connectionTimeout, int totalTimeout)
{
    m_nConnectionTimeout = connectionTimeout;
    m_nTotalTimeout = totalTimeout;
}

void CHttpClient::WillProcessRequest(CHttpRequestPtr) {}

CHttpClient::EClientState CHttpClient::GetState() const
{
    // Paused is never stored or signalled; with sending switched off, a request in flight still
    // reports Busy.
    return m_eState == Idle && !m_bProcessing ? Paused : m_eState;
}

void CHttpClient::EnableProcessing(bool enable)
{
    m_bProcessing = enable;
    if (enable)
        ProcessWaitingRequest();
}

void CHttpClient::ProcessWaitingRequest()
{
    // The state alone is not enough: cancelling a request that still waits can set Idle while
    // another is in flight, and m_nCurrentId then holds the queue back.
    while (m_bProcessing && m_eState == Idle && m_nCurrentId == 0 && !m_waiting.empty())
    {
        // Set before the hook and the Busy signal below, so that a request added from either waits
        // instead of being sent as well.
        m_nCurrentId = m_waiting.front();
        m_waiting.pop_front();
        const auto found = m_requests.find(m_nCurrentId);
        if (found == m_requests.end() || !found->second)
        {
            m_nCurrentId = 0;
            continue;
        }
        // Own reference, as those calls may cancel the request and erase its entry.
        const CHttpRequestPtr request = found->second;
        WillProcessRequest(request);
        ChangeState(Busy);
        CHttpRequest::SendRequest(request, /*dispatch=*/true, m_nConnectionTimeout,
                                  m_nTotalTimeout > 0 ? m_nTotalTimeout : kDefaultTotalTimeoutMs);
        return;
    }
}

void CHttpClient::RequestStateChanged(CHttpRequestPtr request, CHttpRequest::EHttpRequestState state)
{
    // Sent means still under way; any other state is treated as the end.
    if (state == CHttpRequest::Sent)
        return;
    const auto found = std::find_if(m_requests.begin(), m_requests.end(),
                                    [&request](const auto& entry) { return entry.second == request; });
    if (found == m_requests.end())
        return;
    if (m_nCurrentId == found->first)
        m_nCurrentId = 0;
    m_requests.erase(found);
    // Let go of it here, where it is still held: its last owner may drop it on another thread.
    request->m_stateChanged.disconnect(this);
    // A listener may add a request here that is sent at once; the call below then finds the client
    // busy and does nothing.
    ChangeState(Idle);
    ProcessWaitingRequest();
}

void CHttpClient::ChangeState(EClientState state)
{
    m_eState = state;
    m_stateChanged.emit(state);
}

CFuture<CHttpClient::TAsyncResponse> CHttpClient::AsyncRequest(const Root::CString& url, CHttpRequestPtr* request)
{
    // Shared because std::function needs a copyable callable; the completion keeps the promise
    // alive after this method returns.
    auto promise = std::make_shared<CPromise<TAsyncResponse>>();
    CFuture<TAsyncResponse> future = promise->GetFuture();
    const uint32_t start = CLowTime::TimeGetTickApp();
    CHttpRequestPtr created = CHttpRequest::Create(
        url, CHttpRequest::GET,
        [start, url, promise](IHttpResponsePtr response)
        {
            TAsyncResponse result;
            result.httpCode = response->GetHttpCode();
            result.status = response->GetStatus();
            if (result.status == eLowHttpStatusSuccess)
                response->GetContent(result.data);
            // Stays right when the 32-bit tick wraps: from 4294967290 to 10 makes 16 ms.
            const auto elapsed = static_cast<int32_t>(CLowTime::TimeGetTickApp() - start);
            MORVA_LOG(Info) << "Download " << StatusText(result.status, result.httpCode) << " in " << elapsed
                            << " ms: " << UrlForLog(url);
            promise->SetValue(std::move(result));
        });
    AddRequest(created, Normal);
    if (request)
        *request = std::move(created);
    return future;
}
}  // namespace Library
