/*
 * Wraps OpenSSL's one-shot SHA-1 and HMAC functions and returns their digests as printable text.
 */
#include "Support/Online/OpenSslDigests.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <cstdio>

namespace MorvaTest
{
std::string OpenSslSha1Hex(const std::string& text)
{
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (unsigned char byte : digest)
    {
        // Two digits and the terminating zero; the padding keeps byte 10 as "0a".
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", byte);
        hex += pair;
    }
    return hex;
}

std::string OpenSslHmacSha256Base64(const std::string& key, const std::string& text)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), mac, &length);
    // Four characters for each three bytes begun: 32 bytes give 4 * (34 / 3) = 44. EVP_EncodeBlock
    // also writes a zero after them, which falls on the string's own terminator.
    std::string base64(4 * ((length + 2) / 3), '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), mac, static_cast<int>(length));
    return base64;
}
}  // namespace MorvaTest
