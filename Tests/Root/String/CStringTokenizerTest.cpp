/*
 * Splits text at any character of a delimiter set and checks that empty tokens between, before and
 * after delimiters are kept. The tokenizer holds a position that NextToken and the seeking calls
 * move forward. HasMoreTokens can also change its state at the end of the text, so the order and
 * number of calls are part of what is tested.
 */
#include "Root/Source/String/CStringTokenizer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Root::CString;
using Root::CStringTokenizer;

namespace
{
std::vector<std::string> Tokens(const char* text, const char* delimiters, bool keepDelimiter = false)
{
    CStringTokenizer tokenizer(text, keepDelimiter, delimiters);
    std::vector<std::string> tokens;
    // Asks HasMoreTokens just once for each token, since a second call can use up a pending empty
    // token at the end.
    while (tokenizer.HasMoreTokens())
    {
        // The buffer belongs to a temporary token, so it is copied into the vector before that
        // token is destroyed.
        tokens.emplace_back(tokenizer.NextToken().GetBuffer());
    }
    return tokens;
}
}  // namespace

TEST(CStringTokenizer, KeepsEmptyTokens)
{
    struct Case
    {
        const char* text;
        const char* delimiters;
        bool keep;
        std::vector<std::string> expected;
    };
    // Two delimiters make three tokens, but empty text makes none, not one empty token. When
    // delimiters are kept, each stays at the end of the token before it, so "a;b;" ends with an
    // empty token.
    const Case cases[] = {
        {"a,,b", ",", false, {"a", "", "b"}},
        {"a,b,", ",", false, {"a", "b", ""}},
        {",a", ",", false, {"", "a"}},
        {",", ",", false, {"", ""}},
        {"a;b", ";", true, {"a;", "b"}},
        {"a;b;", ";", true, {"a;", "b;", ""}},
        {"abc", ",", false, {"abc"}},
        {"abc", "", false, {"abc"}},
        {"", ",", false, {}},
        {"a b;c", " ;", false, {"a", "b", "c"}},
        {"a\xC3\xA9"
         "b",
         "\xC3\xA9",
         false,
         {"a", "b"}},                                       // é is one delimiter character
        {"x\xC3\x83y", "\xC3\xA9", false, {"x\xC3\x83y"}},  // U+00C3 shares é's lead byte only
        {"1\xF0\x9F\x98\x80"
         "2",
         "\xF0\x9F\x98\x80",
         true,
         {"1\xF0\x9F\x98\x80", "2"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" by \"" << c.delimiters << '"');
        EXPECT_EQ(Tokens(c.text, c.delimiters, c.keep), c.expected);
    }
}

TEST(CStringTokenizer, CountTokensLeavesTheStateAlone)
{
    CStringTokenizer single(",", false, ",");
    EXPECT_EQ(single.CountTokens(), 2);
    EXPECT_EQ(single.CountTokens(), 2);
    EXPECT_TRUE(single.HasMoreTokens());
    EXPECT_EQ(single.NextToken(), "");
    EXPECT_EQ(single.CountTokens(), 1);
    // The one token left is the empty one after the comma. This call reports it and thereby uses
    // it up, so the count drops from 1 to 0 and the next call returns false. CountTokens itself
    // changes nothing.
    EXPECT_TRUE(single.HasMoreTokens());
    EXPECT_EQ(single.CountTokens(), 0);
    EXPECT_FALSE(single.HasMoreTokens());

    CStringTokenizer three("a,b,c", false, ",");
    EXPECT_EQ(three.NextToken(), "a");
    EXPECT_EQ(three.CountTokens(), 2);
    EXPECT_EQ(three.StrFromCurrentPos(), "b,c");
    EXPECT_EQ(CStringTokenizer("", false, ",").CountTokens(), 0);
}

TEST(CStringTokenizer, EndStateAndSeeking)
{
    CStringTokenizer tokens("a,", false, ",");
    EXPECT_EQ(tokens.NextToken(), "a");
    EXPECT_TRUE(tokens.HasMoreTokens());  // the pending empty token
    EXPECT_FALSE(tokens.HasMoreTokens());
    // Asking for a token at the end gives empty text.
    EXPECT_EQ(tokens.NextToken(), "");
    EXPECT_TRUE(tokens.StrFromCurrentPos().IsEmpty());

    CStringTokenizer seek("ab,cd,ef", false, ",");
    Root::Utf8Iterator next;
    // Moves past "ab" and reports where "cd" starts.
    EXPECT_TRUE(seek.SeekToNextToken(next));
    EXPECT_EQ(*next, U'c');
    // ScanToken only looks ahead to "ef"; the position stays put, so NextToken still returns "cd".
    EXPECT_EQ(*seek.ScanToken(next), U'e');
    EXPECT_EQ(seek.NextToken(), "cd");
    // No token follows "ef", so the seek fails, and afterwards "ef" is no longer offered either.
    EXPECT_FALSE(seek.SeekToNextToken(next));
    EXPECT_FALSE(seek.SeekToNextToken(next));
    EXPECT_FALSE(seek.HasMoreTokens());
    EXPECT_TRUE(seek.IsDelimiter(U','));
    EXPECT_FALSE(seek.IsDelimiter(U';'));
}

TEST(CStringTokenizer, Split)
{
    EXPECT_EQ(CStringTokenizer::Split("a;;b", ";"), (std::vector<CString>{"a", "", "b"}));
    EXPECT_EQ(CStringTokenizer::Split("a,", ","), (std::vector<CString>{"a", ""}));
    EXPECT_TRUE(CStringTokenizer::Split("", ",").empty());
}
