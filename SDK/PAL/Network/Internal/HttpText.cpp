/*
 * Stateless checks and comparisons for the text of HTTP messages and URLs. All but the URL check,
 * which asks curl's parser, work on the bytes alone and look nothing up, so a host name counts as
 * loopback by its spelling and not by what it resolves to.
 */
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
    // The length is given because a view made from the bare literal would end before its NUL.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // With both ends given, texts of different lengths compare unequal instead of being read past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string LowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsLoopbackHost(std::string_view host)
{
    if (host.empty())
        return false;
    // In "[::1]:8080" the last colon (5) follows the bracket (4) and starts a port; in "[::1]" it
    // (2) belongs to the address.
    const size_t colon = host.rfind(':');
    // A colon after the closing bracket of an address, or in a name without brackets, starts the port.
    const bool bPort = colon != std::string_view::npos && (host.front() != '[' || host.rfind(']') < colon);
    if (bPort)
    {
        const std::string_view port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos)
            return false;
        host = host.substr(0, colon);
    }
    return host == "127.0.0.1" || EqualsIgnoringCase(host, "localhost") || host == "[::1]";
}

bool ParsesAsUrl(const std::string& url)
{
    CURLU* parsed = curl_url();
    const bool bParsed = parsed && curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
    // Cleanup accepts the null handle that curl_url gives when out of memory.
    curl_url_cleanup(parsed);
    return bParsed;
}
}  // namespace PalInternal
