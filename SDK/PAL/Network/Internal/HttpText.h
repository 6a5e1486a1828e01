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
// Whether curl can take the text as a URL.
bool ParsesAsUrl(const std::string& url);
}  // namespace PalInternal
