#include "PAL/Network/Internal/CCurlHttpRequest.h"

#include "PAL/Network/Internal/CCurlHttpResponse.h"
#include "PAL/Network/Internal/HttpText.h"

#include <cstdio>

namespace PalInternal
{
CCurlHttpRequest::CCurlHttpRequest(const std::string& url, const std::string& method)
{
    if (ParsesAsUrl(url))
        m_settings.m_url = url;
    else
        std::fprintf(stderr, "HttpBase - Incorrectly escaped url, unable to create NSURL\n");
    m_settings.m_method = method;
}

void CCurlHttpRequest::SetHeader(const std::string& name, const std::string& value)
{
    if (!IsHttpToken(name) || !IsHeaderValue(value))
        return;
    auto& headers = m_settings.m_headers;
    for (auto& header : headers)
    {
        if (EqualsIgnoringCase(header.first, name))
        {
            header.second = value;
            return;
        }
    }
    headers.emplace_back(name, value);
}

void CCurlHttpRequest::SetTimeout(int32_t milliseconds)
{
    if (milliseconds > 0)
        m_settings.m_timeoutMs = milliseconds;
}

void CCurlHttpRequest::Deliver(const CLowHttp::HttpCompletion& completion, std::shared_ptr<CCurlHttpResponse> response,
                               ELowHttpResponseStatus status) const
{
    switch (CancelState())
    {
    case eCancelled:
        return;
    case eCancelledByTimeout:
        completion(CCurlHttpResponse::Failure("cancelled", /*bTimedOut=*/false), eLowHttpStatusTimeout);
        return;
    case eActive:
        completion(std::move(response), status);
        return;
    }
}
}  // namespace PalInternal
