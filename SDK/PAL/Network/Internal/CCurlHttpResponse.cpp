#include "PAL/Network/Internal/CCurlHttpResponse.h"

#include "PAL/Network/Internal/HttpText.h"

namespace PalInternal
{
CCurlHttpResponse::CCurlHttpResponse(int32_t code, Headers headers, std::vector<unsigned char> body)
    : m_headers(std::move(headers)), m_body(std::move(body)), m_code(code)
{
}

std::shared_ptr<CCurlHttpResponse> CCurlHttpResponse::Failure(std::string message, bool bTimedOut)
{
    std::shared_ptr<CCurlHttpResponse> response(new CCurlHttpResponse);
    response->m_errorMessage = std::move(message);
    response->m_code = bTimedOut ? kTimedOutCode : 0;
    return response;
}

std::string CCurlHttpResponse::Field(const Headers& headers, const std::string& name)
{
    std::string value;
    bool bFound = false;
    for (const auto& [fieldName, fieldValue] : headers)
    {
        if (!EqualsIgnoringCase(fieldName, name))
            continue;
        value += bFound ? ", " + fieldValue : fieldValue;
        bFound = true;
    }
    return value;
}
}  // namespace PalInternal
