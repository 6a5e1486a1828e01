/*
 * Pins down what the CStringConversion helpers return: numbers read from and written as text,
 * hexadecimal, UTF-8 to and from UTF-16, UTF-32 and wide text, escape notations and dotted dates.
 * Most tests walk a table of inputs and check the value and the success flag separately, since a
 * call can give a usable value and still report failure. One flag variable often serves a whole
 * test, so its state before a call matters. The encoding tests measure the decoders against the
 * same decoded sample text, which keeps them in agreement on malformed bytes.
 */
#include "Root/Source/String/CStringConversion.h"

#include "PAL/System/CLowTime.h"
#include "Support/Environment/ScopedTimeZone.h"
#include "Support/Samples/Utf8StressCases.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

using Root::CString;
using Root::CStringConversion;

TEST(CStringConversionNumbers, IntegersReportFailureThroughTheFlag)
{
    struct Case
    {
        const char* text;
        int value;
        bool ok;
    };
    // The value and the flag are separate results: "12abc" gives 12 but fails, while "0x*1" gives
    // 0 and passes. Only the lower-case prefix selects hexadecimal, so "0X1A" stops after its 0. A
    // quoted character gives its code point, not its first byte. A decimal too large for int keeps
    // its low 32 bits and still passes: 99999999999 becomes 1215752191.
    const Case ints[] = {
        {"0x1A", 26, true},
        {"0X1A", 0, false},
        {"0x*1", 0, true},
        {"'A'", 65, true},
        {"'\xC3\xA9'", 0xE9, true},
        {"12abc", 12, false},
        {"", 0, false},
        {" -7", -7, true},
        {"+8", 8, true},
        {"abc", 0, false},
        {"99999999999", int(99999999999LL & 0xFFFFFFFF), true},
    };
    for (const Case& c : ints)
    {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected flag, so a call that forgets to write it fails
        // the case.
        bool ok = !c.ok;
        EXPECT_EQ(CStringConversion::ToInt(c.text, &ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }

    bool ok = false;
    // Empty text passes here, unlike in ToInt, and "-1" wraps round to the largest unsigned value.
    EXPECT_EQ(CStringConversion::ToUInt("", &ok), 0u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CStringConversion::ToUInt("-1", &ok), 4294967295u);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CStringConversion::ToUInt("0xFFFFFFFF", &ok), 4294967295u);
    EXPECT_EQ(CStringConversion::ToInt("7"), 7);  // no flag wanted
}

TEST(CStringConversionNumbers, LongLongAndFloatingPoint)
{
    bool ok = true;
    // One above the largest signed 64-bit value: the result is 0 with a failed flag, not a clamped
    // number.
    EXPECT_EQ(CStringConversion::ToLongLong("9223372036854775808", &ok), 0);
    EXPECT_FALSE(ok);
    // A trailing blank counts as unread text and fails, though the value is kept; a leading blank
    // is skipped.
    EXPECT_EQ(CStringConversion::ToLongLong("42 ", &ok), 42);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CStringConversion::ToLongLong(" -42", &ok), -42);
    EXPECT_TRUE(ok);
    ok = false;
    EXPECT_EQ(CStringConversion::ToLongLong("0x10", &ok), 16);
    EXPECT_FALSE(ok);  // hexadecimal leaves the flag as it was
    EXPECT_EQ(CStringConversion::ToULongLong("18446744073709551615", &ok), 18446744073709551615ull);
    EXPECT_TRUE(ok);
    EXPECT_EQ(CStringConversion::ToULongLong("x", &ok), 0u);
    EXPECT_FALSE(ok);

    unsigned long long value = 1;
    // Twenty f digits are 80 bits for a 64-bit target. The call still succeeds with all bits set,
    // a result that clamping and keeping the low bits would both give.
    EXPECT_TRUE(CStringConversion::HexStringToInt(CString("0x") + std::string(20, 'f').c_str(), value));
    EXPECT_EQ(value, 0xFFFFFFFFFFFFFFFFull);
    // The prefix alone decides success: with no valid digit after it the output is overwritten
    // with 0. Without the prefix, as in "12" below, the call fails and leaves the output alone.
    EXPECT_TRUE(CStringConversion::HexStringToInt("0xg", value));
    EXPECT_EQ(value, 0u);
    long long signedValue = 5;
    EXPECT_FALSE(CStringConversion::HexStringToInt("12", signedValue));
    EXPECT_EQ(signedValue, 5);

    EXPECT_DOUBLE_EQ(CStringConversion::ToDouble("2.5", &ok), 2.5);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(CStringConversion::ToDouble("2.5x", &ok), 2.5);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CStringConversion::ToDouble("", &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CStringConversion::ToFloat("1e39", &ok), 0.0f);  // out of float's range
    EXPECT_FALSE(ok);
}

