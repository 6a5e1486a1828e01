#pragma once

#include "PAL/Network/CLowHttp.h"
#include "PAL/Network/Internal/CCurlHttpRequest.h"
#include "PAL/Network/Internal/CCurlHttpResponse.h"
#include "PAL/Network/Internal/CCurlTransfer.h"

#include <memory>
#include <string>
#include <vector>

namespace PalInternal
{
// One send of a request: a transfer set up from the request's settings, collecting the answer in memory.
class CHttpTransfer final : public CCurlTransfer
{
public:
    CHttpTransfer(std::shared_ptr<CCurlHttpRequest> request, CLowHttp::HttpCompletion&& completion);
    ~CHttpTransfer() override;

    bool IsCancelled() const override { return m_request->CancelState() != CCurlHttpRequest::eActive; }
    std::function<void()> Finish(CURLcode result) override;
    std::function<void()> FinishStalled() override;

private:
    void Setup();
    std::shared_ptr<CCurlHttpResponse> Answer();
    ELowHttpResponseStatus FailureStatus(CURLcode result) const;
    std::function<void()> Deliver(std::shared_ptr<CCurlHttpResponse> response, ELowHttpResponseStatus status);

    // The request's headers; the credentials (Authorization, Cookie) only for the first URL's origin, as curl sends
    // them.
    void SetHeaders(bool bCredentials);
    void OnRedirect(long status, bool bSameOrigin) override;
    size_t OnBody(const char* data, size_t size) override;
    void OnHeaderLine(const std::string& line) override;
    // Why the body is not taken in (a coding that was not offered, or too many bytes); empty when it is.
    std::string BodyRefusal(size_t size) const;

    std::shared_ptr<CCurlHttpRequest> m_request;
    CLowHttp::HttpCompletion m_completion;
    CHttpRequestSettings m_settings;
    curl_slist* m_pHeaderList = nullptr;

    CCurlHttpResponse::Headers m_responseHeaders;
    std::vector<unsigned char> m_responseBody;
    std::string m_bodyRefusal;
};
}  // namespace PalInternal
