/*
 * Compares MD5 digests with the published vectors, for the text and the byte overload alike, and
 * checks the short fingerprint built on top of them.
 */
#include "Library/Source/Crypto/CMD5.h"

#include <gtest/gtest.h>

using Library::CMD5;

TEST(CMD5, Rfc1321TestSuite)
{
    // The last two texts have 62 and 80 bytes. Both need a second 64-byte block, the shorter one
    // only because its padding no longer fits the first.
    const std::pair<const char*, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, digest] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(CMD5::ConvertToMd5(Root::CString(text)), digest);
        EXPECT_EQ(CMD5::ConvertToMd5(reinterpret_cast<const unsigned char*>(text),
                                     static_cast<int>(std::char_traits<char>::length(text))),
                  digest);
    }
    // A null pointer with a negative length gives an empty string, whereas empty text above has a
    // real digest.
    EXPECT_EQ(CMD5::ConvertToMd5(nullptr, -1), "");
}

// MD5 of the UTF-16LE form, first four bytes as "XXXX-XXXX".
TEST(CMD5, Encrypt4FingerprintsTheUtf16Form)
{
    // Both malformed texts share one fingerprint, since each becomes a single U+FFFD. Empty text
    // has no fingerprint.
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "CE14-73CF"},
        {"\xC3\xA9", "ED71-E8FF"},  // é, one UTF-16 unit
        {"\xC3", "9AE2-9661"},      // a cut sequence counts as U+FFFD
        {"\x80", "9AE2-9661"},      // and so does a stray continuation byte
        {"", ""},
    };
    for (const auto& [text, fingerprint] : cases)
        EXPECT_EQ(CMD5::Encrypt4(Root::CString(text)), fingerprint) << text;
}
