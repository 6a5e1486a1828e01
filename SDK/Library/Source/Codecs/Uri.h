#pragma once

#include "Root/Source/String/CString.h"

namespace Library::Uri
{
// Percent-encodes text for a URL query value, byte by byte: ASCII letters, digits and "-._~" (the unreserved
// set of RFC 3986) stay, every other byte becomes "%" and two upper-case hexadecimal digits.
//
//   Library::Uri::EncodeURIComponent("caf\xC3\xA9 au lait");  // "caf%C3%A9%20au%20lait"
Root::CString EncodeURIComponent(const Root::CString& text);
}  // namespace Library::Uri
