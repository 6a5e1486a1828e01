#pragma once

#include <openssl/evp.h>

#include <cstddef>

// The digests and HMACs of the crypto helpers, all through libcrypto's EVP interface.
namespace Library::Detail
{
// Writes EVP_MD_size(md) bytes; false when libcrypto fails.
bool Digest(const EVP_MD* md, const void* data, size_t length, unsigned char* digest);
// Writes EVP_MD_size(md) bytes; a key longer than the block is replaced by its digest, as HMAC does.
bool Hmac(const EVP_MD* md, const void* key, size_t keyLength, const void* data, size_t length, unsigned char* mac);
}  // namespace Library::Detail
