#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Root/Source/String/CStringConversion.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace
{
namespace StringUtils = Search::StringUtils;
using Tokens = std::vector<Root::CString>;

Root::CString Text(const std::u32string& text)
{
    return Root::CStringConversion::ToUtf8(text);
}

TEST(StringUtilsTest, FoldingToAsciiAndToTheTrieForm)
{
    const struct
    {
        Root::CString text;
        Root::CString upper;
        Root::CString trie;
    } cases[] = {
        {Text(U"M\u00FCller"), "MULLER", Text(U"M\x06LLER")},
        {Text(U"Stra\u00DFe"), "STRASE",
         Text(U"STRA\x03"
              "E")},
        {Text(U"Cr\u00E8me"), "CREME", "CREME"},
        {Text(U"\u00C6r\u00F8"), "ARO", Text(U"\x04R\x05")},
        {Text(U"\u00DEingvellir"), "TINGVELLIR", Text(U"\x07INGVELLIR")},
        // Case by the engine's tables: the dotless and dotted i of Turkish fold as everywhere else.
        {Text(U"istanbul \u0130zmir"), Text(U"ISTANBUL IZMIR"), Text(U"ISTANBUL IZMIR")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text.GetBuffer());
        EXPECT_EQ(StringUtils::toUpperAscii(c.text), c.upper);
        EXPECT_EQ(StringUtils::toTrieIndex(c.text), c.trie);
        EXPECT_EQ(StringUtils::toTrieIndex(c.text).GetLength(), c.text.GetLength());
    }
    EXPECT_EQ(StringUtils::toAscii(Text(U"\uFF15")), "5");
    EXPECT_EQ(StringUtils::toAscii(Text(U"\u0663")), "3");
    EXPECT_EQ(StringUtils::toAscii(Text(U"\u00E9t\u00E9")), "ete");
}

TEST(StringUtilsTest, AsciiTextTakesTheTrieFormOfTheFoldingTables)
{
    // Every ASCII character but NUL, alone and in one text, against the folding every other text takes.
    std::string all;
    for (int c = 1; c < 0x80; ++c)
    {
        const Root::CString one(std::string(1, static_cast<char>(c)));
        EXPECT_EQ(StringUtils::toTrieIndex(one), StringUtils::toUpperAscii(one)) << c;
        all += static_cast<char>(c);
    }
    EXPECT_EQ(StringUtils::toTrieIndex(Root::CString(all)), StringUtils::toUpperAscii(Root::CString(all)));
    EXPECT_EQ(StringUtils::toTrieIndex(Root::CString(std::string("ab\0cd", 5))).GetBufferSize(), 2u)
        << "a NUL ends the folded text, as it ends the conversions of any other text";
}

TEST(StringUtilsTest, SplittingIntoTokens)
{
    Tokens tokens{"kept"};
    StringUtils::getTokens(", A-B  C,", tokens, StringUtils::TOKEN_DELIMITERS_CSTRING);
    EXPECT_EQ(tokens, (Tokens{"kept", "A", "B", "C"}));
    tokens.clear();
    StringUtils::getTokens(Text(U"Rue\u00A0Grimaldi\u200B\u00AB1\u00BB"), tokens,
                           StringUtils::TOKEN_DELIMITERS_CSTRING);
    EXPECT_EQ(tokens, (Tokens{"Rue", "Grimaldi", Text(U"1\u00BB")}));  // U+00BB is no delimiter
    tokens.clear();
    StringUtils::getTokens(" - ", tokens, StringUtils::TOKEN_DELIMITERS_CSTRING);
    EXPECT_TRUE(tokens.empty());
    StringUtils::getTokens("a;b", tokens, ";");
    EXPECT_EQ(tokens, (Tokens{"a", "b"}));

    // ASCII text at the usual delimiters is split by its bytes: each character as the decoded walk splits it.
    const Root::CString sameDelimiters(StringUtils::TOKEN_DELIMITERS_CSTRING.GetBuffer());
    for (char c = 1; c > 0; ++c)
    {
        const Root::CString text(std::string{c, 'A', c, 'b', c, c, 'C'});
        Tokens bytes;
        Tokens decoded;
        StringUtils::getTokens(text, bytes, StringUtils::TOKEN_DELIMITERS_CSTRING);
        StringUtils::getTokens(text, decoded, sameDelimiters);
        EXPECT_EQ(bytes, decoded) << "character " << int(c);

        // Split first and folded word by word, as the folded text splits.
        Tokens upper;
        Tokens ofUpper;
        StringUtils::getUpperAsciiTokens(text, upper);
        StringUtils::getTokens(StringUtils::toUpperAscii(text), ofUpper, sameDelimiters);
        EXPECT_EQ(upper, ofUpper) << "character " << int(c);
    }
    for (const Root::CString& text : {Root::CString("avenue Albert-ii, 9"), Text(U"stra\u00DFe\u00A0\u00E9t\u00E9 2"),
                                      Root::CString(" ,. "), Root::CString("")})
    {
        Tokens upper{"kept"};
        Tokens ofUpper{"kept"};
        StringUtils::getUpperAsciiTokens(text, upper);
        StringUtils::getTokens(StringUtils::toUpperAscii(text), ofUpper, StringUtils::TOKEN_DELIMITERS_CSTRING);
        EXPECT_EQ(upper, ofUpper) << text;
    }

    EXPECT_EQ(StringUtils::getToken("  A B", 0, StringUtils::TOKEN_DELIMITERS_CSTRING), "A");
    EXPECT_EQ(StringUtils::getToken("  A B", 1, StringUtils::TOKEN_DELIMITERS_CSTRING), "B");
    EXPECT_EQ(StringUtils::getToken("  A B", 2, StringUtils::TOKEN_DELIMITERS_CSTRING), "");
    EXPECT_EQ(StringUtils::removeAllDelimiters("48.1, 17.1"), "481171");
    EXPECT_EQ(StringUtils::TOKEN_DELIMITERS_CSTRING.GetLength(), 50u);
}

TEST(StringUtilsTest, NumbersAndTrailingDelimiters)
{
    const Root::CString text("12a");
    Root::Utf8Iterator next;
    EXPECT_EQ(StringUtils::getNumber(text.begin(), text.end(), next), 12u);
    EXPECT_EQ(*next, U'a');
    const Root::CString letters("a12");
    EXPECT_EQ(StringUtils::getNumber(letters.begin(), letters.end(), next), 0u);
    EXPECT_TRUE(next == letters.begin());

    EXPECT_TRUE(StringUtils::endsWithDelimiter("Monte "));
    EXPECT_TRUE(StringUtils::endsWithDelimiter(Text(U"Monte\u00A0")));
    EXPECT_FALSE(StringUtils::endsWithDelimiter("Monte"));
    EXPECT_FALSE(StringUtils::endsWithDelimiter(""));
}

TEST(StringUtilsTest, HighlightsOfQueryWordsInAText)
{
    std::vector<bool> matched(2, false);
    EXPECT_EQ(StringUtils::ComputeHighlights(Text(U"Berliner Stra\u00DFe"), {"BERLINER", "STR"}, matched, 2.0f),
              (std::vector<std::pair<int, int>>{{0, 8}, {9, 3}}));
    EXPECT_EQ(matched, (std::vector<bool>{true, true}));

    // Two query words on one text word keep the longer highlight.
    matched.assign(2, false);
    EXPECT_EQ(StringUtils::ComputeHighlights("Grimaldi", {"GRIMALDI", "GRIM"}, matched, 2.0f),
              (std::vector<std::pair<int, int>>{{0, 8}}));
    matched.assign(1, false);
    EXPECT_TRUE(StringUtils::ComputeHighlights("Monaco", {"XYZ"}, matched, 2.0f).empty());
    EXPECT_FALSE(matched[0]);
}

TEST(StringUtilsTest, ASwapAtTheEndOfAWordHighlightsItThoughTheRowBeforeIsOverTheLimit)
{
    // AB against BA: the row after B costs at least 0.9429, over the limit of 0.9, yet the swap ends at 0.8445.
    const Tokens queries[] = {{"AB"}, {"AB", "X"}};
    for (const Tokens& words : queries)
    {
        std::vector<bool> matched(words.size(), false);
        EXPECT_EQ(StringUtils::ComputeHighlights("BA", words, matched, 0.9f),
                  (std::vector<std::pair<int, int>>{{0, 2}}))
            << words.size();
        EXPECT_TRUE(matched[0]);
    }
    std::vector<bool> matched(1, false);
    EXPECT_TRUE(StringUtils::ComputeHighlights("BA", {"AB"}, matched, 0.8f).empty());
}

TEST(StringUtilsTest, AHighlighterGivesEachTextTheHighlightsItHasAlone)
{
    // One highlighter over many texts, its rows shared, against a fresh computation per text.
    const Tokens words{"RUE", "GRIMALDI", "MONT"};
    const Root::CString texts[] = {"", "Rue Grimaldi", "Monte-Carlo", ", -", Text(U"Gr\u00EEmaldi Forum"),
                                   "Rue Grimaldi", "Boulevard du Larvotto"};
    StringUtils::Highlighter highlighter(words);
    std::vector<bool> shared(words.size(), false);
    std::vector<bool> alone(words.size(), false);
    for (const Root::CString& text : texts)
    {
        SCOPED_TRACE(text.GetBuffer());
        EXPECT_EQ(highlighter.Compute(text, shared, 1.5f), StringUtils::ComputeHighlights(text, words, alone, 1.5f));
        EXPECT_EQ(shared, alone);
    }
    EXPECT_EQ(shared, (std::vector<bool>{true, true, true}));
}

TEST(StringUtilsTest, AHighlighterFoldsEachTextWhateverTheOneBefore)
{
    // Lower case ASCII, a trie character after ASCII words, and a text longer than the usual label, in turn.
    std::string longText;
    for (int i = 0; i < 12; ++i)
        longText += "Avenue ";
    longText += "Grimaldi";
    const struct
    {
        Root::CString text;
        std::vector<std::pair<int, int>> highlights;
    } cases[] = {
        {"rue grimaldi", {{0, 3}, {4, 8}}},
        {Text(U"Rue Gro\u00DFe Grimaldi"), {{0, 3}, {10, 8}}},
        {Root::CString(longText), {{84, 8}}},
        {"RUE", {{0, 3}}},
    };
    const Tokens words{"RUE", "GRIMALDI"};
    StringUtils::Highlighter highlighter(words);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text.GetBuffer());
        std::vector<bool> matched(words.size(), false);
        EXPECT_EQ(highlighter.Compute(c.text, matched, 1.5f), c.highlights);
    }
}

