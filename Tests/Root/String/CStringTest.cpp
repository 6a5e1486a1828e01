/*
 * Covers the core of CString: construction, length, comparison, hashing, iteration and
 * stream-style appending. Size is in bytes and length in characters, and both stay defined for
 * malformed UTF-8, where a broken stretch still counts as one or more characters. Forward,
 * backward and reverse iterators have to agree on those character borders, because lengths and
 * distances are checked against them.
 */
#include "Root/Source/String/CString.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_map>

using Root::CString;

TEST(CString, LengthCountsCharacters)
{
    struct Case
    {
        const char* bytes;
        uint32_t length;
        uint32_t size;
    };
    const Case cases[] = {
        {"", 0, 0},
        {"abc", 3, 3},
        {"\xC3\xA9", 1, 2},           // é
        {"\x80", 1, 1},               // stray continuation byte
        {"a\xE2", 2, 2},              // lead byte cut off by the end
        {"\xF0\x9F\x98\x80x", 2, 5},  // emoji
        {"\xFF\xF8\x80\x80", 4, 4},   // bytes that never lead
        {"\xE2\x82"
         "a",
         2, 3},              // a cut sequence ends before the byte that cannot continue it
        {"\xC0\xAF", 1, 2},  // an overlong '/'
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.bytes)));
        const CString s(c.bytes);
        EXPECT_EQ(s.GetLength(), c.length);
        EXPECT_EQ(s.GetBufferSize(), c.size);
        uint32_t steps = 0;
        for (Root::Utf8Iterator it = s.begin(); it != s.end(); ++it)
        {
            // Stops the test if a step jumps over end(), which would otherwise let the loop run on
            // past the text.
            ASSERT_LT(steps++, c.length) << "stepped past the end";
        }
        EXPECT_EQ(steps, c.length);
    }
}

TEST(CString, ConstructionAndAssignmentEdgeCases)
{
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr)).IsEmpty());
    // The count of 3 takes in the literal's terminator, yet the result equals the two-byte text,
    // so reading stops there.
    EXPECT_EQ(CString("\xC3\xA9", 3), "\xC3\xA9");
    EXPECT_EQ(CString("abc", 2), "ab");
    EXPECT_TRUE(CString("abc", 0).IsEmpty());
    EXPECT_TRUE(CString(static_cast<const char*>(nullptr), 4).IsEmpty());
    EXPECT_EQ(CString(U'\u00E9', 2), "\xC3\xA9\xC3\xA9");
    EXPECT_EQ(CString('-', 3), "---");
    EXPECT_EQ(CString({U'a', U'\U0001F600'}), "a\xF0\x9F\x98\x80");
    // Built from a byte vector, the string keeps the zero byte and the size is 3.
    EXPECT_EQ(CString(std::vector<unsigned char>{0x61, 0x00, 0x62}).GetBufferSize(), 3u);

    CString s("keep");
    // Assigning or appending a null pointer leaves the text alone, whereas constructing from one
    // gives an empty string. The cast picks the const char* overload.
    s = static_cast<const char*>(nullptr);
    EXPECT_EQ(s, "keep");
    s += static_cast<const char*>(nullptr);
    EXPECT_EQ(s, "keep");
    s = U'\u20AC';
    EXPECT_EQ(s, "\xE2\x82\xAC");
    EXPECT_EQ(s + U'!' + "?" + '.', "\xE2\x82\xAC!?.");
    EXPECT_EQ(s + static_cast<const char*>(nullptr), s);
    EXPECT_EQ(s + s, "\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_EQ(CString() + CString(), "");

    std::string source = "moved";
    CString moved(std::move(source));
    CString target(std::move(moved));
    EXPECT_EQ(target, "moved");
    // The test relies on a moved-from CString being empty, not just in some valid state.
    EXPECT_TRUE(moved.IsEmpty());
}

TEST(CString, ComparisonIsByUnsignedBytes)
{
    const CString empty;
    const CString a("a");
    EXPECT_LT(empty, a);
    EXPECT_LT(a, CString("ab"));
    EXPECT_LT(CString("z"), CString("\xC3\xA9"));  // 0xC3 sorts above ASCII
    EXPECT_EQ(CString("abc").Compare("abc"), 0);
    EXPECT_LT(CString("ab").Compare("abc"), 0);
    EXPECT_GT(CString("b").Compare(CString("abc")), 0);
    EXPECT_TRUE(CString("abc") < std::string("abd"));
    EXPECT_TRUE(CString("ab") >= std::string("ab\0z", 4));  // a std::string is taken as its C string
    EXPECT_TRUE("abc" == CString("abc"));
    // Constructing from a std::string keeps what follows the zero byte, so this differs from "a",
    // although comparing with a std::string directly stops at that byte.
    EXPECT_NE(CString(std::string("a\0b", 3)), CString("a"));
    EXPECT_TRUE(CString("file.pak").StartsWith(""));
    EXPECT_TRUE(CString("file.pak").EndsWith(".pak"));
    EXPECT_FALSE(CString("pak").EndsWith("a.pak"));
}

