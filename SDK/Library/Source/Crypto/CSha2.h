#pragma once

#include "Root/Source/String/CString.h"

namespace Library
{
// SHA-2 (FIPS 180-4) and HMAC (RFC 2104) over it. The HMAC wrappers take the key first.
//
//   Library::CSha2::GenerateSHA256Hash("abc");                     // 64 hexadecimal digits
//   Library::CSha2::GenerateHMACSHA256HashBase64(secret, payload); // 44 characters

// One-shot digests: 28, 32, 48 or 64 bytes to digest.
void sha224(const unsigned char* message, unsigned int length, unsigned char* digest);
void sha256(const unsigned char* message, unsigned int length, unsigned char* digest);
void sha384(const unsigned char* message, unsigned int length, unsigned char* digest);
void sha512(const unsigned char* message, unsigned int length, unsigned char* digest);

// The first macSize bytes of the HMAC (at most the digest size); a key longer than the block (64 bytes for
// SHA-224/256, 128 for SHA-384/512) is replaced by its digest.
void hmac_sha224(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                 unsigned int messageLength, unsigned char* mac, unsigned int macSize);
void hmac_sha256(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                 unsigned int messageLength, unsigned char* mac, unsigned int macSize);
void hmac_sha384(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                 unsigned int messageLength, unsigned char* mac, unsigned int macSize);
void hmac_sha512(const unsigned char* key, unsigned int keySize, const unsigned char* message,
                 unsigned int messageLength, unsigned char* mac, unsigned int macSize);

// The HMAC of the digest with DigestSize bytes (28, 32, 48 or 64; instantiated for those only) in lower-case
// hexadecimal, empty for an empty message; in Base64, empty when key or message is empty.
template <unsigned int DigestSize>
Root::CString Generator(const Root::CString& key, const Root::CString& message);
template <unsigned int DigestSize>
Root::CString GeneratorBase64(const Root::CString& key, const Root::CString& message);

class CSha2
{
public:
    CSha2() = delete;

    // Lower-case hexadecimal (56, 64, 96 or 128 digits) or Base64 of the digest; empty for an empty text.
    static Root::CString GenerateSHA224Hash(const Root::CString& text);
    static Root::CString GenerateSHA256Hash(const Root::CString& text);
    static Root::CString GenerateSHA384Hash(const Root::CString& text);
    static Root::CString GenerateSHA512Hash(const Root::CString& text);
    static Root::CString GenerateSHA224HashBase64(const Root::CString& text);
    static Root::CString GenerateSHA256HashBase64(const Root::CString& text);
    static Root::CString GenerateSHA384HashBase64(const Root::CString& text);
    static Root::CString GenerateSHA512HashBase64(const Root::CString& text);

    static Root::CString GenerateHMACSHA224Hash(const Root::CString& key, const Root::CString& message);
    static Root::CString GenerateHMACSHA256Hash(const Root::CString& key, const Root::CString& message);
    static Root::CString GenerateHMACSHA384Hash(const Root::CString& key, const Root::CString& message);
    static Root::CString GenerateHMACSHA512Hash(const Root::CString& key, const Root::CString& message);
    static Root::CString GenerateHMACSHA224HashBase64(const Root::CString& key, const Root::CString& message);
    static Root::CString GenerateHMACSHA256HashBase64(const Root::CString& key, const Root::CString& message);
    static Root::CString GenerateHMACSHA384HashBase64(const Root::CString& key, const Root::CString& message);
    static Root::CString GenerateHMACSHA512HashBase64(const Root::CString& key, const Root::CString& message);
};
}  // namespace Library