TEST(StringUtilsTest, UnderTheCheapestEditAHighlighterMatchesWordsFreely)
{
    // Plain texts compared word by word, lower case folded; a text with a control byte of a trie character's value
    // (3, a sharp s) still walked, which matches two letters with it.
    const struct
    {
        Tokens words;
        Root::CString text;
        std::vector<std::pair<int, int>> highlights;
    } cases[] = {
        {{"RUE", "GRIM"}, "Rue Grimaldi", {{0, 3}, {4, 4}}},
        {{"RUE", "GRIM"}, "rue GRIMALDI", {{0, 3}, {4, 4}}},
        {{"RUE", "GRIM"}, "Ruelle Grimaldi", {{7, 4}}},
        {{"GRIMALDI", "RUE"}, "Grimald Rue", {{8, 3}}},
        {{"GROSSE", "STR"},
         "GRO\x03"
         "E STRASSE",
         {{0, 5}, {6, 3}}},
        // Words of other scripts, decoded beside ASCII ones.
        {{Text(U"\u0391\u0398\u0397\u039D\u0391"), "ODOS", Text(U"\u039F\u0394")},
         Text(U"Odos \u0391\u0398\u0397\u039D\u0391 \u039F\u0394\u039F\u03A3"),
         {{0, 4}, {5, 5}, {11, 2}}},
    };
    for (const auto& c : cases)
    {
        StringUtils::Highlighter highlighter(c.words);
        std::vector<bool> matched(c.words.size(), false);
        EXPECT_EQ(highlighter.Compute(c.text, matched, 0.0f), c.highlights) << c.text.GetBuffer();
    }
}

