#pragma once

#include "Root/Source/String/CString.h"

namespace Library
{
// SHA-1 (FIPS 180-4) and HMAC-SHA-1 (RFC 2104) as text. The HMAC wrappers take the message first.
//
//   Library::CSha1::GenerateHash("abc");                   // "a9993e36..."
//   Library::CSha1::GenerateHMACHashBase64(body, secret);  // 28 characters
class CSha1
{
public:
    CSha1() = delete;

    static constexpr unsigned int kDigestSize = 20;

    // 40 lower-case hexadecimal digits; empty for an empty text.
    static Root::CString GenerateHash(const Root::CString& text);
    // Each MAC byte in lower-case hexadecimal without a leading zero (0x0a is "a"), 20 to 40 characters;
    // empty when message or key is empty.
    static Root::CString GenerateHMACHash(const Root::CString& message, const Root::CString& key);
    // Base64 of the 20 MAC bytes; empty when message or key is empty.
    static Root::CString GenerateHMACHashBase64(const Root::CString& message, const Root::CString& key);

    // Writes kDigestSize bytes to mac; a key longer than 64 bytes is replaced by its SHA-1.
    static bool hmac_sha1(const unsigned char* message, unsigned messageLength, const unsigned char* key,
                          unsigned keyLength, unsigned char* mac);
};
}  // namespace Library
