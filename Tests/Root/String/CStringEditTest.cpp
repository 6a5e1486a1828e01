/*
 * Exercises searching, case mapping, trimming, formatting and editing of CString on text that
 * mixes characters of one to four bytes. Iterators step by whole characters, while many
 * expectations are byte offsets, so a helper turns one into the other. Edits work in place and one
 * test often chains several, so each expectation builds on the edits before it and iterators are
 * taken afresh from the changed string.
 */
#include "Root/Source/String/CString.h"

#include <gtest/gtest.h>

using Root::CString;

namespace
{
// The iterator must point into the current buffer of s; one taken before an edit, or from another
// string, would give a meaningless difference.
size_t ByteOffset(const CString& s, Root::Utf8Iterator it)
{
    return size_t(it.GetEfectiveIndex() - s.GetBuffer());
}
}  // namespace

TEST(CStringSearch, FindsCharactersAndBytes)
{
    const CString s("a\xC3\xA9"
                    "b\xC3\xA9");
    // The bytes are a at 0, é at 1, b at 3 and é at 4. Starting at begin() + 2 means starting at
    // b, byte 3, so the next search skips the first é.
    EXPECT_EQ(ByteOffset(s, s.Find(U'\u00E9')), 1u);
    EXPECT_EQ(ByteOffset(s, s.Find(U'\u00E9', s.begin() + 2)), 4u);
    EXPECT_EQ(ByteOffset(s, s.FindLast(U'\u00E9')), 4u);
    EXPECT_EQ(s.Find(U'z'), s.end());
    const CString empty;
    EXPECT_EQ(empty.Find(U'a'), empty.begin());
    EXPECT_EQ(ByteOffset(s, s.Find("b")), 3u);
    // An empty needle matches where the search starts, and FindLast places it at the end.
    EXPECT_EQ(s.Find(""), s.begin());
    EXPECT_EQ(s.Find("", s.begin() + 1), s.begin() + 1);
    EXPECT_EQ(s.FindLast(""), s.end());
    EXPECT_EQ(ByteOffset(s, s.FindLast("\xC3\xA9")), 4u);
    EXPECT_EQ(s.Left(s.begin() + 2), "a\xC3\xA9");
    EXPECT_EQ(s.Right(s.begin() + 2), "b\xC3\xA9");

    // A lead byte cut short never hides the character after it, and an overlong '/' is no '/'.
    const CString malformed("\xC3"
                            "A\xC0\xAF");
    EXPECT_EQ(ByteOffset(malformed, malformed.Find(U'A')), 1u);
    EXPECT_EQ(malformed.Find(U'/'), malformed.end());
    // The cut lead byte at 0 also reads as U+FFFD, so the search starts one character later to
    // reach C0 AF, which counts as a single character at byte 2.
    EXPECT_EQ(ByteOffset(malformed, malformed.Find(U'\uFFFD', malformed.begin() + 1)), 2u);
}

TEST(CStringSearch, FindNoCaseAcrossMultiByteCharacters)
{
    const CString s("Caf\xC3\xA9 \xC3\x89TAT \xD0\x9C\xD0\xB8\xD1\x80");  // "Café ÉTAT Мир"
    EXPECT_EQ(ByteOffset(s, s.FindNoCase("\xC3\x89")), 3u);
    EXPECT_EQ(ByteOffset(s, s.FindNoCase("\xC3\xA9tat")), 6u);
    EXPECT_EQ(ByteOffset(s, s.FindNoCase("\xD0\xBC\xD0\x98\xD0\xA0")), 12u);
    // Four characters in is the blank at byte 5, past the first é, so the match is the capital É
    // at byte 6.
    EXPECT_EQ(ByteOffset(s, s.FindNoCase("\xC3\xA9", s.begin() + 4)), 6u);
    EXPECT_EQ(s.FindNoCase("\xD0\xBC\xD0\xB8\xD1\x80x"), s.end());  // would run past the end
    EXPECT_EQ(s.FindNoCase(""), s.begin());
    EXPECT_EQ(s.FindNoCase("", s.end()), s.end());
    const CString empty;
    EXPECT_EQ(empty.FindNoCase("a"), empty.end());
}