TEST(CString, CompareNoCaseUsesUpperCaseMaps)
{
    struct Case
    {
        const char* a;
        const char* b;
        int expected;
    };
    // The result is exactly -1, 0 or 1. Case is ignored before length counts, so "abc" against
    // "ABCD" is -1 only because it is shorter. A stray byte ranks above "a".
    const Case cases[] = {
        {"\xC3\xA9", "\xC3\x89", 0},  // é, É
        {"Stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E",
         0},
        {"abc", "ABCD", -1},
        {"ABCD", "abc", 1},
        {"", "", 0},
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81", -1},  // above U+FFFF: compared unmapped
        {"a", "\x80", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.a << " / " << c.b);
        EXPECT_EQ(CString(c.a).CompareNoCase(c.b), c.expected);
    }
}

TEST(CString, HashIsDjb2XorOverSignedBytes)
{
    EXPECT_EQ(CString().GetIntHash(), 0u);
    // Empty text hashes to 0, but a string holding one zero byte gives the seed 5381: hashing
    // starts from the seed and ends at the first zero byte. For "a" the step is 5381 * 33 =
    // 177573, then XOR 97, giving 177604.
    EXPECT_EQ(CString(std::string(1, '\0')).GetIntHash(), 5381u);
    EXPECT_EQ(CString("a").GetIntHash(), 177604u);
    EXPECT_EQ(CString("\xC3").GetIntHash(), (5381u * 33u) ^ uint32_t(-61));
    // The 32-bit hash is widened as a signed number. Its top bit is set here, so the upper half of
    // a 64-bit size_t is filled with ones.
    EXPECT_EQ(std::hash<CString>()(CString("\xC3")), size_t(int64_t(int32_t((5381u * 33u) ^ uint32_t(-61)))));

    std::unordered_map<CString, int> map{{"one", 1}, {"\xC3\xA9t\xC3\xA9", 2}};
    EXPECT_EQ(map.at("\xC3\xA9t\xC3\xA9"), 2);
}

TEST(CString, IteratorsStepDecodeAndMeasure)
{
    const CString s("a\xC3\xA9\xF0\x9F\x98\x80");
    Root::Utf8Iterator it = s.begin();
    EXPECT_EQ(*it, U'a');
    // The increment moves the iterator itself to é, and the checks below count from there.
    EXPECT_EQ(*++it, U'\u00E9');
    EXPECT_EQ(it.GetUtf8(), "\xC3\xA9");
    EXPECT_EQ(*(it + 1), U'\U0001F600');
    EXPECT_EQ((it + 1).GetUtf16(), u"\U0001F600");
    EXPECT_EQ(it + 2, s.end());
    EXPECT_EQ((s.end() - 1) - 1, it);
    EXPECT_EQ(s.end() - s.begin(), 3);
    // Distances are counted in characters and cannot be negative: subtracting a later position
    // from an earlier one throws.
    EXPECT_THROW(static_cast<void>(s.begin() - s.end()), std::invalid_argument);

    int length = 0;
    // GetData returns the first byte of the character and writes its size in bytes: the emoji
    // starts at byte 3 and takes 4.
    EXPECT_EQ((it + 1).GetData(length), s.GetBuffer() + 3);
    EXPECT_EQ(length, 4);

    // A position into a std::string steps by the same rule and stops at the terminator.
    const std::string bytes("\xC3\xA9"
                            "b\xE2");
    // The second argument marks the start of the text, the limit for steps backward.
    Root::Utf8Iterator plain(bytes.cbegin(), bytes.cbegin());
    EXPECT_EQ(*plain, U'\u00E9');
    EXPECT_EQ(*++plain, U'b');
    EXPECT_EQ(++plain, Root::Utf8Iterator(bytes.cbegin() + 3, bytes.cbegin()));
    // E2 announces three bytes but is the last one, so it counts as one character and the step
    // ends at byte 4, not beyond. Stepping back returns to byte 3.
    EXPECT_EQ(++plain, Root::Utf8Iterator(bytes.cend(), bytes.cbegin()));
    EXPECT_EQ(--plain, Root::Utf8Iterator(bytes.cbegin() + 3, bytes.cbegin()));

    // Malformed text is counted as it is stepped through.
    const CString invalid("a\xC3");
    EXPECT_EQ(invalid.end() - invalid.begin(), 2);
}

TEST(CString, ReverseIteratorsMirrorForwardOnes)
{
    const CString s("x\xC3\xA9");
    Root::ReverseUtf8Iterator it = s.rbegin();
    int length = 0;
    // A reverse iterator stands on its character, not one past it as std::reverse_iterator's base
    // does, so the data of é starts at byte 1.
    EXPECT_EQ(it.GetData(length), s.GetBuffer() + 1);
    EXPECT_EQ(length, 2);
    EXPECT_EQ(*it, U'\u00E9');
    EXPECT_EQ(it.GetUtf8(), "\xC3\xA9");
    EXPECT_EQ(*++it, U'x');
    EXPECT_EQ(it.GetEfectiveIndex(), s.GetBuffer());
    EXPECT_EQ(it + 1, s.rend());
    EXPECT_EQ(s.rend() - 2, s.rbegin());

    // Backward steps count stray bytes as forward steps do, and never pass the first byte.
    const CString stray("\x80\x80");
    EXPECT_EQ(stray.rbegin() + 2, stray.rend());
    EXPECT_EQ(stray.end() - 2, stray.begin());
}

TEST(CString, AppendsValuesAsAnOstreamWritesThem)
{
    CString s;
    // Numbers take the default stream form: 0.1 has no padding zeros and true is 1.
    s << 42 << ' ' << 0.1 << ' ' << true << ' ' << CString("x") << "y";
    EXPECT_EQ(s, "42 0.1 1 xy");
}
