#include "Library/Source/Crypto/CSha1.h"

#include "Library/Source/Crypto/CBase64.h"
#include "Library/Source/Crypto/Internal/Digest.h"
#include "Root/Source/String/CStringConversion.h"

#include <cstdio>
#include <string>

namespace Library
{
namespace
{
bool HmacOf(const Root::CString& message, const Root::CString& key, unsigned char (&mac)[CSha1::kDigestSize])
{
    if (message.IsEmpty() || key.IsEmpty())
        return false;
    return CSha1::hmac_sha1(reinterpret_cast<const unsigned char*>(message.GetBuffer()), message.GetBufferSize(),
                            reinterpret_cast<const unsigned char*>(key.GetBuffer()), key.GetBufferSize(), mac);
}
}  // namespace

Root::CString CSha1::GenerateHash(const Root::CString& text)
{
    unsigned char digest[kDigestSize];
    if (text.IsEmpty() || !Detail::Digest(EVP_sha1(), text.GetBuffer(), text.GetBufferSize(), digest))
        return Root::CString();
    return Root::CStringConversion::ToHexString(digest, kDigestSize);
}

Root::CString CSha1::GenerateHMACHash(const Root::CString& message, const Root::CString& key)
{
    unsigned char mac[kDigestSize];
    if (!HmacOf(message, key, mac))
        return Root::CString();
    std::string text;
    for (const unsigned char byte : mac)
    {
        char digits[3];
        std::snprintf(digits, sizeof(digits), "%x", byte);
        text += digits;
    }
    return Root::CString(std::move(text));
}

Root::CString CSha1::GenerateHMACHashBase64(const Root::CString& message, const Root::CString& key)
{
    unsigned char mac[kDigestSize];
    if (!HmacOf(message, key, mac))
        return Root::CString();
    return CBase64::Encode(mac, kDigestSize);
}

bool CSha1::hmac_sha1(const unsigned char* message, unsigned messageLength, const unsigned char* key,
                      unsigned keyLength, unsigned char* mac)
{
    return Detail::Hmac(EVP_sha1(), key, keyLength, message, messageLength, mac);
}
}  // namespace Library
