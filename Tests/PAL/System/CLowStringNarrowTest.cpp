/*
 * The char-based string helpers are held to their own rules here, which differ in places from the
 * C library functions they resemble. Comparisons order bytes as signed values, the two substring
 * searches disagree about an empty needle, and the number parsers accept less than strtod and atoi
 * do. Callers depend on these differences, so replacing a helper with its library counterpart
 * would fail these tests.
 */
#include "PAL/System/CLowString.h"

#include <gtest/gtest.h>

#include <cstdlib>

TEST(CLowStringNarrow, NCmpStopsAtBoundAndTerminator)
{
    struct Case
    {
        const char* a;
        const char* b;
        unsigned n;
        // The exact value is compared, not just its sign.
        int expected;
    };
    // With signed bytes 0xC3 is -61. It therefore sorts below 'a' and even below the terminator,
    // which is why "a" is greater than "a\xC3". A bound of 0 makes any two strings equal.
    const Case cases[] = {
        {"ab", "ab", 5, 0},   {"a", "ab", 5, -1}, {"ab", "ax", 1, 0},   {"ab", "ax", 0, 0},
        {"a", "a\xC3", 5, 1}, {"b", "a", 1, 1},   {"\xC3", "a", 1, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.a << " vs " << c.b << " n=" << c.n);
        EXPECT_EQ(CLowString::StrNCmpA(c.a, c.b, c.n), c.expected);
    }
}

TEST(CLowStringNarrow, ComparesBytesAsSignedChars)
{
    EXPECT_EQ(CLowString::StrCmpA("abc", "abc"), 0);
    EXPECT_LT(CLowString::StrCmpA("\xC3", "a"), 0);
    EXPECT_EQ(CLowString::StrICmpA("HeLLo", "hello"), 0);
    EXPECT_GT(CLowString::StrICmpA("b", "A"), 0);
}

TEST(CLowStringNarrow, SearchesFollowTheirEmptyStringRules)
{
    const char* hay = "Hello World";
    EXPECT_EQ(CLowString::StrStrA(hay, "World"), hay + 6);
    EXPECT_EQ(CLowString::StrStrA(hay, ""), hay);
    // An empty needle matches at the start of a text unless that text is empty too; the
    // case-insensitive search never matches an empty needle.
    EXPECT_EQ(CLowString::StrStrA("", ""), nullptr);
    EXPECT_EQ(CLowString::StrIStrA(hay, "WORLD"), hay + 6);
    EXPECT_EQ(CLowString::StrIStrA(hay, ""), nullptr);
    EXPECT_EQ(CLowString::StrIStrA(hay, "worlds"), nullptr);
    EXPECT_EQ(CLowString::StrChrA(hay, 'o'), hay + 4);
    EXPECT_EQ(CLowString::StrRChrA(hay, 'o'), hay + 7);
    EXPECT_EQ(CLowString::StrChrA(hay, '\0'), hay + 11);
    EXPECT_EQ(CLowString::StrChrA(hay, 'z'), nullptr);
}

TEST(CLowStringNarrow, FindStaysInsideTheGivenLength)
{
    const char buf[] = {'a', 'b', 'c', 'd'};  // not terminated
    EXPECT_EQ(CLowString::StrFind("cd", buf, 4), 2);
    // The match would need the byte at index 3, which lies outside the given length.
    EXPECT_EQ(CLowString::StrFind("cd", buf, 3), -1);
    EXPECT_EQ(CLowString::StrFind("abcde", buf, 4), -1);
    EXPECT_EQ(CLowString::StrFind("a", buf, 0), -1);
    EXPECT_EQ(CLowString::StrFind("", buf, 4), 0);
}

TEST(CLowStringNarrow, ParsesNumbersWithoutSignOrSpaceSkipping)
{
    // A non-null start value proves that the parser itself writes the null, its sign that the
    // whole text was read.
    char* end = reinterpret_cast<char*>(1);
    EXPECT_DOUBLE_EQ(CLowString::StrToDoubleA("-1.25", &end), -1.25);
    EXPECT_EQ(end, nullptr);
    const char* text = "1e3";
    // Exponents are not understood: parsing stops at the 'e', and the end pointer shows where.
    EXPECT_DOUBLE_EQ(CLowString::StrToDoubleA(text, &end), 1.0);
    EXPECT_EQ(end, text + 1);

    EXPECT_EQ(CLowString::StrToIntA("-42"), -42);
    EXPECT_EQ(CLowString::StrToIntA(" 7"), 0);
    EXPECT_EQ(CLowString::StrToIntA("+7"), 0);
    // 4294967297 is 2^32 + 1, which leaves 1.
    EXPECT_EQ(CLowString::StrToIntA("4294967297"), 1);  // wraps in 32 bits
}

TEST(CLowStringNarrow, CopiesAndAffixes)
{
    char* copy = CLowString::StrDupA("map");
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "map");
    // The copy belongs to the caller and is released with free, not delete.
    std::free(copy);

    char buf[16] = "ab";
    EXPECT_STREQ(CLowString::StrCatA(buf, "cd"), "abcd");
    // The conversion overwrites the buffer from its start and does not append to "abcd".
    EXPECT_STREQ(CLowString::StrConvertToA(buf, L"x\u0141y"), "xAy");  // low byte of U+0141

    EXPECT_TRUE(CLowString::StartsWith("file.pak", ""));
    EXPECT_TRUE(CLowString::StartsWith("file.pak", "file"));
    EXPECT_FALSE(CLowString::StartsWith("fi", "file"));
    EXPECT_TRUE(CLowString::EndsWith("file.pak", ".pak"));
    // A suffix longer than the text must be rejected before any comparison, which would otherwise
    // start ahead of the text.
    EXPECT_FALSE(CLowString::EndsWith("pak", "a.pak"));
}

TEST(CLowStringNarrow, CharCaseMapsOnlyAscii)
{
    EXPECT_EQ(CLowString::StrToUpper('a'), 'A');
    EXPECT_EQ(CLowString::StrToLower('Z'), 'z');
    EXPECT_EQ(CLowString::StrToUpper('\xE9'), '\xE9');
}
