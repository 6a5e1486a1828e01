#pragma once

#include <string>

// Digests computed by OpenSSL, the reference the signatures of the online clients are checked against.
namespace MorvaTest
{
// 40 lower-case hexadecimal digits.
std::string OpenSslSha1Hex(const std::string& text);
// The Base64 text of HMAC-SHA-256 over text, keyed with the bytes of key.
std::string OpenSslHmacSha256Base64(const std::string& key, const std::string& text);
}  // namespace MorvaTest
