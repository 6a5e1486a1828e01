#pragma once

#include "Root/Source/String/CString.h"

namespace Library
{
// MD5 (RFC 1321) as text.
//
//   Library::CMD5::ConvertToMd5("abc");  // "900150983cd24fb0d6963f7d28e17f72"
//   Library::CMD5::Encrypt4("abc");      // "CE14-73CF"
class CMD5
{
public:
    CMD5() = delete;

    // 32 lower-case hexadecimal digits; empty for a negative length.
    static Root::CString ConvertToMd5(const unsigned char* data, int length);
    static Root::CString ConvertToMd5(const Root::CString& text);

    // The first four digest bytes of the MD5 of the text's UTF-16LE form, upper case, as "XXXX-XXXX";
    // empty for an empty text. Invalid UTF-8 is taken with U+FFFD in place of each bad sequence.
    static Root::CString Encrypt4(const Root::CString& text);
};
}  // namespace Library
