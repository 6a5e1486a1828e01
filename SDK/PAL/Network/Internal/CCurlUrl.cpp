#include "PAL/Network/Internal/CCurlUrl.h"

namespace PalInternal
{
CCurlUrl::CCurlUrl(const std::string& url, unsigned flags) : m_pUrl(curl_url())
{
    m_bRead = m_pUrl && curl_url_set(m_pUrl, CURLUPART_URL, url.c_str(), flags) == CURLUE_OK;
}

CCurlUrl::~CCurlUrl()
{
    curl_url_cleanup(m_pUrl);
}

std::optional<std::string> CCurlUrl::Part(CURLUPart part, unsigned flags) const
{
    char* text = nullptr;
    if (!m_bRead || curl_url_get(m_pUrl, part, &text, flags) != CURLUE_OK)
        return std::nullopt;
    std::string value = text;
    curl_free(text);
    return value;
}
}  // namespace PalInternal
