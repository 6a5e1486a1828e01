#include "Library/Source/String/CRegexp.h"
#include "Library/Source/String/InvalidExpressionException.h"
#include "Library/Source/String/TRex.h"

#include "Root/Source/String/CStringConversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Library::CRegexp;
using Root::CString;

namespace
{
using TRexPtr = std::unique_ptr<Library::TRex, decltype(&Library::trex_free)>;

TRexPtr Compile(const std::u32string& pattern, const char32_t** error = nullptr)
{
    return TRexPtr(Library::trex_compile(pattern.c_str(), error), &Library::trex_free);
}

// The compile error of pattern, or "compiled".
std::u32string CompileError(const std::u32string& pattern)
{
    const char32_t* error = nullptr;
    return Compile(pattern, &error) ? U"compiled" : std::u32string(error ? error : U"no message");
}

// The captures of the leftmost match, or {"no match"}.
std::vector<std::string> Captures(const char* pattern, const char* text)
{
    std::vector<CString> subs{"stale"};
    if (!CRegexp::Match(pattern, text, &subs))
        return {"no match"};
    std::vector<std::string> captures;
    for (const CString& sub : subs)
        captures.emplace_back(sub.GetBuffer());
    return captures;
}

struct TCaptureCase
{
    const char* pattern;
    const char* text;
    std::vector<std::string> captures;
};

void ExpectCaptures(std::initializer_list<TCaptureCase> cases)
{
    for (const TCaptureCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.pattern << " on \"" << c.text << '"');
        EXPECT_EQ(Captures(c.pattern, c.text), c.captures);
    }
}

const std::vector<std::string> kNoMatch{"no match"};
}  // namespace

TEST(CRegexp, AvoidEntryPatterns)
{
    const char* kind = "^(country|tolls|ferries|highways|unpaved)$";
    const char* scoped = "^([a-zA-Z0-9]{3,10}):(country|tolls|ferries|highways|unpaved)$";
    ExpectCaptures({
        {kind, "tolls", {"tolls", "tolls"}},
        {kind, "unpaved", {"unpaved", "unpaved"}},
        {kind, "toll", kNoMatch},
        {kind, "tollsx", kNoMatch},
        {kind, "xtolls", kNoMatch},
        {scoped, "svk:tolls", {"svk:tolls", "svk", "tolls"}},
        {scoped, "abcdefghij:ferries", {"abcdefghij:ferries", "abcdefghij", "ferries"}},
        {scoped, "sk:tolls", kNoMatch},
        {scoped, "abcdefghijk:tolls", kNoMatch},
        {scoped, "svk:specialarea", kNoMatch},
    });
}

TEST(CRegexp, RepetitionsStopAtTheFirstCountThatLetsTheRestMatch)
{
    ExpectCaptures({
        {"a*ab", "aaab", {"aab"}},  // no backtracking into the repetition
        {"a+", "baaa", {"aaa"}},
        {"^a{2}", "aaa", {"aa"}},
        {"^a{2,}$", "aaaa", {"aaaa"}},
        {"^a{2,3}$", "aaaa", kNoMatch},
        {"^a{2,3}b", "aaab", {"aaab"}},
        {"colou?r", "the color", {"color"}},
        {"^(ab)+$", "ababab", {"ababab", "ab"}},  // a group keeps what it captured when first entered
        {"(?:ab)+(c)", "xababc", {"ababc", "c"}},
        {"^([a-z]+)(\\d+)$", "abc123", {"abc123", "abc", "123"}},
        {"*a", "*a", {"*a"}},     // a leading * is a character
        {"a*?", "aa?", {"aa?"}},  // so is a ? after a quantifier
    });
}

TEST(CRegexp, AnchorsClassesAndBoundaries)
{
    ExpectCaptures({
        {"x*$", "abc", kNoMatch},  // the end position is never a start position
        {"$", "abc", kNoMatch},
        {"a", "", kNoMatch},
        {"a*", "", kNoMatch},
        {"a.", "a", kNoMatch},  // nothing that consumes matches at the end
        {"c[^x]", "abc", kNoMatch},
        {"c[^x]", "abcd", {"cd"}},
        {"^b", "ab", kNoMatch},
        {"a^b", "a^b", {"a^b"}},  // ^ later in a list is a character
        {"\\bb", "ab b", {"b"}},
        {"\\Bb", "b ab", {"b"}},
        {"[a-c\\d_]+", "--b3_x", {"b3_"}},
        {"[-a]+", "x-a-", {"-a-"}},
        {"[\\n-\\r]", "a\vb", {"\v"}},
        {"\\d+\\.\\d", "v 12.5", {"12.5"}},
        {"\\w+", "  snake_case1!", {"snake_case1"}},
        {"\\x+", "zzBEEFy", {"BEEF"}},
        {"\\s\\S", "a\tb", {"\tb"}},
        {"\\l+", "ABcd9E", {"cd9"}},
        {"\\u+", "abCD9e", {"CD9"}},
        {"\\p\\P", "a.b", {".b"}},
        {"\\c", "a\x01", {"\x01"}},
        {"(a)|(b)", "b", {"b", "", "b"}},
        {"x(y)?z", "xz", {"xz", ""}},
    });
}

