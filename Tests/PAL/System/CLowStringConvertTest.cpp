/*
 * The conversions between wide text, UTF-16 and UTF-8 are checked here together with the wide
 * printf-style formatter. Two families of converters are compared: the CLowString ones replace
 * malformed input with U+FFFD, while utf8_mbstowcs and utf8_wcstombs drop it or, with a flag, fail
 * with -2. The second family also keeps UTF-16 units in wchar_t, so a character above U+FFFF takes
 * two elements there and one in the first family. Output that does not fit is reported as -1 by
 * the buffer-filling converters and the wide formatter.
 */
#include "PAL/System/CLowString.h"

#include "Support/Samples/Utf8StressCases.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Turns a variable argument list into the va_list that __vsnprintfW takes. The result is the
// number of characters without the terminator, or -1 when text and terminator do not fit.
int FormatWide(wchar_t* buf, size_t len, const wchar_t* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    const int written = __vsnprintfW(buf, len, fmt, args);
    va_end(args);
    return written;
}
}  // namespace

TEST(CLowStringConvert, WideToUtf8)
{
    // A length of -1 converts up to and including the terminator, so the result has three bytes,
    // the last one zero.
    const std::string withTerminator = CLowString::StrWideCharToMultiByte(L"ab", -1);
    EXPECT_EQ(withTerminator, std::string("ab\0", 3));
    EXPECT_EQ(CLowString::StrWideCharToMultiByte(L"ab", 2), "ab");
    EXPECT_EQ(CLowString::StrWideCharToMultiByte(L"\u00E9\U0001F600", 2), "\xC3\xA9\xF0\x9F\x98\x80");

    const char16_t pair[] = {0xD83D, 0xDE00, 'x', 0};
    // The count of 10 is larger than the array; conversion has to stop at the terminator. The pair
    // gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
    EXPECT_EQ(CLowString::StrUtf16CharToMultiByte(pair, 10), "\xF0\x9F\x98\x80x");
    EXPECT_EQ(CLowString::StrUtf16CharToMultiByte(pair, 1), "\xEF\xBF\xBD");  // lone lead at the end
    const char16_t unpaired[] = {0xD83D, 'A', 0xDE00, 0};
    // The expected literal is split because the A would otherwise be read as another digit of the
    // hex escape.
    EXPECT_EQ(CLowString::StrUtf16CharToMultiByte(unpaired, 10), "\xEF\xBF\xBD"
                                                                 "A\xEF\xBF\xBD");
}

TEST(CLowStringConvert, Utf8ToWide)
{
    EXPECT_EQ(CLowString::StrMultiByteToWideChar("a\xC3\xA9\xF0\x9F\x98\x80"), L"a\u00E9\U0001F600");
    // One stray continuation byte costs one U+FFFD, and decoding resumes at the next byte.
    EXPECT_EQ(CLowString::StrMultiByteToWideChar("\x80z"), L"\uFFFDz");
    EXPECT_EQ(CLowString::StrMultiByteToWideChar("a\xE2\x82"), L"a\uFFFD");  // cut off

    wchar_t out[2];
    // Two characters fill the two slots exactly: this overload counts no terminator and needs no
    // room for one.
    EXPECT_EQ(CLowString::StrMultiByteToWideChar("a\xC3\xA9", out, 2), 2);
    EXPECT_EQ(out[1], L'\u00E9');
    EXPECT_EQ(CLowString::StrMultiByteToWideChar("abc", out, 2), -1);
    EXPECT_EQ(CLowString::StrMultiByteToWideChar("", out, 2), 0);
}

TEST(CLowStringConvert, Utf8DecodersReadTheStressCasesAlike)
{
    for (const auto& c : MorvaTest::Utf8StressCases())
    {
        SCOPED_TRACE(c.name);
        const std::wstring decoded(c.decoded.begin(), c.decoded.end());
        EXPECT_EQ(CLowString::StrMultiByteToWideChar(c.bytes), decoded);
        // The byte count is always enough room, since every decoded character uses up at least one
        // byte.
        std::wstring buffer(c.bytes.size(), L'\0');
        ASSERT_EQ(CLowString::StrMultiByteToWideChar(c.bytes, buffer.data(), int(buffer.size())), int(decoded.size()));
        EXPECT_EQ(buffer.substr(0, decoded.size()), decoded);

        // The wide-buffer routine skips what the others replace, or fails on it when asked to.
        const int size = int(c.bytes.size());
        // With no output buffer the call only measures, yet it still validates.
        EXPECT_EQ(utf8_mbstowcs(kUtf8FailOnInvalid, c.bytes.data(), size, nullptr, 0) == -2, !c.wellFormed);
        std::u16string kept = MorvaTest::ToUtf16Units(c.decoded);
        if (!c.wellFormed)
        {
            // This erases every U+FFFD, so a malformed case must not also contain a properly
            // encoded one.
            std::erase(kept, u'\uFFFD');
        }
        std::wstring units(c.bytes.size(), L'\0');
        ASSERT_EQ(utf8_mbstowcs(0, c.bytes.data(), size, units.data(), int(units.size())), int(kept.size()));
        EXPECT_EQ(units.substr(0, kept.size()), std::wstring(kept.begin(), kept.end()));
    }
}