TEST(CStringConversionNumbers, BoolsAndStreams)
{
    bool ok = false;
    EXPECT_TRUE(CStringConversion::ToBool("TRUE", &ok));
    EXPECT_TRUE(ok);
    EXPECT_TRUE(CStringConversion::ToBool("1"));
    // Unknown text is a valid false; it is the empty text that reports failure.
    EXPECT_FALSE(CStringConversion::ToBool("yes", &ok));
    EXPECT_TRUE(ok);
    EXPECT_FALSE(CStringConversion::ToBool("", &ok));
    EXPECT_FALSE(ok);

    EXPECT_EQ(CStringConversion::ToString(1.5f), "1.500000");
    EXPECT_EQ(CStringConversion::ToString(0.25), "0.250000");
    // An unsigned char is treated as a character, not a number: 65 is written as "A", and reading
    // "7" further down gives the character '7'.
    EXPECT_EQ(CStringConversion::ToString(static_cast<unsigned char>(65)), "A");
    EXPECT_EQ(CStringConversion::ToString(true), "1");
    EXPECT_EQ(CStringConversion::ToString(-12345678901LL), "-12345678901");
    // As a stream reads an int: blanks skipped, sign and digits taken, the rest ignored, out of range clamped.
    const std::pair<const char*, int> streamInts[] = {
        {"", 0}, {"12abc", 12}, {"  42abc", 42}, {"-7", -7}, {"abc", 0}, {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1}};
    for (const auto& [text, value] : streamInts)
        EXPECT_EQ(CStringConversion::FromString<int>(text), value) << text;
    EXPECT_EQ(CStringConversion::FromString<unsigned char>("7"), '7');
    EXPECT_TRUE(CStringConversion::FromString<bool>(" 1"));
    EXPECT_DOUBLE_EQ(CStringConversion::FromString<double>("0.5"), 0.5);
}

TEST(CStringConversionNumbers, FormatsByteCounts)
{
    struct Case
    {
        int n;
        const char* text;
    };
    // The unit changes once the magnitude reaches 10240 of the smaller one, and the division drops
    // the remainder: 10485759 / 1024 is 10239.99, shown as 10239k, and one byte more gives 10M.
    // INT_MIN is included because its magnitude does not fit in an int.
    const Case cases[] = {{0, "0"},          {10239, "10239"}, {10240, "10k"},   {10485759, "10239k"},
                          {10485760, "10M"}, {-2048, "-2048"}, {-20480, "-20k"}, {INT_MIN, "-2048M"}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CStringConversion::FormatBytesCount(c.n), c.text);
    }
    EXPECT_EQ(CStringConversion::ToPtrString(nullptr), "(nil)");
}

TEST(CStringConversionHex, BytesAndDigits)
{
    const unsigned char bytes[] = {0x00, 0xAB, 0x7F};
    EXPECT_EQ(CStringConversion::ToHexString(bytes, 3), "00ab7f");
    // A null pointer gives empty text even with a count of 3.
    EXPECT_TRUE(CStringConversion::ToHexString(nullptr, 3).IsEmpty());
    EXPECT_EQ(CStringConversion::ByteToHex(0x0F), "0f");
    EXPECT_EQ(CStringConversion::HexToByte("Ab"), 0xAB);
    // A character that is no hex digit counts as zero in its place, so "zf" is 0x0F; HexToInt
    // reports the same situation as -1.
    EXPECT_EQ(CStringConversion::HexToByte("zf"), 0x0F);
    EXPECT_EQ(CStringConversion::HexToByte(""), 0x00);
    EXPECT_EQ(CStringConversion::HexToInt('F'), 15);
    EXPECT_EQ(CStringConversion::HexToInt('g'), -1);
    // Nine digits overflow 32 bits. Keeping the low bits would give 0xFFFFFFF1, so the expected
    // value shows that the ninth digit is not shifted in.
    EXPECT_EQ(CLowString::HexToInt<unsigned int>("ffffffff1"), 0xFFFFFFFFu);
    EXPECT_EQ(CLowString::HexToInt<int>("x1"), 0);
    EXPECT_EQ(CLowString::HexToInt<int>(nullptr), 0);
}