TEST(CRegexp, CharactersOutsideLatin1NeedABackslash)
{
    EXPECT_EQ(CompileError(U"\u010D"), U"letter expected");
    ExpectCaptures({{"\\\xC4\x8D+", "a\xC4\x8D\xC4\x8D", {"\xC4\x8D\xC4\x8D"}}});
}

TEST(CRegexp, CompileErrors)
{
    struct Case
    {
        std::u32string pattern;
        std::u32string error;
    };
    const Case cases[] = {
        {U"a**", U"unexpected character"},
        {U"a++", U"unexpected character"},
        {U"a)", U"unexpected character"},
        {U"(a**)", U"expected parenthes"},
        {U"()", U"expected parenthes"},
        {U"(a", U"expected parenthes"},
        {U"(?x)", U"expected parenthes"},
        {U"a{2,x}", U"expected parenthes"},
        {U"a|", U"letter expected"},
        {U"", U"letter expected"},
        {U"[abc", U"letter expected"},
        {U"a\\", U"letter expected"},  // a trailing backslash escapes nothing
        {U"[a\\", U"letter expected"},
        {U"[]", U"empty class"},
        {U"[^]", U"empty class"},
        {U"[z-a]", U"invalid range"},
        {U"[a-\\z]", U"invalid range"},  // compared with the backslash
        {U"[\\d-z]", U"cannot use character classes in ranges"},
        {U"a{1234567890}", U"overflow in numeric constant"},
        {U"a{123456789}", U"compiled"},
        {U"a{x}", U"number expected"},
        {U"a{2;", U", or } expected"},
        {std::u32string(300, U'(') + U"a" + std::u32string(300, U')'), U"nesting too deep"},
        {std::u32string(200, U'(') + U"a" + std::u32string(200, U')'), U"compiled"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Root::CStringConversion::ToUtf8(c.pattern).GetBuffer());
        EXPECT_EQ(CompileError(c.pattern), c.error);
    }
    std::vector<CString> subs{"kept"};
    EXPECT_FALSE(CRegexp::Match("[]", "abc", &subs));
    EXPECT_EQ(subs, std::vector<CString>{"kept"});
}

TEST(CRegexp, ExceptionText)
{
    EXPECT_STREQ(Library::InvalidExpressionException(U"empty class").what(),
                 "Invalid regex expression \"empty class\"");
}

TEST(CRegexp, SearchAndSubexpressionInterface)
{
    const TRexPtr rex = Compile(U"(b+)(c)?");
    ASSERT_NE(rex, nullptr);
    const std::u32string text = U"abbd";
    const char32_t* begin = nullptr;
    const char32_t* end = nullptr;
    ASSERT_TRUE(Library::trex_search(rex.get(), text.c_str(), &begin, &end));
    EXPECT_EQ(begin - text.c_str(), 1);
    EXPECT_EQ(end - text.c_str(), 3);
    ASSERT_EQ(Library::trex_getsubexpcount(rex.get()), 3);
    Library::TRexMatch capture{nullptr, -1};
    ASSERT_TRUE(Library::trex_getsubexp(rex.get(), 1, &capture));
    EXPECT_EQ(capture.begin, begin);
    EXPECT_EQ(capture.len, 2);
    ASSERT_TRUE(Library::trex_getsubexp(rex.get(), 2, &capture));
    EXPECT_EQ(capture.begin, nullptr);
    EXPECT_FALSE(Library::trex_getsubexp(rex.get(), 3, &capture));
    EXPECT_FALSE(Library::trex_getsubexp(rex.get(), -1, &capture));

    // The range excludes what lies past its end.
    EXPECT_FALSE(Library::trex_searchrange(rex.get(), text.c_str(), text.c_str() + 1, &begin, &end));
    EXPECT_FALSE(Library::trex_searchrange(rex.get(), text.c_str() + 2, text.c_str() + 2, &begin, &end));
    EXPECT_FALSE(Library::trex_search(rex.get(), U"", &begin, &end));

    EXPECT_TRUE(Library::trex_match(rex.get(), U"bbc"));
    EXPECT_FALSE(Library::trex_match(rex.get(), U"bbcd"));
    EXPECT_FALSE(Library::trex_match(rex.get(), U"abb"));
}

TEST(CRegexp, PathologicalPatternsEndWithoutAMatch)
{
    const std::string as(20000, 'a');
    // Each repetition tries the rest of the pattern after every step: a power of the text length.
    EXPECT_FALSE(CRegexp::Match("a+a+a+a+a+a+a+a+b", as.c_str(), nullptr));
    // Repetitions of what matches nothing.
    EXPECT_FALSE(CRegexp::Match("((((a*)*)*)*)*b", as.c_str(), nullptr));
    EXPECT_TRUE(CRegexp::Match("(a*)*", "b", nullptr));
    // Chains longer than the matcher may recurse.
    std::string chain;
    for (int i = 0; i < 5000; ++i)
        chain += "a+";
    EXPECT_FALSE(CRegexp::Match(chain.c_str(), as.c_str(), nullptr));
    // Long plain patterns are no problem.
    EXPECT_TRUE(CRegexp::Match(as.c_str(), ("x" + as).c_str(), nullptr));
}
