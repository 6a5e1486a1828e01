#pragma once

// HTTP requests of the engine. A request is built (method, URL, headers, a body or a multipart form), sent
// once or again later, and answers its owner through its completion and then its state signal; it can be
// cancelled at any time and can be given a total time limit, which reads the engine's clock: on a virtual clock
// a request whose peer holds its answer back (PAL::CPeerHold) times out when the clock reaches the limit. Every
// request carries "X-Client-Version".
//
//   auto request = Library::CHttpRequest::Create(url, Library::CHttpRequest::POST,
//                                                [](Library::IHttpResponsePtr response) { ... });
//   request->SetHttpContent(Library::CHttpContent(Root::CString("{\"a\":1}")), Library::CHttpContentType::Json);
//   Library::CHttpRequest::SendRequest(request, /*dispatch=*/true, /*connectionTimeout=*/0, /*totalTimeout=*/10000);
//   ...
//   Library::CHttpRequest::Cancel(request);

#include "Library/Source/Http/HttpRequest/CHttpContent.h"
#include "Library/Source/Http/HttpRequest/CHttpContentDisposition.h"
#include "Library/Source/Http/HttpRequest/IHttpResponse.h"
#include "PAL/Network/CLowHttp.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace PAL
{
class CWorkAway;
}  // namespace PAL

namespace Library
{
class CHttpRequest;
using CHttpRequestPtr = std::shared_ptr<CHttpRequest>;

class CHttpRequest : public std::enable_shared_from_this<CHttpRequest>
{
public:
    enum EHttpRequestMethod : int32_t
    {
        GET = 0,
        POST = 1,
        PUT = 2,
        HEAD = 3,
    };

    enum EHttpRequestState : int32_t
    {
        Sent = 0,       // the platform request was made and is about to be filled and sent
        Succeeded = 1,  // the completion ran with a response whose IsSuccess is true
        Cancelled = 2,
        Failed = 3,  // the completion ran with a response whose IsSuccess is false
    };

    using Completion = std::function<void(IHttpResponsePtr)>;

    // Use Create: requests are always held by a CHttpRequestPtr.
    CHttpRequest(const Root::CString& url, EHttpRequestMethod method, Completion completion);
    CHttpRequest(const CHttpRequest&) = delete;
    CHttpRequest& operator=(const CHttpRequest&) = delete;

    static CHttpRequestPtr Create(const Root::CString& url, EHttpRequestMethod method, Completion completion);

    // The method's text; empty for a value outside the list.
    static Root::CString MethodToString(EHttpRequestMethod method);

    void SetUrl(const Root::CString& url) { m_strUrl = url; }
    const Root::CString& Url() const { return m_strUrl; }
    void SetMethod(EHttpRequestMethod method) { m_eMethod = method; }
    EHttpRequestMethod Method() const { return m_eMethod; }
    void SetCompletion(Completion&& completion) { m_completion = std::move(completion); }

    // Also sets the header "Content-Type" to the type's text.
    void SetHttpContent(const CHttpContent& content, CHttpContentType::EHttpContentType type);
    std::vector<uint8_t> Content() const { return m_content.Content(); }
    CHttpContentType::EHttpContentType ContentType() const { return m_eContentType; }
    void SetHttpContentDisposition(const CHttpContentDisposition& disposition) { m_contentDisposition = disposition; }
    const CHttpContentDisposition& ContentDisposition() const { return m_contentDisposition; }
    void SetHttpRequestHeaderVariable(const Root::CString& name, const Root::CString& value)
    {
        m_headers[name] = value;
    }
    // The longest answer body the caller expects; a longer one fails the request (CLowHttp's default unless set).
    void SetMaxResponseSize(uint64_t bytes) { m_nMaxResponseSize = bytes; }

    // Sends and returns at once; both times in milliseconds, 0 or less for none. The connection time-out ends
    // an exchange without progress as an error; the total one ends it with status 3 (time-out). With dispatch
    // the completion and the state that follows it run on the engine thread, else on the thread that
    // delivers the response (the caller's own when there is no network).
    static void SendRequest(CHttpRequestPtr request, bool dispatch, int connectionTimeout, int totalTimeout);
    // Announces Cancelled at once; the send in flight, or its response on the way, never reaches the
    // completion. A later send delivers as usual.
    static void Cancel(CHttpRequestPtr request);

    // Carries every state change; the HTTP client connects to it.
    sigslot::signal<CHttpRequestPtr, EHttpRequestState> m_stateChanged;

private:
    static void FinishRequest(CHttpRequestPtr request, std::shared_ptr<CLowHttpResponse> response,
                              ELowHttpResponseStatus status, bool dispatch, uint64_t cancellationsAtSend);
    static void SendCompletion(CHttpRequestPtr request, IHttpResponsePtr response, uint64_t cancellationsAtSend);
    std::vector<uint8_t> Body() const;
    void SetTotalTimeout(int milliseconds, const std::shared_ptr<PAL::CWorkAway>& away);
    void CancelTotalTimeout();
    std::shared_ptr<CLowHttpRequest> PlatformRequest();

    // The request while it is sent; guarded by m_platformMutex, since the response clears it on another thread.
    std::shared_ptr<CLowHttpRequest> m_platformRequest;
    std::mutex m_platformMutex;
    CHttpContent m_content;
    Root::CString m_strUrl;
    EHttpRequestMethod m_eMethod;
    Completion m_completion;
    CHttpContentDisposition m_contentDisposition;
    CHttpContentType::EHttpContentType m_eContentType = CHttpContentType::FormUrlEncoded;
    std::unordered_map<Root::CString, Root::CString> m_headers;
    uint64_t m_nMaxResponseSize = CLowHttp::DefaultMaxResponseBytes;
    // The send's work away while its total time-out is pending; guarded by m_platformMutex.
    std::weak_ptr<PAL::CWorkAway> m_limitedWork;
    // The pending total time-out's timer, 0 when none; stored on the engine thread, taken on others.
    std::atomic<uint32_t> m_nTotalTimeoutTimer{0};
    // Counts the cancellations: a response belongs to the send that saw the same count, and is dropped when
    // a cancel came in between.
    std::atomic<uint64_t> m_nCancellations{0};
};
}  // namespace Library