TEST(CStringConversionEncodings, Utf16Utf32AndWide)
{
    // Characters of one, two and four bytes; the last needs a surrogate pair in UTF-16 but a
    // single unit in UTF-32.
    const CString text("a\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(CStringConversion::ToUtf16(text), u"a\u00E9\U0001F600");
    EXPECT_EQ(CStringConversion::ToUtf32(text), U"a\u00E9\U0001F600");
    EXPECT_EQ(CStringConversion::ToWideString(text), L"a\u00E9\U0001F600");
    EXPECT_EQ(CStringConversion::ToUtf8(u"a\u00E9\U0001F600"), text);
    EXPECT_EQ(CStringConversion::ToUtf8(std::u32string(U"a\u00E9\U0001F600")), text);
    // The count is in wchar_t units. Three of them cover the emoji only where wchar_t has 32 bits;
    // with 16 bits they would cut its surrogate pair.
    EXPECT_EQ(CStringConversion::ToUtf8(L"a\u00E9\U0001F600xyz", 3), text);
    // A zero unit ends the text even when the count goes further.
    EXPECT_EQ(CStringConversion::ToUtf8(U"ab\0c", 4), "ab");
    EXPECT_TRUE(CStringConversion::ToUtf8(L"abc", 0).IsEmpty());
    EXPECT_EQ(CStringConversion::ToUtf16("abc", 2), u"ab");

    const char16_t loneLead[] = {u'a', 0xD83D};
    // A lead surrogate without its partner becomes U+FFFD, written as EF BF BD.
    EXPECT_EQ(CStringConversion::ToUtf8(loneLead, 2), "a\xEF\xBF\xBD");

    // Malformed bytes never take the decoders past the end.
    const char truncated[] = {'a', '\xF0', '\x9F'};
    // F0 9F opens a four-byte character whose last two bytes are absent. The two bytes together
    // give one unit, so the size is 2, not 3. The array has no terminator, so the count is the
    // only limit.
    EXPECT_EQ(CStringConversion::ToUtf16(truncated, 3).size(), 2u);
    EXPECT_EQ(CStringConversion::ToUtf32(CString(std::string(truncated, 3))).size(), 2u);
}

TEST(CStringConversionEncodings, DecodersReadTheStressCasesAlike)
{
    for (const auto& c : MorvaTest::Utf8StressCases())
    {
        SCOPED_TRACE(c.name);
        const CString text(c.bytes);
        EXPECT_EQ(CStringConversion::ToUtf32(text), c.decoded);
        EXPECT_EQ(CStringConversion::ToUtf16(text), MorvaTest::ToUtf16Units(c.decoded));
        EXPECT_EQ(CStringConversion::ToUtf16(c.bytes.data(), int(c.bytes.size())), MorvaTest::ToUtf16Units(c.decoded));
        // Copies each code point into one wchar_t, which is exact for characters above U+FFFF only
        // if wchar_t has 32 bits.
        EXPECT_EQ(CStringConversion::ToWideString(text), std::wstring(c.decoded.begin(), c.decoded.end()));
        // Repairing the bytes must give the same text as decoding them and encoding the result
        // again.
        EXPECT_EQ(CStringConversion::ReplaceInvalid(c.bytes.data(), int(c.bytes.size())),
                  CStringConversion::ToUtf8(c.decoded));
    }
}

TEST(CStringConversionEncodings, ReplaceInvalidUsesTheReplacementCharacter)
{
    struct Case
    {
        std::string input;
        int n;
        const char* expected;
    };
    // The count is in bytes, and a zero byte ends the text before the count does. Literals are
    // split after an escape such as \x80 because a hex escape takes in the hex digits that follow
    // it, here the letter b.
    const Case cases[] = {
        {"ok\xC3\xA9", 4, "ok\xC3\xA9"},
        {"a\x80"
         "b",
         3,
         "a\xEF\xBF\xBD"
         "b"},
        {"a\xC3", 2, "a\xEF\xBF\xBD"},
        {"a\xC3\xA9", 2, "a\xEF\xBF\xBD"},  // the count cuts é
        {"ab", 0, ""},
        {std::string("a\0b", 3), 3, "a"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.input));
        EXPECT_EQ(CStringConversion::ReplaceInvalid(c.input.data(), c.n), c.expected);
    }
}

