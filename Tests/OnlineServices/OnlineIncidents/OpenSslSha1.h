#pragma once

#include <openssl/sha.h>

#include <cstdio>
#include <string>

// SHA-1 of the text by OpenSSL, in lower-case hexadecimal: the independent check of the request signature.
inline std::string OpenSslSha1(const std::string& text)
{
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    std::string hex;
    for (const unsigned char byte : digest)
    {
        char pair[3];
        std::snprintf(pair, sizeof(pair), "%02x", byte);
        hex += pair;
    }
    return hex;
}
