#include "Library/Source/Crypto/Internal/Digest.h"

#include <openssl/hmac.h>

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
}  // namespace Library::Detail
