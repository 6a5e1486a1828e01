#pragma once

#include <string>
#include <string_view>

namespace PalInternal
{
// An HTTP token (RFC 9110): what a method or a header name must be.
bool IsHttpToken(std::string_view text);
// A header value that cannot end the header line early: no CR, LF or NUL.
bool IsHeaderValue(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// ASCII letters made small, other bytes kept.
std::string LowerCase(std::string_view text);
// A Host field that names the loopback interface: "127.0.0.1", "localhost" or "[::1]", any letter case, with or
// without a port.
bool IsLoopbackHost(std::string_view host);
// Whether curl can take the text as a URL.
bool ParsesAsUrl(const std::string& url);
}  // namespace PalInternal
