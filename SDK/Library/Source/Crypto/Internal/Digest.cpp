#include "Library/Source/Crypto/Internal/Digest.h"

#include <openssl/hmac.h>

#include <string>

namespace Library::Detail
{
bool Digest(const EVP_MD* md, const void* data, size_t length, unsigned char* digest)
{
    return EVP_Digest(data, length, digest, nullptr, md, nullptr) == 1;
}

bool Hmac(const EVP_MD* md, const void* key, size_t keyLength, const void* data, size_t length, unsigned char* mac)
{
    // HMAC refuses a null key even when it is empty.
    static const unsigned char kNoKey = 0;
    return HMAC(md, keyLength ? key : &kNoKey, static_cast<int>(keyLength), static_cast<const unsigned char*>(data),
                length, mac, nullptr) != nullptr;
}

Root::CString ToLowerHex(const unsigned char* bytes, size_t length)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (size_t i = 0; i < length; ++i)
    {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 15];
    }
    return Root::CString(std::move(text));
}
}  // namespace Library::Detail
