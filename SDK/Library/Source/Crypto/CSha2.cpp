#include "Library/Source/Crypto/CSha2.h"

#include "Library/Source/Crypto/CBase64.h"
#include "Library/Source/Crypto/Internal/Digest.h"
#include "Root/Source/String/CStringConversion.h"

#include <algorithm>
#include <cstring>

namespace Library
{
namespace
{
template <unsigned int DigestSize>
const EVP_MD* Sha2()
{
    static_assert(DigestSize == 28 || DigestSize == 32 || DigestSize == 48 || DigestSize == 64);
    if constexpr (DigestSize == 28)
        return EVP_sha224();
    else if constexpr (DigestSize == 32)
        return EVP_sha256();
    else if constexpr (DigestSize == 48)
        return EVP_sha384();
    else
        return EVP_sha512();
}

template <unsigned int DigestSize>
void HmacPrefix(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                unsigned int messageLength, unsigned char* mac, unsigned int macSize)
{
    unsigned char full[DigestSize];
    if (Detail::Hmac(Sha2<DigestSize>(), key, keySize, message, messageLength, full))
        std::memcpy(mac, full, std::min(macSize, DigestSize));
}

template <unsigned int DigestSize>
bool DigestOfText(const Root::CString& text, unsigned char (&digest)[DigestSize])
{
    return !text.IsEmpty() && Detail::Digest(Sha2<DigestSize>(), text.GetBuffer(), text.GetBufferSize(), digest);
}

template <unsigned int DigestSize>
bool HmacOfText(const Root::CString& key, const Root::CString& message, unsigned char (&mac)[DigestSize])
{
    return !message.IsEmpty() && Detail::Hmac(Sha2<DigestSize>(), key.GetBuffer(), key.GetBufferSize(),
                                              message.GetBuffer(), message.GetBufferSize(), mac);
}

template <unsigned int DigestSize>
Root::CString HexDigest(const Root::CString& text)
{
    unsigned char digest[DigestSize];
    return DigestOfText(text, digest) ? Root::CStringConversion::ToHexString(digest, DigestSize) : Root::CString();
}

template <unsigned int DigestSize>
Root::CString Base64Digest(const Root::CString& text)
{
    unsigned char digest[DigestSize];
    return DigestOfText(text, digest) ? CBase64::Encode(digest, DigestSize) : Root::CString();
}
}  // namespace

void sha224(const unsigned char* message, unsigned int length, unsigned char* digest)
{
    Detail::Digest(Sha2<28>(), message, length, digest);
}

void sha256(const unsigned char* message, unsigned int length, unsigned char* digest)
{
    Detail::Digest(Sha2<32>(), message, length, digest);
}

void sha384(const unsigned char* message, unsigned int length, unsigned char* digest)
{
    Detail::Digest(Sha2<48>(), message, length, digest);
}

void sha512(const unsigned char* message, unsigned int length, unsigned char* digest)
{
    Detail::Digest(Sha2<64>(), message, length, digest);
}

void hmac_sha224(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                 unsigned int messageLength, unsigned char* mac, unsigned int macSize)
{
    HmacPrefix<28>(key, keySize, message, messageLength, mac, macSize);
}

void hmac_sha256(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                 unsigned int messageLength, unsigned char* mac, unsigned int macSize)
{
    HmacPrefix<32>(key, keySize, message, messageLength, mac, macSize);
}

void hmac_sha384(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                 unsigned int messageLength, unsigned char* mac, unsigned int macSize)
{
    HmacPrefix<48>(key, keySize, message, messageLength, mac, macSize);
}

void hmac_sha512(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                 unsigned int messageLength, unsigned char* mac, unsigned int macSize)
{
    HmacPrefix<64>(key, keySize, message, messageLength, mac, macSize);
}

template <unsigned int DigestSize>
Root::CString Generator(const Root::CString& key, const Root::CString& message)
{
    unsigned char mac[DigestSize];
    return HmacOfText(key, message, mac) ? Root::CStringConversion::ToHexString(mac, DigestSize) : Root::CString();
}

template <unsigned int DigestSize>
Root::CString GeneratorBase64(const Root::CString& key, const Root::CString& message)
{
    unsigned char mac[DigestSize];
    if (key.IsEmpty() || !HmacOfText(key, message, mac))
        return Root::CString();
    return CBase64::Encode(mac, DigestSize);
}

template Root::CString Generator<28>(const Root::CString&, const Root::CString&);
template Root::CString Generator<32>(const Root::CString&, const Root::CString&);
template Root::CString Generator<48>(const Root::CString&, const Root::CString&);
template Root::CString Generator<64>(const Root::CString&, const Root::CString&);
template Root::CString GeneratorBase64<28>(const Root::CString&, const Root::CString&);
template Root::CString GeneratorBase64<32>(const Root::CString&, const Root::CString&);
template Root::CString GeneratorBase64<48>(const Root::CString&, const Root::CString&);
template Root::CString GeneratorBase64<64>(const Root::CString&, const Root::CString&);

Root::CString CSha2::GenerateSHA224Hash(const Root::CString& text)
{
    return HexDigest<28>(text);
}

Root::CString CSha2::GenerateSHA256Hash(const Root::CString& text)
{
    return HexDigest<32>(text);
}

Root::CString CSha2::GenerateSHA384Hash(const Root::CString& text)
{
    return HexDigest<48>(text);
}

Root::CString CSha2::GenerateSHA512Hash(const Root::CString& text)
{
    return HexDigest<64>(text);
}

Root::CString CSha2::GenerateSHA224HashBase64(const Root::CString& text)
{
    return Base64Digest<28>(text);
}

Root::CString CSha2::GenerateSHA256HashBase64(const Root::CString& text)
{
    return Base64Digest<32>(text);
}

Root::CString CSha2::GenerateSHA384HashBase64(const Root::CString& text)
{
    return Base64Digest<48>(text);
}

Root::CString CSha2::GenerateSHA512HashBase64(const Root::CString& text)
{
    return Base64Digest<64>(text);
}

Root::CString CSha2::GenerateHMACSHA224Hash(const Root::CString& key, const Root::CString& message)
{
    return Generator<28>(key, message);
}

Root::CString CSha2::GenerateHMACSHA256Hash(const Root::CString& key, const Root::CString& message)
{
    return Generator<32>(key, message);
}

Root::CString CSha2::GenerateHMACSHA384Hash(const Root::CString& key, const Root::CString& message)
{
    return Generator<48>(key, message);
}

Root::CString CSha2::GenerateHMACSHA512Hash(const Root::CString& key, const Root::CString& message)
{
    return Generator<64>(key, message);
}

Root::CString CSha2::GenerateHMACSHA224HashBase64(const Root::CString& key, const Root::CString& message)
{
    return GeneratorBase64<28>(key, message);
}

Root::CString CSha2::GenerateHMACSHA256HashBase64(const Root::CString& key, const Root::CString& message)
{
    return GeneratorBase64<32>(key, message);
}

Root::CString CSha2::GenerateHMACSHA384HashBase64(const Root::CString& key, const Root::CString& message)
{
    return GeneratorBase64<48>(key, message);
}

Root::CString CSha2::GenerateHMACSHA512HashBase64(const Root::CString& key, const Root::CString& message)
{
    return GeneratorBase64<64>(key, message);
}
}  // namespace Library
