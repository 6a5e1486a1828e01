#pragma once

#include <cstddef>
#include <string_view>

// The strict check that every JSON text passes before a tree is built from it. One pass over the bytes, no
// allocation beyond one byte per open bracket, no recursion.
namespace Root::Json
{
// Containers nest at most this deep.
constexpr size_t kMaxNesting = 1000;
// May lead the text; RFC 8259 lets a parser ignore it.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// True when the bytes are exactly one JSON text of RFC 8259: white space is only space, tab, line feed and
// carriage return; numbers have no leading zeros and digits after a point or exponent; strings hold no raw
// control characters, only the standard escapes, \u escapes whose surrogates pair up, and well-formed UTF-8.
// A UTF-8 byte order mark may lead the text (RFC 8259 lets a parser ignore it). A NUL byte is never JSON.
bool IsStrictJson(std::string_view text);
}  // namespace Root::Json
