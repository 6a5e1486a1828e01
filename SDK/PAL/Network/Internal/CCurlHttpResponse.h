#pragma once

#include "PAL/Network/CLowHttp.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PalInternal
{
// A finished request: the answer that came (status code, header fields, body), or the reason it failed.
// Built once on completion and never changed.
class CCurlHttpResponse : public CLowHttpResponse
{
public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // The status code of a request that timed out without an answer.
    static constexpr int32_t kTimedOutCode = 599;

    CCurlHttpResponse(int32_t code, Headers headers, std::vector<unsigned char> body);
    static std::shared_ptr<CCurlHttpResponse> Failure(std::string message, bool bTimedOut);

    int32_t Code() const { return m_code; }
    const std::vector<unsigned char>& Body() const { return m_body; }
    const std::string& ErrorMessage() const { return m_errorMessage; }
    // The field's value, repeated fields joined with ", "; empty when absent.
    std::string Header(const std::string& name) const { return Field(m_headers, name); }
    // As Header, in any list of fields.
    static std::string Field(const Headers& headers, const std::string& name);

private:
    CCurlHttpResponse() = default;

    Headers m_headers;
    std::vector<unsigned char> m_body;
    int32_t m_code = 0;
    std::string m_errorMessage;
};
}  // namespace PalInternal
