#include "OnlineServices/OnlineFloatingCarData/Source/FloatingCarDataUploader/CFCDUploader.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Http/HttpRequest/CHttpContent.h"
#include "Library/Source/Http/HttpRequest/CHttpRequest.h"
#include "Root/Source/Log/Log.h"

#include <utility>

namespace Online
{
namespace
{
// Failures that sending again cannot mend.
bool IsPermanent(int code)
{
    return code == 0 || code == 306 || code == 501 || code == 505 || (code >= 400 && code <= 499);
}
}  // namespace

CFCDUploader::CFCDUploader(Library::CTimer& timer, Root::CString url, std::vector<uint8_t>&& body, Headers&& headers)
    : COnlineService(/*bNeedsSession=*/false), m_timer(timer), m_strUrl(std::move(url)), m_body(std::move(body)),
      m_headers(std::move(headers))
{
}

CFCDUploader::~CFCDUploader()
{
    if (m_nTimeoutTimer != 0)
        m_timer.Cancel(m_nTimeoutTimer);
    if (m_nRetryTimer != 0)
        m_timer.Cancel(m_nRetryTimer);
}

void CFCDUploader::Upload()
{
    // The client cancels its requests before the uploader goes, so the reply never meets a destroyed one.
    Library::CHttpRequestPtr request = Library::CHttpRequest::Create(
        m_strUrl, Library::CHttpRequest::POST, [this](Library::IHttpResponsePtr response) { OnReply(*response); });
    request->SetHttpContent(Library::CHttpContent(m_body), Library::CHttpContentType::OctetStream);
    for (const auto& [name, value] : m_headers)
        request->SetHttpRequestHeaderVariable(name, value);
    AddRequest(request, Normal);
    m_nTimeoutTimer = m_timer.Schedule(
        nullptr, kTimeoutMs, [this] { OnTimeout(); }, /*repeat=*/false);
}

void CFCDUploader::OnReply(const Library::IHttpResponse& response)
{
    m_timer.Cancel(m_nTimeoutTimer);
    m_nTimeoutTimer = 0;
    if (response.IsSuccess())
    {
        m_uploadFinished.emit(this, true);
        return;
    }
    MORVA_LOG(Error) << "FCD upload error: " << response.GetErrorMessage() << ", code: " << response.GetHttpCode();
    if (IsPermanent(response.GetHttpCode()))
        m_uploadFinished.emit(this, false);
    else
        Retry();
}

void CFCDUploader::OnTimeout()
{
    MORVA_LOG(Warn) << "FCD upload timeout";
    m_nTimeoutTimer = 0;
    Retry();
}

void CFCDUploader::Retry()
{
    CancelAllRequests();
    const int32_t retried = m_nRetryCount++;
    if (retried >= kRetries)
    {
        MORVA_LOG(Error) << "FCD upload failed after " << kRetries << " retries";
        m_uploadFinished.emit(this, false);
        return;
    }
    MORVA_LOG(Warn) << "Retrying FCD upload (retry " << m_nRetryCount << ") in " << kRetryDelayMs << "ms";
    m_nRetryTimer = m_timer.Schedule(
        nullptr, kRetryDelayMs, [this] { OnRetry(); }, /*repeat=*/false);
}

void CFCDUploader::OnRetry()
{
    m_nRetryTimer = 0;
    Upload();
}
}  // namespace Online