TEST(CStringSearch, FindNoCaseInAsciiTextAndBesideCharactersThatLowerToAscii)
{
    const CString path("maps/Deu.PAK/deu.pak/x");
    EXPECT_EQ(ByteOffset(path, path.FindNoCase(".pak/")), 8u);
    // Starts one byte past the first dot at 8, which leaves the second ".pak/" at 16.
    EXPECT_EQ(ByteOffset(path, path.FindNoCase(".Pak/", path.begin() + 9)), 16u);
    EXPECT_EQ(path.FindNoCase(".pak/x/"), path.end());
    EXPECT_EQ(ByteOffset(path, path.FindNoCase("", path.begin() + 3)), 3u);
    // U+0130 lowers to "i" and the Kelvin sign U+212A to "k": ASCII needles match them.
    const CString dotted("D\xC4\xB0R.pa\xE2\x84\xAA/");
    // The matched text can be longer in bytes than the needle: "dir" covers four bytes here and
    // ".PAK/" seven. Adding the needle's size to the match would land in the wrong place.
    EXPECT_EQ(ByteOffset(dotted, dotted.FindNoCase("dir")), 0u);
    EXPECT_EQ(ByteOffset(dotted, dotted.FindNoCase(".PAK/")), 4u);
}

TEST(CStringCase, MakeUpperAndLower)
{
    struct Case
    {
        const char* input;
        const char* upper;
        const char* lower;
    };
    // Mapping can change the byte count: U+0130 shrinks from two bytes to one, and a stray byte
    // grows from one to three. ß has no single capital here and stays.
    const Case cases[] = {
        {"Stra\xC3\x9F"
         "e",
         "STRA\xC3\x9F"
         "E",
         "stra\xC3\x9F"
         "e"},
        {"\xC4\xB0", "\xC4\xB0", "i"},                                    // U+0130
        {"a\xF0\x9F\x98\x80", "A\xF0\x9F\x98\x80", "a\xF0\x9F\x98\x80"},  // emoji kept
        {"\x80", "\xEF\xBF\xBD", "\xEF\xBF\xBD"},                         // stray byte replaced
        {"", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(std::string(c.input)));
        CString upper(c.input);
        upper.MakeUpper();
        EXPECT_EQ(upper, c.upper);
        CString lower(c.input);
        lower.MakeLower();
        EXPECT_EQ(lower, c.lower);
    }
}

TEST(CStringCase, TrimAndFilter)
{
    CString s(" \t\xE3\x80\x80x y\xC2\xA0\xE3\x80\x80");  // U+3000 and U+00A0 around
    s.Trim();
    EXPECT_EQ(s, "x y");
    CString spaces("   ");
    spaces.Trim();
    EXPECT_TRUE(spaces.IsEmpty());

    CString dashed("- -x-");
    // The argument is a set of characters, not a prefix, so dash, blank and dash all go until x
    // stops it.
    dashed.TrimLeft(" -");
    EXPECT_EQ(dashed, "x-");
    dashed.TrimRight("-");
    EXPECT_EQ(dashed, "x");
    CString multi("\xC3\xA9\xC3\xA9"
                  "a\xC3\xA9");
    // The set is made of whole characters; both leading é go and the one at the end stays.
    multi.TrimLeft("\xC3\xA9");
    EXPECT_EQ(multi, "a\xC3\xA9");

    CString filtered("A-1, \xD0\x96\xD9\xA3 ok!");  // Ж and Arabic-Indic 3
    // Letters and digits of other scripts are kept along with the listed characters; comma, blanks
    // and exclamation mark go. With null nothing extra is kept, so the dash goes too.
    filtered.ANFilter("-");
    EXPECT_EQ(filtered, "A-1\xD0\x96\xD9\xA3ok");
    filtered.ANFilter(nullptr);
    EXPECT_EQ(filtered, "A1\xD0\x96\xD9\xA3ok");
}