TEST(CLowStringConvert, MbsToWcsValidatesAndSplitsPairs)
{
    const char emoji[] = "\xF0\x9F\x98\x80";
    EXPECT_EQ(utf8_mbstowcs(0, emoji, 4, nullptr, 0), 2);
    wchar_t out[4] = {};
    EXPECT_EQ(utf8_mbstowcs(0, emoji, 4, out, 4), 2);
    EXPECT_EQ(out[0], wchar_t(0xD83D));
    EXPECT_EQ(out[1], wchar_t(0xDE00));
    EXPECT_EQ(utf8_mbstowcs(0, emoji, 4, out, 1), -1);

    struct Case
    {
        std::string bytes;
        // Units left when the flag is not set and the bad bytes are skipped.
        int lenient;
    };
    const Case invalid[] = {
        {"\xC0\x80", 0},          // overlong
        {"\xE0\x80\x80", 0},      // overlong
        {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
        {"\xF5\x80", 0},          // no such lead
        {"\xED\xA0\x80", 0},      // a surrogate
        {"\xC3", 0},              // cut off
        {"\xC3"
         "a",
         1},  // the bad continuation is read again
        {"\x80"
         "ab",
         2},  // stray continuation
    };
    for (const Case& c : invalid)
    {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(utf8_mbstowcs(kUtf8FailOnInvalid, c.bytes.data(), int(c.bytes.size()), nullptr, 0), -2);
        EXPECT_EQ(utf8_mbstowcs(0, c.bytes.data(), int(c.bytes.size()), nullptr, 0), c.lenient);
    }
}

TEST(CLowStringConvert, WcsToMbsJoinsSurrogates)
{
    const wchar_t pair[] = {0xD83D, 0xDE00, 'a'};
    // The pair becomes one four-byte sequence and the letter adds one byte.
    EXPECT_EQ(utf8_wcstombs(0, pair, 3, nullptr, 0), 5);
    char out[8] = {};
    EXPECT_EQ(utf8_wcstombs(0, pair, 3, out, 8), 5);
    EXPECT_EQ(std::string(out, 5), "\xF0\x9F\x98\x80"
                                   "a");
    EXPECT_EQ(utf8_wcstombs(0, pair, 3, out, 4), -1);

    // Low before high is not a pair, so both surrogates count as lone; without the flag only the
    // letter survives.
    const wchar_t lone[] = {'a', 0xDC00, 0xD800};
    EXPECT_EQ(utf8_wcstombs(kUtf8FailOnLoneSurrogate, lone, 3, out, 8), -2);
    EXPECT_EQ(utf8_wcstombs(0, lone, 3, out, 8), 1);
    EXPECT_EQ(utf8_wcstombs(0, pair, 0, out, 8), 0);
}

TEST(CLowStringFormat, WideFormatter)
{
    wchar_t buf[64];
    EXPECT_EQ(FormatWide(buf, 64, L"%s=%d %c %5.2f%%", L"k\u00E9y", -42, L'\u00E9', 3.14159), 16);
    EXPECT_STREQ(buf, L"k\u00E9y=-42 \u00E9  3.14%");
    // A null string prints as "(null)", the star takes its width 4 from the arguments, and %hd
    // cuts 70000 to 16 bits: 70000 - 65536 = 4464.
    EXPECT_EQ(FormatWide(buf, 64, L"%s|%*d|%lx|%hd", static_cast<const wchar_t*>(nullptr), 4, 7, 0xABCDEFl, 70000), 23);
    EXPECT_STREQ(buf, L"(null)|   7|abcdef|4464");
    EXPECT_EQ(FormatWide(buf, 64, L"%p", reinterpret_cast<void*>(0x1234)), 16);
    EXPECT_STREQ(buf, L"0000000000001234");
}

TEST(CLowStringFormat, WideFormatterBounds)
{
    wchar_t buf[8];
    EXPECT_EQ(FormatWide(buf, 5, L"abcde"), -1);  // no room for the terminator
    EXPECT_EQ(FormatWide(buf, 6, L"abcde"), 5);
    EXPECT_EQ(FormatWide(buf, 0, L""), -1);
    EXPECT_EQ(FormatWide(buf, 8, L"ab%"), 2);  // lone '%' at the end
    EXPECT_STREQ(buf, L"ab");
    // %n still consumes its argument, the 5, so %d prints the 6.
    EXPECT_EQ(FormatWide(buf, 8, L"%n%d", 5, 6), 1);  // %n never writes through an argument
    EXPECT_STREQ(buf, L"6");

    std::wstring large(400, L'\0');
    EXPECT_EQ(FormatWide(large.data(), large.size(), L"%300d", 1), 300);
    EXPECT_EQ(large[299], L'1');
    // Here it is the format specification itself that is long; its leading zeros must not disturb
    // the width of 70.
    EXPECT_EQ(FormatWide(large.data(), large.size(),
                         L"%0000000000000000000000000000000000000000000000000000000000000000070d", 1),
              70);

    wchar_t sized[8];
    EXPECT_EQ(CLowString::StrSPrintf(sized, 8, L"%d", 1234567), 7);
    EXPECT_EQ(CLowString::StrSPrintf(sized, 7, L"%d", 1234567), -1);
    char narrow[8];
    // The narrow overload differs from the wide one on overflow: it truncates, terminates, and
    // returns the full length of 10 instead of -1.
    EXPECT_EQ(CLowString::StrSPrintf(narrow, 8, "%s", "abcdefghij"), 10);
    EXPECT_STREQ(narrow, "abcdefg");
}