TEST(StringUtilsTest, AHighlighterWalksTheWordsItFirstOnlyCompared)
{
    // The same words compared in a plain text under the cheapest edit, then walked in a text with a control byte of
    // a trie character's value and in a plain one under a looser limit: as a fresh highlighter finds them.
    const Tokens words{"GROSSE", "STR"};
    const struct
    {
        Root::CString text;
        float limit;
    } cases[] = {{"Grosse Strasse", 0.0f},
                 {"GRO\x03"
                  "E STRASSE",
                  0.0f},
                 {"Grose Strase", 1.5f}};
    StringUtils::Highlighter highlighter(words);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text.GetBuffer());
        std::vector<bool> shared(words.size(), false);
        std::vector<bool> alone(words.size(), false);
        const std::vector<std::pair<int, int>> fresh = StringUtils::ComputeHighlights(c.text, words, alone, c.limit);
        EXPECT_EQ(fresh.size(), 2u);
        EXPECT_EQ(highlighter.Compute(c.text, shared, c.limit), fresh);
        EXPECT_EQ(shared, alone);
    }
}

TEST(StringUtilsTest, FuzzyMatchesOfWordListsAndTexts)
{
    float high = 0.0f;
    float sum = 0.0f;
    EXPECT_TRUE(
        StringUtils::ComputeFuzzyMatch(Tokens{"MONTE", "CARLO"}, Tokens{"CARLO", "MONT"}, high, sum, true, 1.7f));
    EXPECT_FLOAT_EQ(sum, 0.0f);
    // MONT as a whole word lacks one letter of MONTE.
    EXPECT_TRUE(
        StringUtils::ComputeFuzzyMatch(Tokens{"MONTE", "CARLO"}, Tokens{"CARLO", "MONT"}, high, sum, false, 1.7f));
    EXPECT_NEAR(sum, 0.6696f, 1e-4f);
    EXPECT_FALSE(StringUtils::ComputeFuzzyMatch(Tokens{"MONTE", "CARLO"}, Tokens{"NICE"}, high, sum, false, 1.7f));
    EXPECT_FLOAT_EQ(high, sum);
    high = sum = 7.0f;
    EXPECT_TRUE(StringUtils::ComputeFuzzyMatch(Tokens{"A"}, Tokens{}, high, sum, false, 1.7f));
    EXPECT_FLOAT_EQ(sum, 7.0f);

    EXPECT_FLOAT_EQ(StringUtils::ComputeFuzzyMatch("MONACO", "MONACO", 1.7f), 0.0f);
    EXPECT_EQ(StringUtils::ComputeFuzzyMatch("MONACO", "NICE", 1.7f), std::numeric_limits<float>::max());
    EXPECT_FLOAT_EQ(StringUtils::ComputeFuzzyMatch("-", "-", 1.7f), 0.0f);
    // Two empty texts match perfectly instead of dividing 0 by 0.
    EXPECT_FLOAT_EQ(StringUtils::ComputeFuzzyMatch("", "", 1.7f), 0.0f);
}
}  // namespace
