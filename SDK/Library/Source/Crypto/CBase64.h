#pragma once

#include "Root/Source/String/CString.h"

namespace Library
{
// Base64 of RFC 4648: the standard alphabet, "=" padding, no line breaks.
//
//   Root::CString text = Library::CBase64::Encode(mac, 32);
//   Root::CString plain = Library::CBase64::Decode("QQ==");  // "A"
class CBase64
{
public:
    CBase64() = delete;

    static Root::CString Encode(const unsigned char* data, int length);
    static Root::CString Encode(const Root::CString& text);

    // *out must hold (text length / 4) * 3 bytes. Fails for a length that is not a multiple of 4, for "=" in
    // the first two places of a group, in the third without a fourth, or in any group but the last, for any
    // other character outside the alphabet, and for padding bits that are not 0. length is set on success only.
    static bool Decode(const Root::CString& text, unsigned char** out, int& length);
    // The decoded bytes up to the first zero byte; empty on failure.
    static Root::CString Decode(const Root::CString& text);

    // Place in the alphabet; -1 for "=" and anything else outside it.
    static int POS(char c);
};
}  // namespace Library