TEST(CStringFormat, KeepsEveryByteOfLongOutputs)
{
    // With its terminator, 1023 characters fill exactly 1024 bytes and 1024 characters no longer
    // fit, so the two lengths test both sides of that size.
    for (size_t length : {0u, 1u, 1023u, 1024u, 5000u})
    {
        SCOPED_TRACE(length);
        const std::string text(length, 'x');
        // Old content shows that Format replaces the text and does not append, even when the
        // output is empty.
        CString s("old");
        s.Format("%s", text.c_str());
        EXPECT_EQ(s.GetBufferSize(), length);
        EXPECT_EQ(s, text.c_str());
    }
    CString s("old");
    s.FormatPriv("%s", "");
    EXPECT_TRUE(s.IsEmpty());

    const CString name("\xC3\xA9t\xC3\xA9");
    s.Format("%s=%d %.2f %c", name, 7, 1.5, 'x');
    EXPECT_EQ(s, "\xC3\xA9t\xC3\xA9=7 1.50 x");
}

TEST(CStringEdit, InsertReplaceRemove)
{
    CString s("a\xC3\xA9"
              "c");
    s.Insert(s.begin() + 1, "XY");
    EXPECT_EQ(s, "aXY\xC3\xA9"
                 "c");
    // Three characters in is é. Its two bytes give way to four, so the tail has to move.
    s.Replace(s.begin() + 3, U'\U0001F600');
    EXPECT_EQ(s, "aXY\xF0\x9F\x98\x80"
                 "c");
    // The returned iterator stands on the character after the removed one and is valid for the
    // changed string.
    Root::Utf8Iterator next = s.Remove(s.begin() + 3);
    EXPECT_EQ(s, "aXYc");
    EXPECT_EQ(*next, U'c');
    // The end of the range is not removed: X and Y go, c stays.
    EXPECT_EQ(s.Remove(s.begin() + 1, s.begin() + 3), s.begin() + 1);
    EXPECT_EQ(s, "ac");

    CString tail("x\xC3\xA9");
    const Root::Utf8Iterator removedAt = tail.Remove(tail.rbegin());
    EXPECT_EQ(removedAt, tail.end());
    EXPECT_EQ(tail, "x");
}

TEST(CStringEdit, ReplaceAllAndRemoveAllWorkOnWholeCharacters)
{
    // é (C3 A9), 馬 U+9A6C (E9 A9 AC), © U+00A9 (C2 A9)
    CString s("\xC3\xA9\xE9\xA9\xAC\xC2\xA9\xC3\xA9");
    // Both neighbours of é contain the byte A9, so replacing by single bytes would damage them.
    s.ReplaceAll(U'\u00E9', U'e');
    EXPECT_EQ(s, "e\xE9\xA9\xAC\xC2\xA9"
                 "e");
    s.RemoveAll(U'\u00A9');
    EXPECT_EQ(s, "e\xE9\xA9\xAC"
                 "e");
    s.RemoveAll(U'\0');
    EXPECT_EQ(s, "e\xE9\xA9\xAC"
                 "e");
    s.ReplaceAll(U'e', U'E');
    EXPECT_EQ(s, "E\xE9\xA9\xAC"
                 "E");
    s.RemoveAll(U'E');
    EXPECT_EQ(s, "\xE9\xA9\xAC");

    CString aaa("aaa");
    // Matches are taken from the left and do not overlap, so one pair goes and one a is left.
    aaa.RemoveAll("aa");
    EXPECT_EQ(aaa, "a");
    CString growing("a.b.c");
    // The replacement contains the pattern, so the search has to go on after the inserted text;
    // rescanning it would never end.
    growing.ReplaceAll(CString("."), CString(".."));
    EXPECT_EQ(growing, "a..b..c");
    // An empty pattern changes nothing.
    growing.ReplaceAll(CString(""), CString("x"));
    EXPECT_EQ(growing, "a..b..c");
    growing.RemoveAll(CString(".."));
    EXPECT_EQ(growing, "abc");
}
