#include "PAL/Network/Internal/HttpText.h"

#include <algorithm>
#include <cctype>

#include <curl/curl.h>

namespace PalInternal
{
bool IsHttpToken(std::string_view text)
{
    constexpr std::string_view kSymbols = "!#$%&'*+-.^_`|~";
    return !text.empty() &&
           std::all_of(text.begin(), text.end(),
                       [&](unsigned char c)
                       { return std::isalnum(c) || kSymbols.find(static_cast<char>(c)) != std::string_view::npos; });
}

bool IsHeaderValue(std::string_view text)
{
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool ParsesAsUrl(const std::string& url)
{
    CURLU* parsed = curl_url();
    const bool bParsed = parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    curl_url_cleanup(parsed);
    return bParsed;
}
}  // namespace PalInternal
