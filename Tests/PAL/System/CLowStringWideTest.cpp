/*
 * Character classes, case maps and the wide string routines are tested against fixed expectations
 * tied to Unicode 5.0, not to the tables of the installed C library. Single code points are
 * checked first, through tables of cases, and the string routines built on such maps follow:
 * searches, comparisons, number parsing and folding in place. A newer Unicode table would change
 * several expected values, so these cases also guard against an innocent-looking switch to
 * towupper or iswalpha.
 */
#include "PAL/System/CLowString.h"

#include <gtest/gtest.h>

TEST(CLowStringCase, CodePointMapsAreUnicode50Simple)
{
    struct Case
    {
        char32_t c;
        char32_t upper;
        char32_t lower;
    };
    // A code point without a simple one-to-one map comes back unchanged. The maps need not be
    // inverses: U+0130 lowers to 'i', but upper-casing that gives a plain 'I'.
    const Case cases[] = {
        {U'a', U'A', U'a'},
        {0x00E9, 0x00C9, 0x00E9},
        {0x0130, 0x0130, 0x0069},
        {0x1F80, 0x1F88, 0x1F80},
        {0x00DF, 0x00DF, 0x00DF},  // no simple upper-case map
        {0x1E9E, 0x1E9E, 0x1E9E},  // added after 5.0
        {0x0370, 0x0370, 0x0370},
        {0xA640, 0xA640, 0xA640},
        {0x13A0, 0x13A0, 0x13A0},  // Cherokee lower case came
                                   // later
        {0x10D0, 0x10D0, 0x10D0},  // so did Georgian Mtavruli
        {0x10A0, 0x10A0, 0x2D00},
        {0x2C65, 0x023A, 0x2C65},     // both letters exist in 5.0
        {0x1F600, 0x1F600, 0x1F600},  // above the tables
        {0xFF41, 0xFF21, 0xFF41},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << uint32_t(c.c));
        EXPECT_EQ(uint32_t(CLowString::StrToUpper(c.c)), uint32_t(c.upper));
        EXPECT_EQ(uint32_t(CLowString::StrToLower(c.c)), uint32_t(c.lower));
        // The wchar_t overload must agree with the char32_t one over the whole table, including
        // U+1F600.
        EXPECT_EQ(uint32_t(CLowString::StrToUpper(wchar_t(c.c))), uint32_t(c.upper));
    }
}

TEST(CLowStringCase, ClassesOfUnicode50)
{
    struct Case
    {
        // A plain int lets the table include -1, which belongs to no class.
        int c;
        bool digit, space, hex, alpha;
    };
    // The classes are not derivable from one another. The Arabic-Indic nine U+0669 is a digit but
    // not a hex digit, whereas the fullwidth five U+FF15 is both, and the superscript two U+00B2
    // is neither.
    const Case cases[] = {
        {'7', true, false, true, false},      {0x0669, true, false, false, false},
        {0xFF15, true, false, true, false},   {0x00B2, false, false, false, false},
        {' ', false, true, false, false},     {0x3000, false, true, false, false},
        {0x180E, false, true, false, false},  {0x200B, false, false, false, false},
        {'f', false, false, true, true},      {0xFF46, false, false, true, true},
        {0x4E00, false, false, false, true},  {0x1D62, false, false, false, true},
        {0x207F, false, false, false, true},  {0xA015, false, false, false, false},
        {0x0345, false, false, false, true},  {0x2160, false, false, false, true},
        {0x24B6, false, false, false, true},  {0x19B0, false, false, false, false},
        {0x02B0, false, false, false, false}, {0x1F600, false, false, false, false},
        {-1, false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << std::hex << c.c);
        // Comparing with 0 first accepts any nonzero result as true.
        EXPECT_EQ(CLowString::StrIsDigit(c.c) != 0, c.digit);
        EXPECT_EQ(CLowString::StrIsSpace(c.c) != 0, c.space);
        EXPECT_EQ(CLowString::StrIsXDigit(c.c) != 0, c.hex);
        EXPECT_EQ(CLowString::StrIsAlpha(c.c) != 0, c.alpha);
    }
}

TEST(CLowStringCase, ScriptSets)
{
    // This test asks that every character belong to the set, so an empty string passes. StrIsCjk
    // and StrIsPrivate ask for at least one member, so for them an empty string has none and one
    // match in mixed text is enough.
    EXPECT_TRUE(CLowString::StrIsLgc(L""));
    // Null is not treated like the empty string. The cast selects the string overload.
    EXPECT_FALSE(CLowString::StrIsLgc(static_cast<const wchar_t*>(nullptr)));
    EXPECT_TRUE(CLowString::StrIsLgc(L"Stra\u00DFe \u041C\u0438\u0440"));
    EXPECT_FALSE(CLowString::StrIsLgc(L"a\u4E00"));
    EXPECT_FALSE(CLowString::StrIsCjk(L""));
    EXPECT_TRUE(CLowString::StrIsCjk(L"a\u4E00"));
    EXPECT_TRUE(CLowString::StrIsPrivate(0xE000));
    EXPECT_FALSE(CLowString::StrIsPrivate(0x4E00));
    EXPECT_TRUE(CLowString::StrIsPrivate(L"x\uE000"));
    EXPECT_FALSE(CLowString::StrIsPrivate(L"\u4E00"));
    EXPECT_TRUE(CLowString::StrIsArabic(0x0627));
    EXPECT_TRUE(CLowString::StrIsHebrew(L"\u05D0"));
    EXPECT_TRUE(CLowString::StrIsThai(0x0E01));
    EXPECT_TRUE(CLowString::StrIsHindi(0x0915));
    EXPECT_FALSE(CLowString::StrIsHindi(0x1F600));
}

