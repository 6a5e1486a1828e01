/*
 * Checks Base64 encoding and strict decoding. Decoding has two forms: one writes bytes to a
 * caller's buffer and reports success, the other returns text and answers bad input with an empty
 * string. Most cases go through DecodeBytes, since only the first form tells a failure from an
 * empty result.
 */
#include "Library/Source/Crypto/CBase64.h"

#include <gtest/gtest.h>

#include <vector>

using Library::CBase64;

namespace
{
// Bytes is empty whenever ok is false, so whatever a failed decoding left in the buffer is not
// compared.
struct DecodeResult
{
    bool ok;
    std::vector<unsigned char> bytes;
};

// Decodes into a buffer of exactly (length / 4) * 3 bytes, the size the caller must provide.
DecodeResult DecodeBytes(const Root::CString& text)
{
    // Padding makes the result shorter than the buffer: "Zg==" gets three bytes and uses one, and
    // the resize below trims the rest.
    std::vector<unsigned char> buffer(text.GetBufferSize() / 4 * 3);
    unsigned char* out = buffer.data();
    // Starts at -1, so a success that did not set the length would fail loudly in the resize
    // instead of passing as empty.
    int length = -1;
    const bool ok = CBase64::Decode(text, &out, length);
    if (ok)
        buffer.resize(static_cast<size_t>(length));
    return {ok, ok ? buffer : std::vector<unsigned char>()};
}
}  // namespace

TEST(CBase64, Rfc4648VectorsRoundTrip)
{
    struct Case
    {
        const char* plain;
        const char* encoded;
    };
    // Lengths 0 to 6 go through two, one and no padding characters, in the first group and again
    // in the second.
    const Case cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
                          {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(CBase64::Encode(Root::CString(c.plain)), c.encoded);
        EXPECT_EQ(CBase64::Decode(Root::CString(c.encoded)), c.plain);
        const DecodeResult decoded = DecodeBytes(c.encoded);
        EXPECT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.bytes.size(), std::char_traits<char>::length(c.plain));
    }
}

TEST(CBase64, EncodesBinaryWithTheWholeAlphabet)
{
    // The first three bytes split into the six-bit values 0, 15, 47 and 63, written "APv/". The
    // leading zero byte shows that this overload goes by the length and not by a terminator.
    const unsigned char bytes[] = {0x00, 0xFB, 0xFF, 0xBF, 0x41};
    EXPECT_EQ(CBase64::Encode(bytes, sizeof(bytes)), "APv/v0E=");
    EXPECT_EQ(CBase64::Encode(bytes, 0), "");
    EXPECT_EQ(CBase64::Encode(nullptr, 3), "");

    const DecodeResult decoded = DecodeBytes("APv/v0E=");
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.bytes, std::vector<unsigned char>(bytes, bytes + sizeof(bytes)));
}

TEST(CBase64, DecodeChecksLengthAndPadding)
{
    struct Case
    {
        const char* text;
        bool ok;
        std::vector<unsigned char> bytes;
    };
    // "Q===" is refused because one character carries only six bits, less than a byte. Padding is
    // accepted only at the very end, and not followed by a character as in "QQ=A".
    const Case cases[] = {
        {"QQ==", true, {0x41}},
        {"QUI=", true, {0x41, 0x42}},
        {"QQ=A", false, {}},
        {"Q===", false, {}},
        {"=QQQ", false, {}},
        {"QUJD", true, {0x41, 0x42, 0x43}},
        {"QUJDRA", false, {}},            // length 6
        {"QQ==QUJD", false, {}},          // padding before the last group
        {"QU\xC3\xA9", false, {}},        // a byte outside ASCII
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const DecodeResult decoded = DecodeBytes(c.text);
        EXPECT_EQ(decoded.ok, c.ok);
        EXPECT_EQ(decoded.bytes, c.bytes);
    }
}

TEST(CBase64, DecodeRejectsCharactersOutsideTheAlphabet)
{
    // Each text has a length divisible by four, so the length check cannot be what refuses it. The
    // last one is built with an explicit size; as a plain literal it would end before the zero
    // byte.
    const Root::CString cases[] = {
        "A*A=", "QUJ*", "QU J", "QUJ\n", "QQ\r\n", "-_-_", "Zm9v.mFy", std::string("QUJ\0", 4),
    };
    for (const Root::CString& text : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(std::string(text.GetBuffer(), text.GetBufferSize())));
        EXPECT_FALSE(DecodeBytes(text).ok);
        EXPECT_EQ(CBase64::Decode(text), "");
    }
}

TEST(CBase64, DecodeRejectsPaddingBitsThatAreNotZero)
{
    // The vectors of RFC 4648 with the bits that the padding drops set: each would decode like the canonical text.
    struct Case
    {
        const char* canonical;
        const char* altered;
    };
    // In "Zg==" the g stands for 100000 and only its upper two bits are used. The h, 100001, sets
    // one of the four dropped bits. With a single padding character two bits are dropped: 8 is
    // 111100 and 9 is 111101.
    const Case cases[] = {
        {"Zg==", "Zh=="}, {"Zg==", "Zv=="}, {"Zm8=", "Zm9="}, {"Zm9vYg==", "Zm9vYh=="}, {"Zm9vYmE=", "Zm9vYmF="}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.altered);
        EXPECT_TRUE(DecodeBytes(c.canonical).ok);
        EXPECT_FALSE(DecodeBytes(c.altered).ok);
    }
}

TEST(CBase64, DecodeToTextStopsAtTheFirstZeroByte)
{
    EXPECT_EQ(CBase64::Decode(Root::CString("QQBC")), "A");  // 41 00 42
    EXPECT_EQ(CBase64::Decode(Root::CString("QQ=A")), "");
}

TEST(CBase64, PositionsInTheAlphabet)
{
    // Characters outside the alphabet give -1, the padding sign among them. '\xC3' is negative
    // where char is signed, so it must not be used as a table index unconverted.
    const std::pair<char, int> cases[] = {{'A', 0},  {'Z', 25}, {'a', 26}, {'z', 51},  {'0', 52},
                                          {'9', 61}, {'+', 62}, {'/', 63}, {'=', -1},  {'*', -1},
                                          {'-', -1}, {'_', -1}, {' ', -1}, {'\0', -1}, {'\xC3', -1}};
    for (const auto& [c, position] : cases)
        EXPECT_EQ(CBase64::POS(c), position) << c;
}
