#pragma once

#include <curl/curl.h>

#include <optional>
#include <string>

namespace PalInternal
{
// A URL as curl reads it, and its parts.
class CCurlUrl
{
public:
    // flags: curl's for reading the URL (CURLU_NON_SUPPORT_SCHEME for a scheme curl takes for a proxy only).
    explicit CCurlUrl(const std::string& url, unsigned flags = 0);
    ~CCurlUrl();
    CCurlUrl(const CCurlUrl&) = delete;
    CCurlUrl& operator=(const CCurlUrl&) = delete;

    bool IsRead() const { return m_bRead; }
    // None where the URL has no such part (or was not read); flags: curl's (CURLU_DEFAULT_PORT...).
    std::optional<std::string> Part(CURLUPart part, unsigned flags = 0) const;

private:
    CURLU* m_pUrl = nullptr;
    bool m_bRead = false;
};
}  // namespace PalInternal
