#pragma once

#include "PAL/Network/CLowHttp.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PalInternal
{
class CCurlHttpResponse;

// What a send takes along: later changes of the request do not reach a transfer in flight.
struct CHttpRequestSettings
{
    std::string m_url;  // empty when the given URL did not parse
    std::string m_method;
    std::vector<std::pair<std::string, std::string>> m_headers;
    std::vector<unsigned char> m_body;
    int32_t m_timeoutMs = 60000;
    uint64_t m_maxResponseBytes = CLowHttp::DefaultMaxResponseBytes;
};

class CCurlHttpRequest : public CLowHttpRequest
{
public:
    enum ECancelState : int32_t
    {
        eActive = 0,
        eCancelled = 1,
        eCancelledByTimeout = 2,
    };

    CCurlHttpRequest(const std::string& url, const std::string& method);

    void SetHeader(const std::string& name, const std::string& value);
    void SetContent(const std::vector<unsigned char>& content) { m_settings.m_body = content; }
    void SetTimeout(int32_t milliseconds);
    void SetMaxResponseSize(uint64_t bytes) { m_settings.m_maxResponseBytes = bytes; }
    const CHttpRequestSettings& Settings() const { return m_settings; }

    void Cancel(ECancelState state) { m_cancelState.exchange(state); }
    ECancelState CancelState() const { return static_cast<ECancelState>(m_cancelState.load()); }

    // Hands the outcome to the completion unless the request was cancelled first; a cancel because of the
    // caller's time-out turns any outcome into eLowHttpStatusTimeout.
    void Deliver(const CLowHttp::HttpCompletion& completion, std::shared_ptr<CCurlHttpResponse> response,
                 ELowHttpResponseStatus status) const;

private:
    CHttpRequestSettings m_settings;
    std::atomic<int32_t> m_cancelState{eActive};
};
}  // namespace PalInternal