TEST(CLowStringWide, CaseInsensitiveComparisonsUseTheLowerMap)
{
    EXPECT_EQ(CLowString::StrICmp(L"\u00C9COLE", L"\u00E9cole"), 0);
    EXPECT_LT(CLowString::StrICmp(L"abc", L"ABD"), 0);
    EXPECT_EQ(CLowString::StrNICmp(L"ABCx", L"abcy", 3), 0);
    EXPECT_LT(CLowString::StrNICmp(L"ab", L"abc", 5), 0);
    // The result is the index of the first difference after folding case, here 2 for 'c' against
    // 'x'; equal text gives 0.
    EXPECT_EQ(CLowString::StrICmpDiffChar(L"abcd", L"ABxd", 4), 2u);
    EXPECT_EQ(CLowString::StrICmpDiffChar(L"ab", L"AB", 2), 0u);
    EXPECT_EQ(CLowString::StrICmpDiffChar(L"a", L"ab", 3), 2u);

    const wchar_t* hay = L"Stra\u00DFe \u00C9TAT";
    // Six letters and a space come before the match, and the returned pointer leads into the
    // original text.
    EXPECT_EQ(CLowString::StrIStr(hay, L"\u00E9tat"), hay + 7);
    EXPECT_EQ(CLowString::StrIStr(hay, L""), nullptr);
    EXPECT_EQ(CLowString::StrStr(hay, L""), hay);
    EXPECT_EQ(CLowString::StrStr(L"", L""), nullptr);
}

// Runs of digits compare by their numeric value, so "file9" comes before "file10" although '9' is
// greater than '1'. Leading zeros do not count: "x007" and "x7" compare equal, so a result of 0
// does not mean that the strings are identical.
TEST(CLowStringWide, HumanOrder)
{
    struct Case
    {
        const wchar_t* a;
        const wchar_t* b;
        int sign;
    };
    const Case cases[] = {
        {L"file9", L"file10", -1}, {L"a1", L"ab", -1}, {L"x007", L"x7", 0},
        {L"", L"a", -1},           {L"", L"", 0},      {L"a", L"", 1},
        {L"x7", L"x7b", -1},       {L"b", L"a", 1},    {L"v2.10", L"v2.9", 1},
        {L"7a", L"7a", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "case " << (&c - cases));
        const int result = CLowString::StrHumanCmp(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since the table fixes only the order.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
    }
    EXPECT_EQ(CLowString::StrHumanCmp(L"a1", L"ab"), -1);
}

TEST(CLowStringWide, NumbersAndCaseInPlace)
{
    bool ok = false;
    // The leading number is returned even when trailing text makes the flag false, so callers that
    // need strict parsing have to check the flag.
    EXPECT_EQ(CLowString::StrToInt(L"12x", &ok), 12);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CLowString::StrToInt(L"-42", &ok), -42);
    EXPECT_TRUE(ok);
    // A lone minus sign counts as a valid 0.
    EXPECT_EQ(CLowString::StrToInt(L"-", &ok), 0);
    EXPECT_TRUE(ok);

    wchar_t* end = reinterpret_cast<wchar_t*>(1);
    EXPECT_EQ(CLowString::StrToLong(L"-5", &end, 16), -5);
    EXPECT_EQ(end, nullptr);
    EXPECT_DOUBLE_EQ(CLowString::StrToDouble(L"3.5", &end), 3.5);

    // Both case functions change the text in place, so it has to be a writable array.
    wchar_t text[] = L"\u00E9t\u00E9 \u0130";
    EXPECT_STREQ(CLowString::StrUpper(text), L"\u00C9T\u00C9 \u0130");
    // This works on the upper-cased result. The last letter ends up as a plain 'i', so upper then
    // lower does not restore the input.
    EXPECT_STREQ(CLowString::StrLower(text), L"\u00E9t\u00E9 i");
    EXPECT_EQ(CLowString::StrLen(nullptr), 0u);
    EXPECT_EQ(CLowString::StrLenW(L"abc"), 3u);
    EXPECT_EQ(CLowString::StrCLen(L""), 0u);
}

TEST(CLowStringWide, AsciiFolding)
{
    wchar_t text[] = L"\u00C6\u00F8\u0139\u013A\u01C4\uFF01\uFF21\u00E9\u0386\u0663\u1EA0\u4E00";
    // Folding replaces one character by one character and keeps the length at 12. Characters
    // without a replacement stay as they are, and a result need not be ASCII: U+0386 only loses
    // its accent and becomes U+0391.
    CLowString::StrConvertUTA(text);
    EXPECT_STREQ(text, L"AoLI\u01C4\uFF01Ae\u03913A\u4E00");
    CLowString::StrConvertUTA(nullptr);
}
