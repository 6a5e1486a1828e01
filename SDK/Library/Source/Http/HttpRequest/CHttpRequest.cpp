#include "Library/Source/Http/HttpRequest/CHttpRequest.h"

#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Http/HttpRequest/CHttpResponse.h"
#include "Library/Source/Http/HttpRequest/Internal/MultipartBody.h"
#include "PAL/Network/CLowNet.h"
#include "PAL/System/ClockWait.h"
#include "Root/Source/Base/CSingleton.h"

#include <utility>

namespace Library
{
namespace
{
const Root::CString kContentTypeHeader = "Content-Type";

CDispatcher& Dispatcher()
{
    return Root::CSingleton<CDispatcher>::ref();
}

CTimer& Timer()
{
    return Root::CSingleton<CTimer>::ref();
}
}  // namespace

CHttpRequest::CHttpRequest(const Root::CString& url, EHttpRequestMethod method, Completion completion)
    : m_strUrl(url), m_eMethod(method), m_completion(std::move(completion)), m_headers{{"X-Client-Version", "18.6.0"}}
{
}

CHttpRequestPtr CHttpRequest::Create(const Root::CString& url, EHttpRequestMethod method, Completion completion)
{
    return std::make_shared<CHttpRequest>(url, method, std::move(completion));
}

Root::CString CHttpRequest::MethodToString(EHttpRequestMethod method)
{
    switch (method)
    {
    case GET:
        return "GET";
    case POST:
        return "POST";
    case PUT:
        return "PUT";
    case HEAD:
        return "HEAD";
    }
    return {};
}

void CHttpRequest::SetHttpContent(const CHttpContent& content, CHttpContentType::EHttpContentType type)
{
    m_content = content;
    m_eContentType = type;
    m_headers[kContentTypeHeader] = CHttpContentType::ContentTypeToString(type);
}

std::vector<uint8_t> CHttpRequest::Body() const
{
    const auto contentType = m_headers.find(kContentTypeHeader);
    const bool bMultipart =
        contentType != m_headers.end() &&
        contentType->second == CHttpContentType::ContentTypeToString(CHttpContentType::MultipartFormData);
    return bMultipart ? Internal::BuildMultipartBody(m_contentDisposition, m_content.Content()) : m_content.Content();
}

std::shared_ptr<CLowHttpRequest> CHttpRequest::PlatformRequest()
{
    std::lock_guard lock(m_platformMutex);
    return m_platformRequest;
}

void CHttpRequest::SendRequest(CHttpRequestPtr request, bool dispatch, int connectionTimeout, int totalTimeout)
{
    if (!request)
        return;
    const uint64_t cancellationsAtSend = request->m_nCancellations.load();
    if (CLowNet::NetIsConnected() == CLowNet::eNotConnected)
    {
        FinishRequest(std::move(request), nullptr, eLowHttpStatusOffline, dispatch, cancellationsAtSend);
        return;
    }
    auto platformRequest =
        CLowHttp::HttpRequestCreate(request->m_strUrl.GetBuffer(), MethodToString(request->m_eMethod).GetBuffer());
    {
        std::lock_guard lock(request->m_platformMutex);
        request->m_platformRequest = platformRequest;
    }
    request->m_stateChanged.emit(request, Sent);

    CLowHttp::HttpRequestSetContent(platformRequest, request->Body());
    for (const auto& [name, value] : request->m_headers)
        CLowHttp::HttpRequestSetHeaderVariable(platformRequest, name.GetBuffer(), value.GetBuffer());
    CLowHttp::HttpRequestSetMaxResponseSize(platformRequest, request->m_nMaxResponseSize);
    if (connectionTimeout > 0)
        CLowHttp::HttpRequestSetTimeout(platformRequest, connectionTimeout);
    // Until its answer is queued, for the idle barrier: a drive on the virtual clock waits for the network.
    auto away = std::make_shared<PAL::CWorkAway>();
    request->SetTotalTimeout(totalTimeout, away);
    CLowHttp::HttpRequestSend(platformRequest,
                              [request, dispatch, cancellationsAtSend, away](std::shared_ptr<CLowHttpResponse> response,
                                                                             ELowHttpResponseStatus status)
                              {
                                  request->CancelTotalTimeout();
                                  FinishRequest(request, std::move(response), status, dispatch, cancellationsAtSend);
                                  away->End();
                              });
}

void CHttpRequest::FinishRequest(CHttpRequestPtr request, std::shared_ptr<CLowHttpResponse> response,
                                 ELowHttpResponseStatus status, bool dispatch, uint64_t cancellationsAtSend)
{
    // A cancelled request keeps its platform request until it is sent again.
    if (request->m_nCancellations.load() == cancellationsAtSend)
    {
        std::lock_guard lock(request->m_platformMutex);
        request->m_platformRequest.reset();
    }
    IHttpResponsePtr answer = std::make_shared<CHttpResponse>(std::move(response), status);
    if (!dispatch)
    {
        SendCompletion(std::move(request), std::move(answer), cancellationsAtSend);
        return;
    }
    Dispatcher().RunAsync(CDispatchedHandler::Create(
        nullptr, [request = std::move(request), answer = std::move(answer), cancellationsAtSend]() mutable
        { SendCompletion(std::move(request), std::move(answer), cancellationsAtSend); }));
}

void CHttpRequest::SendCompletion(CHttpRequestPtr request, IHttpResponsePtr response, uint64_t cancellationsAtSend)
{
    if (request->m_nCancellations.load() != cancellationsAtSend)
        return;
    if (request->m_completion)
        request->m_completion(response);
    request->m_stateChanged.emit(request, response->IsSuccess() ? Succeeded : Failed);
}

void CHttpRequest::Cancel(CHttpRequestPtr request)
{
    if (!request)
        return;
    request->CancelTotalTimeout();
    ++request->m_nCancellations;
    CLowHttp::HttpRequestCancel(request->PlatformRequest());
    request->m_stateChanged.emit(request, Cancelled);
}

void CHttpRequest::SetTotalTimeout(int milliseconds, const std::shared_ptr<PAL::CWorkAway>& away)
{
    CancelTotalTimeout();
    if (milliseconds <= 0)
        return;
    {
        std::lock_guard lock(m_platformMutex);
        m_limitedWork = away;
    }
    // Weak: the owner may let the request go before this runs, and the answer may end the work first.
    Dispatcher().RunAsync(CDispatchedHandler::Create(
        "SetTotalTimeout",
        [weakRequest = weak_from_this(), weakAway = std::weak_ptr<PAL::CWorkAway>(away), milliseconds]
        {
            const CHttpRequestPtr request = weakRequest.lock();
            std::shared_ptr<CLowHttpRequest> platformRequest = request ? request->PlatformRequest() : nullptr;
            const std::shared_ptr<PAL::CWorkAway> pendingAway = weakAway.lock();
            if (!platformRequest || !pendingAway)
                return;
            // Set before the timer can fire, which takes it back before it cancels: from there the request is busy
            // again until its time-out is queued.
            pendingAway->SetLimitPending(true);
            request->m_nTotalTimeoutTimer = Timer().Schedule(
                "request timeout", milliseconds,
                [platformRequest, weakAway]
                {
                    if (const std::shared_ptr<PAL::CWorkAway> firing = weakAway.lock())
                        firing->SetLimitPending(false);
                    CLowHttp::HttpRequestCancelWithTimeout(platformRequest);
                },
                /*repeat=*/false);
        }));
}

void CHttpRequest::CancelTotalTimeout()
{
    std::shared_ptr<PAL::CWorkAway> limited;
    {
        std::lock_guard lock(m_platformMutex);
        limited = std::exchange(m_limitedWork, {}).lock();
    }
    if (limited)
        limited->SetLimitPending(false);
    const uint32_t timer = m_nTotalTimeoutTimer.exchange(0);
    if (timer != 0)
        Dispatcher().RunAsync(CDispatchedHandler::Create("CancelTotalTimeout", [timer] { Timer().Cancel(timer); }));
}
}  // namespace Library
