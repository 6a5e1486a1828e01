#include "Library/Source/Http/HttpRequest/UrlOrigin.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace Library
{
namespace
{
struct TScheme
{
    std::string_view m_name;
    uint16_t m_nDefaultPort;
};
constexpr TScheme kSchemes[] = {{"http", 80}, {"https", 443}};

std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// A registered name as RFC 3986 allows it: unreserved characters, percent escapes and sub-delimiters.
bool IsNameCharacter(unsigned char c)
{
    return std::isalnum(c) || std::string_view("-._~%!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
}

// "[...]" holding hexadecimal digits, colons and dots (an IPv6 address, possibly ending in an IPv4 one).
bool IsIpLiteral(std::string_view host)
{
    return host.size() > 2 && host.front() == '[' && host.back() == ']' &&
           std::all_of(host.begin() + 1, host.end() - 1,
                       [](unsigned char c) { return std::isxdigit(c) || c == ':' || c == '.'; });
}

bool IsHost(std::string_view host)
{
    return IsIpLiteral(host) ||
           (!host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) { return IsNameCharacter(c); }));
}

// Up to five decimal digits up to 65535; empty text keeps the default.
bool ReadPort(std::string_view text, uint16_t& port)
{
    if (text.empty())
        return true;
    if (text.size() > 5 || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    const unsigned long value = std::stoul(std::string(text));
    if (value == 0 || value > 65535)
        return false;
    port = static_cast<uint16_t>(value);
    return true;
}
}  // namespace

bool UrlOrigin::HasUserInformation(const Root::CString& url)
{
    const std::string_view text(url.GetBuffer(), url.GetBufferSize());
    const size_t schemeEnd = text.find("://");
    const size_t authorityStart = schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3;
    return text.substr(authorityStart, text.find_first_of("/?#", authorityStart) - authorityStart).find('@') !=
           std::string_view::npos;
}

bool UrlOrigin::IsLoopback() const
{
    return m_strHost == "127.0.0.1" || m_strHost == "localhost" || m_strHost == "[::1]";
}

std::optional<UrlOrigin> UrlOrigin::Parse(const Root::CString& url)
{
    const std::string_view text(url.GetBuffer(), url.GetBufferSize());
    const size_t schemeEnd = text.find("://");
    if (schemeEnd == std::string_view::npos)
        return std::nullopt;
    const std::string scheme = Lower(text.substr(0, schemeEnd));
    const auto known = std::find_if(std::begin(kSchemes), std::end(kSchemes),
                                    [&scheme](const TScheme& entry) { return entry.m_name == scheme; });
    if (known == std::end(kSchemes))
        return std::nullopt;

    const size_t authorityStart = schemeEnd + 3;
    std::string_view authority =
        text.substr(authorityStart, text.find_first_of("/?#", authorityStart) - authorityStart);
    // Readers disagree on a backslash: some end the authority there, others take it as part of the user.
    if (authority.find('\\') != std::string_view::npos)
        return std::nullopt;
    // User information is no part of where the URL leads.
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);
    // The port follows the last colon after an IP literal's closing bracket, if any.
    const size_t literalEnd = authority.rfind(']');
    const size_t colon = authority.find(':', literalEnd == std::string_view::npos ? 0 : literalEnd);
    const std::string_view host = authority.substr(0, colon);

    UrlOrigin origin{Root::CString(scheme), Root::CString(Lower(host)), known->m_nDefaultPort};
    if (!IsHost(host) || (colon != std::string_view::npos && !ReadPort(authority.substr(colon + 1), origin.m_nPort)))
        return std::nullopt;
    return origin;
}
}  // namespace Library
