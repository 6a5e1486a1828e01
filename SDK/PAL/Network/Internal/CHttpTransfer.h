#pragma once

#include "PAL/Network/CLowHttp.h"
#include "PAL/Network/Internal/CCurlHttpRequest.h"
#include "PAL/Network/Internal/CCurlHttpResponse.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include <curl/curl.h>

namespace PalInternal
{
// One send of a request: a curl easy handle set up from the request's settings, collecting the answer.
// Lives on the session's transfer thread from the send to the end.
class CHttpTransfer
{
public:
    using Clock = std::chrono::steady_clock;

    CHttpTransfer(std::shared_ptr<CCurlHttpRequest> request, CLowHttp::HttpCompletion&& completion);
    ~CHttpTransfer();
    CHttpTransfer(const CHttpTransfer&) = delete;
    CHttpTransfer& operator=(const CHttpTransfer&) = delete;

    // Null when the request could not be set up: Finish it at once with SetupResult().
    CURL* Handle() const { return m_pEasy; }
    CURLcode SetupResult() const { return m_setupResult; }

    bool IsCancelled() const { return m_request->CancelState() != CCurlHttpRequest::eActive; }
    // Whether it made no progress for longer than its time-out.
    bool IsStalled(Clock::time_point now) const { return now - m_lastActivity > m_timeout; }
    Clock::time_point StallDeadline() const { return m_lastActivity + m_timeout; }

    // Turns the result into the call of the completion, to be run on the callback thread.
    std::function<void()> Finish(CURLcode result);
    // As Finish, for a transfer stopped because it stalled.
    std::function<void()> FinishStalled();

private:
    CURLcode Setup();
    std::shared_ptr<CCurlHttpResponse> Answer();
    ELowHttpResponseStatus FailureStatus(CURLcode result) const;
    std::function<void()> Deliver(std::shared_ptr<CCurlHttpResponse> response, ELowHttpResponseStatus status);

    static size_t OnBody(char* data, size_t size, size_t count, void* transfer);
    static size_t OnHeader(char* data, size_t size, size_t count, void* transfer);
    static int OnProgress(void* transfer, curl_off_t downloaded, curl_off_t, curl_off_t, curl_off_t uploaded);

    std::shared_ptr<CCurlHttpRequest> m_request;
    CLowHttp::HttpCompletion m_completion;
    CHttpRequestSettings m_settings;
    CURL* m_pEasy = nullptr;
    curl_slist* m_pHeaderList = nullptr;
    CURLcode m_setupResult = CURLE_OK;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};

    CCurlHttpResponse::Headers m_responseHeaders;
    std::vector<unsigned char> m_responseBody;

    std::chrono::milliseconds m_timeout;
    Clock::time_point m_lastActivity;
    curl_off_t m_progress = 0;
};
}  // namespace PalInternal
