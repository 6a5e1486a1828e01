/*
 * Carries the request and response calls over to the curl-backed objects behind the handles. The
 * setters change the request object directly. Sending wraps the request and its completion in a
 * transfer that the shared session takes over, and cancelling marks the request first and then
 * wakes that same session. The response calls read from the object that the completion was given.
 */
#include "PAL/Network/CLowHttp.h"

#include "PAL/Network/Internal/CCurlHttpRequest.h"
#include "PAL/Network/Internal/CCurlHttpResponse.h"
#include "PAL/Network/Internal/CHttpSession.h"
#include "PAL/Network/Internal/CHttpTransfer.h"

using PalInternal::CCurlHttpRequest;
using PalInternal::CCurlHttpResponse;
using PalInternal::CHttpSession;

namespace
{
// Handles of other kinds are treated as empty ones.
CCurlHttpRequest* RequestOf(const std::shared_ptr<CLowHttpRequest>& request)
{
    // The cast gives null both for an empty handle and for one of another class, so callers need a
    // single test. The pointer does not own the request and is good only while the caller's handle
    // lives.
    return dynamic_cast<CCurlHttpRequest*>(request.get());
}

const CCurlHttpResponse* ResponseOf(const std::shared_ptr<CLowHttpResponse>& response)
{
    return dynamic_cast<const CCurlHttpResponse*>(response.get());
}

// Both ways of cancelling come through here and differ only in the state they leave on the
// request.
void Cancel(const std::shared_ptr<CLowHttpRequest>& request, CCurlHttpRequest::ECancelState state)
{
    if (CCurlHttpRequest* curlRequest = RequestOf(request))
    {
        // Marked before the wake-up: a session woken first could look at the request while it
        // still counts as active.
        curlRequest->Cancel(state);
        CHttpSession::Shared().Wakeup();
    }
}
}  // namespace

std::shared_ptr<CLowHttpRequest> CLowHttp::HttpRequestCreate(const std::string& url, const std::string& method)
{
    return std::make_shared<CCurlHttpRequest>(url, method);
}

void CLowHttp::HttpRequestSetHeaderVariable(const std::shared_ptr<CLowHttpRequest>& request, const std::string& name,
                                            const std::string& value)
{
    if (CCurlHttpRequest* curlRequest = RequestOf(request))
        curlRequest->SetHeader(name, value);
}

void CLowHttp::HttpRequestSetContent(const std::shared_ptr<CLowHttpRequest>& request,
                                     const std::vector<unsigned char>& content)
{
    if (CCurlHttpRequest* curlRequest = RequestOf(request))
        curlRequest->SetContent(content);
}

void CLowHttp::HttpRequestSetTimeout(const std::shared_ptr<CLowHttpRequest>& request, int32_t milliseconds)
{
    if (CCurlHttpRequest* curlRequest = RequestOf(request))
        curlRequest->SetTimeout(milliseconds);
}

void CLowHttp::HttpRequestSetMaxResponseSize(const std::shared_ptr<CLowHttpRequest>& request, uint64_t bytes)
{
    if (CCurlHttpRequest* curlRequest = RequestOf(request))
        curlRequest->SetMaxResponseSize(bytes);
}

void CLowHttp::HttpRequestSend(const std::shared_ptr<CLowHttpRequest>& request, HttpCompletion&& completion)
{
    // An owning cast, unlike RequestOf: the transfer or the posted callback must keep the request
    // alive after the caller drops its handle. With an empty handle the completion is discarded
    // without a call.
    auto curlRequest = std::dynamic_pointer_cast<CCurlHttpRequest>(request);
    if (!curlRequest)
        return;
    CHttpSession& session = CHttpSession::Shared();
    // A cancel before the send wins: nothing goes out, and the completion is dropped or told of the time-out.
    if (curlRequest->CancelState() != CCurlHttpRequest::eActive)
    {
        // Posted to the session instead of called here, so the completion does not run inside the
        // caller's send. The null response and the error status are only what Deliver starts from.
        session.PostCallback([curlRequest, completion = std::move(completion)]
                             { curlRequest->Deliver(completion, nullptr, eLowHttpStatusError); });
        return;
    }
    // Both arguments are moved away, so neither may be used after this statement.
    session.Start(std::make_unique<PalInternal::CHttpTransfer>(std::move(curlRequest), std::move(completion)));
}

void CLowHttp::HttpRequestCancel(const std::shared_ptr<CLowHttpRequest>& request)
{
    Cancel(request, CCurlHttpRequest::eCancelled);
}

void CLowHttp::HttpRequestCancelWithTimeout(const std::shared_ptr<CLowHttpRequest>& request)
{
    Cancel(request, CCurlHttpRequest::eCancelledByTimeout);
}

int32_t CLowHttp::HttpReponseCode(const std::shared_ptr<CLowHttpResponse>& response)
{
    const CCurlHttpResponse* curlResponse = ResponseOf(response);
    return curlResponse ? curlResponse->Code() : 0;
}

void CLowHttp::HttpResponseReadData(const std::shared_ptr<CLowHttpResponse>& response, std::vector<unsigned char>& data)
{
    // The body replaces what the vector held. With an empty handle the vector keeps its old bytes,
    // so a caller that reuses one should clear it first.
    if (const CCurlHttpResponse* curlResponse = ResponseOf(response))
        data = curlResponse->Body();
}

std::string CLowHttp::HttpResponseReadHeaderVariable(const std::shared_ptr<CLowHttpResponse>& response,
                                                     const std::string& name)
{
    const CCurlHttpResponse* curlResponse = ResponseOf(response);
    return curlResponse ? curlResponse->Header(name) : std::string();
}

std::string CLowHttp::HttpResponseErrorMessage(const std::shared_ptr<CLowHttpResponse>& response)
{
    const CCurlHttpResponse* curlResponse = ResponseOf(response);
    return curlResponse ? curlResponse->ErrorMessage() : std::string();
}