TEST(CStringConversionEscapes, UnicodeHexRoundTrips)
{
    struct Case
    {
        const char* text;
        const char* escaped;
    };
    // The writer uses at least four digits, but pads to six when the next character is itself a
    // hex digit. Otherwise the reader would take that character as part of the number: é before
    // "a" needs U+0000E9, while é before "z" needs just U+00E9.
    const Case cases[] = {
        {"\xC3\xA9"
         "a",
         "U+0000E9a"},
        {"\xC3\xA9z", "U+00E9z"},
        {"\xF0\x9F\x98\x80", "U+1F600"},
        {"plain", "plain"},
        {"", ""},
        {"\xC3\xA9\xC3\xA9", "U+00E9U+00E9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.escaped);
        EXPECT_EQ(CStringConversion::ToUnicodeHex(c.text), c.escaped);
        EXPECT_EQ(CStringConversion::FromUnicodeHex(c.escaped), c.text);
    }
    // Two digits are too few, so the text stays as it is; so does a code of zero.
    EXPECT_EQ(CStringConversion::FromUnicodeHex("U+12"), "U+12");
    EXPECT_EQ(CStringConversion::FromUnicodeHex("U+0000"), "U+0000");
    EXPECT_EQ(CStringConversion::FromUnicodeHex("u+0041B"), "\xD0\x9B");  // five digits: U+041B
    EXPECT_EQ(CStringConversion::FromUnicodeHex("U+"), "U+");
    EXPECT_EQ(CStringConversion::FromUnicodeHex("U+FFFFFF"), "U+FFFFFF");  // beyond Unicode

    const std::string digits = "00E9zz";
    auto it = digits.cbegin();
    char32_t cp = 0;
    // The iterator starts after the prefix and is left on the first character not used, here the
    // first z at offset 4.
    EXPECT_TRUE(Root::ParseUnicodeHexNotation(it, digits.cend(), cp));
    EXPECT_EQ(cp, U'\u00E9');
    EXPECT_EQ(it - digits.cbegin(), 4);
}

TEST(CStringConversionEscapes, UnescapeInPlace)
{
    // An escape needs four hex digits after \x; others stay as written. The six characters of an
    // escape shrink to three bytes or fewer, so the result fits in the same array.
    char text[] = "\\x00e9\\xZZ\\q\\x0041\\x20AC\\x12";
    CStringConversion::UnescapeInPlace(text);
    EXPECT_STREQ(text, "\xC3\xA9\\xZZ\\qA\xE2\x82\xAC\\x12");
    // The zero code becomes a terminator, so the rest of the array is no longer part of the text.
    char zero[] = "a\\x0000b";
    CStringConversion::UnescapeInPlace(zero);
    EXPECT_STREQ(zero, "a");
    CStringConversion::UnescapeInPlace(nullptr);
}

TEST(CStringConversionDates, DottedDatesInLocalTime)
{
    // The expected times are built from local calendar fields, so the zone is fixed for the whole
    // test.
    MorvaTest::ScopedTimeZone zone("UTC0");
    uint32_t expected = 0;
    ASSERT_TRUE(CLowTime::TimeConvertTime(expected, 2018, 6, 2, 0, 0, 0));
    // A plain date gives the midnight that ends that day, hence 2 June for 2018.06.01. With an
    // offset the sum is taken without the extra day: 10 June plus 1m is 10 July.
    EXPECT_EQ(CStringConversion::ToTimeFromDynamicDate("2018.06.01"), expected);
    ASSERT_TRUE(CLowTime::TimeConvertTime(expected, 2018, 7, 10, 0, 0, 0));
    EXPECT_EQ(CStringConversion::ToTimeFromDynamicDate("2018.06.10+1m"), expected);
    ASSERT_TRUE(CLowTime::TimeConvertTime(expected, 2019, 8, 12, 0, 0, 0));
    EXPECT_EQ(CStringConversion::ToTimeFromDynamicDate("2018.06.10+1y2m2d"), expected);
    // Failure is 0xFFFFFFFF here but 0 in the two functions below.
    EXPECT_EQ(CStringConversion::ToTimeFromDynamicDate(""), 0xFFFFFFFFu);

    ASSERT_TRUE(CLowTime::TimeConvertTime(expected, 2020, 3, 4, 5, 6, 7));
    // This one reads day, month, year, while ToTimeFromString reads year, month, day; both texts
    // name the same moment.
    EXPECT_EQ(CStringConversion::ToTimeFromGmt("4.3.2020.5.6.7"), expected);
    EXPECT_EQ(CStringConversion::ToTimeFromString("2020.3.4.5.6.7"), expected);
    EXPECT_EQ(CStringConversion::ToTimeFromGmt("0.3.2020.5.6.7"), 0u);
    EXPECT_EQ(CStringConversion::ToTimeFromString("2020.3"), 0u);
    EXPECT_EQ(CStringConversion::ToTimeFromString("garbage"), 0u);
}
