/*
 * Checks the four SHA-2 sizes and their HMACs against published vectors. The CSha2 wrappers take
 * and return text, in hex or Base64, while the functions in the Library namespace work on raw
 * bytes and write to a caller's buffer. The two differ on empty input, so both are tested there.
 * Hex and StringBytes only bridge between text and raw bytes.
 */
#include "Library/Source/Crypto/CSha2.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using Library::CSha2;

namespace
{
// The pointer refers to the string's own storage, so the string must outlive its use. Passing a
// temporary is fine only within the same full expression.
const unsigned char* StringBytes(const std::string& text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Writes two digits for each byte, keeping leading zeros: 05 becomes "05". Strings compared with
// it therefore have exactly twice as many characters as bytes.
std::string Hex(const unsigned char* bytes, size_t length)
{
    std::string hex;
    for (size_t i = 0; i < length; ++i)
    {
        // Two digits and the terminator that snprintf adds.
        char digits[3];
        std::snprintf(digits, sizeof(digits), "%02x", bytes[i]);
        hex += digits;
    }
    return hex;
}
}  // namespace

TEST(CSha2, Fips180Vectors)
{
    EXPECT_EQ(CSha2::GenerateSHA224Hash("abc"), "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7");
    EXPECT_EQ(CSha2::GenerateSHA256Hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(CSha2::GenerateSHA384Hash("abc"), "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded163"
                                                "1a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7");
    EXPECT_EQ(CSha2::GenerateSHA512Hash("abc"), "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                                                "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    // 56 bytes of text leave no room in a 64-byte block for the padding bit and the eight-byte
    // length, so a second block is needed.
    EXPECT_EQ(CSha2::GenerateSHA256Hash("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    EXPECT_EQ(CSha2::GenerateSHA256HashBase64("abc"), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");

    // The one-shot function digests zero bytes; the text wrappers answer an empty text with nothing.
    unsigned char digest[32];
    // A null pointer is accepted here because the length is 0.
    Library::sha256(nullptr, 0, digest);
    EXPECT_EQ(Hex(digest, 32), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The five wrappers share one signature, so their addresses fit a single list and one loop
    // covers them.
    for (const auto generate : {&CSha2::GenerateSHA224Hash, &CSha2::GenerateSHA256Hash, &CSha2::GenerateSHA384Hash,
                                &CSha2::GenerateSHA512Hash, &CSha2::GenerateSHA256HashBase64})
        EXPECT_EQ(generate(""), "");
}

// RFC 4231 test cases: 1 to 4 plain, 6 and 7 with a 131-byte key (longer than either block).
TEST(CSha2, Rfc4231HmacVectors)
{
    // Each MAC is given in full, as hex of 56, 64, 96 and 128 digits. The number is that of the
    // test case in the RFC and appears in the failure trace.
    struct Case
    {
        int number;
        std::string key;
        std::string message;
        const char* sha224;
        const char* sha256;
        const char* sha384;
        const char* sha512;
    };
    // The block is 64 bytes for SHA-224 and SHA-256 and 128 for the other two. At 131 bytes the
    // key exceeds both, so it has to be hashed before use in each of the four.
    const std::string longKey(131, '\xaa');
    // The key of case 4 can be a plain literal because it contains no zero byte. One with a zero
    // in it would be cut short there and would need an explicit length.
    const Case cases[] = {
        {1, std::string(20, '\x0b'), "Hi There", "896fb1128abbdf196832107cd49df33f47b4b1169912ba4f53684b22",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7",
         "afd03944d84895626b0825f4ab46907f15f9dadbe4101ec682aa034c7cebc59cfaea9ea9076ede7f4af152e8b2fa9cb6",
         "87aa7cdea5ef619d4ff0b4241a1d6cb02379f4e2ce4ec2787ad0b30545e17cde"
         "daa833b7d6b8a702038b274eaea3f4e4be9d914eeb61f1702e696c203a126854"},
        {2, "Jefe", "what do ya want for nothing?", "a30e01098bc6dbbf45690f3a7e9e6d0f8bbea2a39e6148008fd05e44",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843",
         "af45d2e376484031617f78d2b58a6b1b9c7ef464f5a01b47e42ec3736322445e8e2240ca5e69e2c78b3239ecfab21649",
         "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
         "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737"},
        {3, std::string(20, '\xaa'), std::string(50, '\xdd'),
         "7fb3cb3588c6c1f6ffa9694d7d6ad2649365b0c1f65d69d1ec8333ea",
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe",
         "88062608d3e6ad8a0aa2ace014c8a86f0aa635d947ac9febe83ef4e55966144b2a5ab39dc13814b94e3ab6e101a34f27",
         "fa73b0089d56a284efb0f0756c890be9b1b5dbdd8ee81a3655f83e33b2279d39"
         "bf3e848279a722c806b485a47e67c807b946a337bee8942674278859e13292fb"},
        {4, "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19",
         std::string(50, '\xcd'), "6c11506874013cac6a2abc1bb382627cec6a90d86efc012de7afec5a",
         "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b",
         "3e8a69b7783c25851933ab6290af6ca77a9981480850009cc5577c6e1f573b4e6801dd23c4a7d679ccf8a386c674cffb",
         "b0ba465637458c6990e5a8c5f61d4af7e576d97ff94b872de76f8050361ee3db"
         "a91ca5c11aa25eb4d679275cc5788063a5f19741120c4f2de2adebeb10a298dd"},
        {6, longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "95e9a0db962095adaebe9b2d6f0dbce2d499f112f2d2b7273fa6870e",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54",
         "4ece084485813e9088d2c63a041bc5b44f9ef1012a2b588f3cd11f05033ac4c60c2ef6ab4030fe8296248df163f44952",
         "80b24263c7c1a3ebb71493c1dd7be8b49b46d1f41b4aeec1121b013783f8f352"
         "6b56d037e05f2598bd0fd2215d6a1e5295e64f73f63f0aec8b915a985d786598"},
        {7, longKey,
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to "
         "be hashed before being used by the HMAC algorithm.",
         "3a854166ac5d9f023f54d517d0b39dbd946770db9c2b95c9f6f565d1",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2",
         "6617178e941f020d351e2f254e8fd32c602420feb0b8fb9adccebb82461e99c5a678cc31e799176d3860e6110c46523e",
         "e37b6a775dc87dbaa4dfa9f96e5e3ffddebd71f8867289865df5a32d20cdc944"
         "b6022cac3c4982b10d5eeb55c3e4de15134676fb6de0446065c97440fa8c6a58"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.number);
        // Keys and messages hold bytes such as 0xaa and 0xdd that are not valid UTF-8, so the
        // conversion to CString must keep them as they are for the MACs to match.
        const Root::CString key(c.key);
        const Root::CString message(c.message);
        EXPECT_EQ(CSha2::GenerateHMACSHA224Hash(key, message), c.sha224);
        EXPECT_EQ(CSha2::GenerateHMACSHA256Hash(key, message), c.sha256);
        EXPECT_EQ(CSha2::GenerateHMACSHA384Hash(key, message), c.sha384);
        EXPECT_EQ(CSha2::GenerateHMACSHA512Hash(key, message), c.sha512);
    }
    // The key comes first here, then the message. The HMAC wrappers of CSha1 take them the other
    // way round, and as both are text a swap still compiles.
    EXPECT_EQ(CSha2::GenerateHMACSHA256HashBase64("Jefe", "what do ya want for nothing?"),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

// RFC 4231 test case 5: the MAC cut to 128 bits; nothing is written behind the requested size.
TEST(CSha2, HmacWritesOnlyTheRequestedPrefix)
{
    const std::string key(20, '\x0c');
    const std::string message = "Test With Truncation";
    using Hmac = void (*)(const unsigned char*, unsigned int, const unsigned char*, unsigned int, unsigned char*,
                          unsigned int);
    // The functions differ only in digest size, so one pointer type covers them. The last
    // parameter is the number of MAC bytes to write.
    const std::pair<Hmac, const char*> cases[] = {
        {&Library::hmac_sha224, "0e2aea68a90c8d37c988bcdb9fca6fa8"},
        {&Library::hmac_sha256, "a3b6167473100ee06e0c796c2955552b"},
        {&Library::hmac_sha384, "3abf34c3503b2a23a46efc619baef897"},
        {&Library::hmac_sha512, "415fad6271580a531d4179bc891d87a6"},
    };
    for (const auto& [hmac, expected] : cases)
    {
        unsigned char mac[64];
        // Fills the buffer with a known value, so that bytes written behind the requested size can
        // be seen.
        std::fill(std::begin(mac), std::end(mac), 0xEE);
        // Sixteen bytes are the 128 bits of the test case, shorter than the full digest of each of
        // the four functions.
        hmac(StringBytes(key), key.size(), StringBytes(message), message.size(), mac, 16);
        EXPECT_EQ(Hex(mac, 16), expected);
        // Looks at the four bytes right behind the prefix; they must still hold the filler.
        EXPECT_EQ(Hex(mac + 16, 4), "eeeeeeee");
    }
}

TEST(CSha2, EmptyKeyOrMessage)
{
    // An empty key is a key; an empty message is not hashed.
    EXPECT_EQ(CSha2::GenerateHMACSHA256Hash("", "message"),
              "eb08c1f56d5ddee07f7bdf80468083da06b64cf4fac64fe3a90883df5feacae4");
    EXPECT_EQ(CSha2::GenerateHMACSHA256Hash("key", ""), "");
    // The Base64 wrapper is stricter than the hex one: it refuses the empty key that is accepted
    // above. Code that switches between the two has to allow for this.
    EXPECT_EQ(CSha2::GenerateHMACSHA256HashBase64("", "message"), "");
    EXPECT_EQ(CSha2::GenerateHMACSHA512HashBase64("key", ""), "");
    // Calling the template directly with a 32-byte digest gives the same text as the SHA-256
    // wrapper, the empty key included.
    EXPECT_EQ((Library::Generator<32>("", "message")), CSha2::GenerateHMACSHA256Hash("", "message"));
}
