#pragma once

#include "Root/Source/String/CString.h"

#include <cstdint>
#include <optional>

namespace Library
{
// Where an absolute http or https URL leads: scheme and host in lower case and the port, the scheme's default when
// the URL names none. A request carries credentials only to the origin they belong to: compared this way,
// neither "https://api.example.org.evil.net" nor "https://api.example.org@evil.net" passes for
// "https://api.example.org", as it would by its text.
//
//   std::optional<Library::UrlOrigin> origin = Library::UrlOrigin::Parse("https://me@API.example.org/a?b");
//   // {"https", "api.example.org", 443}
struct UrlOrigin
{
    // Empty for a URL that is not "http://" or "https://" followed by a well-formed host and port, and for one
    // with a backslash before its path, which readers take apart differently.
    static std::optional<UrlOrigin> Parse(const Root::CString& url);

    // Whether "user@" or "user:password@" stands before the host, which the transfer layer would send as
    // credentials.
    static bool HasUserInformation(const Root::CString& url);

    bool operator==(const UrlOrigin& other) const = default;
    // 127.0.0.1, localhost or [::1]: a test server on this machine.
    bool IsLoopback() const;

    Root::CString m_strScheme;
    Root::CString m_strHost;
    uint16_t m_nPort = 0;
};
}  // namespace Library
