/*
 * Checks SHA-1 and the HMAC built on it against published vectors. The raw function hmac_sha1
 * gives the exact MAC, while the text wrappers have their own format and refuse empty arguments.
 */
#include "Library/Source/Crypto/CSha1.h"

#include <gtest/gtest.h>

#include <string>

using Library::CSha1;

TEST(CSha1, Fips180Vectors)
{
    EXPECT_EQ(CSha1::GenerateHash("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(CSha1::GenerateHash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "84983e441c3bd26ebaae4aa1f95129e5e54670f1");
    // A million bytes are exactly 15625 blocks of 64, so the padding fills a block of its own.
    EXPECT_EQ(CSha1::GenerateHash(Root::CString(std::string(1000000, 'a'))),
              "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    // Empty text yields an empty string, not the digest of zero bytes.
    EXPECT_EQ(CSha1::GenerateHash(""), "");
}

// RFC 2202 test cases 1, 2 and 6 (a key longer than the block).
TEST(CSha1, Rfc2202HmacVectors)
{
    struct Case
    {
        std::string key;
        std::string message;
        const char* mac;
        const char* hexWithoutLeadingZeros;  // 05 is written "5", 00 "0"
        const char* base64;
    };
    // In the first MAC the byte 05 is written "5" and the final 00 "0", which leaves 38 digits
    // instead of 40. Such text cannot be split back into bytes, so comparisons have to use the
    // same format.
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00",
         "b61731865557264e28bc0b6fb378c8ef146be0", "thcxhlUFcmTii8C2+zeMjvFGvgA="},
        {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79",
         "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79", "7/zfauXrL6LSdBbV8YTfnCWafHk="},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "aa4ae5e15272d00e95705637ce8a3b55ed402112", "aa4ae5e15272d0e95705637ce8a3b55ed402112", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        unsigned char mac[CSha1::kDigestSize];
        ASSERT_TRUE(CSha1::hmac_sha1(reinterpret_cast<const unsigned char*>(c.message.data()), c.message.size(),
                                     reinterpret_cast<const unsigned char*>(c.key.data()), c.key.size(), mac));
        char hex[2 * CSha1::kDigestSize + 1];
        // Each call writes two digits and a terminator, which the next call overwrites; the last
        // one ends the string.
        for (unsigned int i = 0; i < CSha1::kDigestSize; ++i)
            std::snprintf(hex + 2 * i, 3, "%02x", mac[i]);
        EXPECT_STREQ(hex, c.mac);
        EXPECT_EQ(CSha1::GenerateHMACHash(c.message, c.key), c.hexWithoutLeadingZeros);
        // A null base64 marks a case without an expected value for that form.
        if (c.base64)
        {
            EXPECT_EQ(CSha1::GenerateHMACHashBase64(c.message, c.key), c.base64);
        }
    }
}

TEST(CSha1, HmacWrappersNeedMessageAndKey)
{
    EXPECT_EQ(CSha1::GenerateHMACHash("", "key"), "");
    EXPECT_EQ(CSha1::GenerateHMACHash("message", ""), "");
    EXPECT_EQ(CSha1::GenerateHMACHashBase64("", "key"), "");
    EXPECT_EQ(CSha1::GenerateHMACHashBase64("message", ""), "");
}
