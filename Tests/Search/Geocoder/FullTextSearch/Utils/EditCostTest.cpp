/*
 * Checks the weighted edit distance used for fuzzy word matching, from the price of a single edit
 * up to whole alignments, and then the character classes it relies on. The first tests fix the
 * price of one edit and the limit for a word length, and the table of worked words builds on those
 * prices. Cost runs the full computation, which the bounded-walk test takes as its reference for
 * TraverseWord. Trie builds words holding the low control values that stand for umlauts, sharp s
 * and masks.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/EditCost.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/TrieCharacters.h"

#include "Root/Source/String/CStringConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Search::EditCost::GetEditCost;
using Search::EditCost::GetMaxCost;

// A word in trie characters: \x03 sharp s, \x06 u umlaut, \x01 digit mask, \x02 non-digit mask.
Root::CString Trie(const std::u32string& word)
{
    return Root::CStringConversion::ToUtf8(word);
}

// Runs every case under the same 1.7 limit. The length handed back counts characters of word, not
// of query: BERLIN against BERLN gives 5.
float Cost(const Root::CString& query, const Root::CString& word, bool exact, unsigned long* length = nullptr)
{
    unsigned long matched = 0;
    const float cost =
        Search::EditCost::GetPrefixCost(query.begin(), query.end(), word.begin(), word.end(), exact, matched, 1.7f);
    if (length != nullptr)
        *length = matched;
    return cost;
}

TEST(EditCostTest, AnEditCostsLessTheFurtherIntoTheWordsItHappens)
{
    EXPECT_FLOAT_EQ(GetEditCost(1, 0), 1.0f);
    EXPECT_FLOAT_EQ(GetEditCost(0, 0), 1.0f);
    const struct
    {
        int i, j;
        float cost;
    } steps[] = {{1, 1, 0.9429f}, {2, 1, 0.8912f}, {2, 2, 0.8445f}, {3, 3, 0.7639f}, {5, 6, 0.6207f}};
    // The expected prices are rounded to four places, hence a tolerance instead of a float
    // comparison.
    for (const auto& step : steps)
        EXPECT_NEAR(GetEditCost(step.i, step.j), step.cost, 1e-4f) << step.i << " " << step.j;
}

TEST(EditCostTest, TheLimitOfAWordGrowsWithItsLength)
{
    // Half a point per character up to the cap: 3 characters give 1.5, 4 would give 2.0 and are
    // cut to 1.7. A negative length gives 0, not a negative limit.
    EXPECT_FLOAT_EQ(GetMaxCost(1, 1.7f), 0.5f);
    EXPECT_FLOAT_EQ(GetMaxCost(2, 1.7f), 1.0f);
    EXPECT_FLOAT_EQ(GetMaxCost(3, 1.7f), 1.5f);
    EXPECT_FLOAT_EQ(GetMaxCost(4, 1.7f), 1.7f);
    EXPECT_FLOAT_EQ(GetMaxCost(40, 1.7f), 1.7f);
    EXPECT_FLOAT_EQ(GetMaxCost(-3, 1.7f), 0.0f);
}

TEST(EditCostTest, TheWorkedCostsOfWholeWordsAndPrefixes)
{
    // The costs are sums of single edit prices. AB against XY pays 0.9429 at (1, 1) and 0.8445 at
    // (2, 2), together 1.7874, which is reported in full although it exceeds 1.7. A swap is one
    // edit priced at its second letter, so BRELIN pays the 0.7639 of (3, 3).
    const struct
    {
        const char* query;
        Root::CString word;
        // When false, the rest of the word is free: BREL pays for its swap alone and ends after
        // BERL, at length 4.
        bool exact;
        float cost;
        // A trie character counts once even when it matches two query letters, so the seven
        // letters of STRASSE match a length of 6.
        unsigned long length;
    } cases[] = {
        {"BERLIN", "BERLIN", true, 0.0f, 6},
        {"BERLN", "BERLIN", true, 0.6696f, 6},  // the missing I
        {"BERLIN", "BERLN", true, 0.6696f, 5},
        {"BRELIN", "BERLIN", true, 0.7639f, 6},  // one swap
        {"XERLIN", "BERLIN", true, 0.9429f, 6},
        {"BERLIX", "BERLIN", true, 0.5997f, 6},
        {"AB", "XY", true, 1.7874f, 2},  // two substitutions, over the limit of 2 characters (1.0)
        {"BREL", "BERLIN", false, 0.7639f, 4},
        {"HAUPT", "HAUPTSTRASSE", false, 0.0f, 5},
        {"STRASSE",
         Trie(U"STRA\x03"
              "E"),
         true, 0.0f, 6},
        {"STRASE",
         Trie(U"STRA\x03"
              "E"),
         true, 0.0f, 6},
        {"MUENCHEN",
         Trie(U"M\x06"
              "NCHEN"),
         true, 0.0f, 7},
        {"3A", Trie(U"\x01\x02"), true, 0.0f, 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.query);
        unsigned long length = 0;
        EXPECT_NEAR(Cost(c.query, c.word, c.exact, &length), c.cost, 1e-4f);
        EXPECT_EQ(length, c.length);
    }
}

TEST(EditCostTest, ABoundedWalkAgreesWithTheFullOneWithinItsBound)
{
    // Swaps at the ends, trie characters that match two letters, words shorter and longer than the query.
    const Root::CString words[] = {"AB",   "BA",      "ABC",   "BERLIN", "BERLN",           "BRELIN",
                                   "STRA", "STRASSE", "STRAS", "9",      Trie(U"STRA\x03"), Trie(U"\x01\x02")};
    const float bounds[] = {0.0f, 0.39f, 0.4f, 0.9f, 1.0f, 1.5f, 1.7f};
    for (const Root::CString& query : words)
    {
        const std::u32string decoded = Search::EditCost::Decode(query.begin(), query.end());
        // One buffer holds two rows, each with a cell per query character and one more for the
        // empty prefix: 14 floats for BERLIN.
        std::vector<float> start(2 * (decoded.size() + 1));
        const Search::EditCost::Alignment from =
            Search::EditCost::StartAlignment(decoded, start.data(), start.data() + decoded.size() + 1);
        // Shared by all walks of this query, over every word, mode and bound, so rows left by one
        // walk must not change the result of the next.
        Search::EditCost::RowRing rows(decoded.size());
        for (const Root::CString& word : words)
        {
            const std::u32string text = Search::EditCost::Decode(word.begin(), word.end());
            for (const bool exact : {true, false})
            {
                unsigned long fullLength = 0;
                const float full = Cost(query, word, exact, &fullLength);
                for (const float bound : bounds)
                {
                    SCOPED_TRACE(std::string(query.GetBuffer()) + " " + word.GetBuffer() + " " + std::to_string(exact) +
                                 " " + std::to_string(bound));
                    const auto [length, cost] =
                        Search::EditCost::TraverseWord(from, rows, decoded, text, exact, 1.7f, bound);
                    // Beyond the bound only the verdict has to agree. AB against the whole word BA
                    // costs 0.8445: at bound 0.9 the walk must return exactly that, at 0.4 any
                    // cost above 0.4 will do.
                    EXPECT_EQ(cost <= bound, full <= bound);
                    if (full <= bound)
                    {
                        EXPECT_FLOAT_EQ(cost, full);
                        EXPECT_EQ(length, fullLength);
                    }
                }
            }
        }
    }
}

TEST(TrieCharactersTest, TheClassesOfTheTrieCharacters)
{
    using namespace Search::TrieCharacters;
    EXPECT_EQ(toTrieChar(0x1E9E), kSharpS);
    EXPECT_EQ(toTrieChar(0x00DF), kSharpS);
    EXPECT_EQ(toTrieChar(0x00FC), kUUmlaut);
    EXPECT_EQ(toTrieChar(0x0153), kOUmlaut);
    EXPECT_EQ(toTrieChar(0x00C5), char32_t(0x00C5));
    EXPECT_FALSE(charMatch(kNonDigitMask, U'7'));
    EXPECT_TRUE(charMatch(kNonDigitMask, U'X'));
    EXPECT_TRUE(charMatch(kDigitMask, U'7'));
    EXPECT_TRUE(charMatch(kDigitMask, char32_t(0x0663)));  // an Arabic-Indic digit is a digit too
    // Two letters match only in their spelling order, AE and not EA. A mask stands for one
    // character and so never matches a pair.
    EXPECT_TRUE(charMatch(kAUmlaut, U'A', U'E'));
    EXPECT_FALSE(charMatch(kAUmlaut, U'E', U'A'));
    EXPECT_FALSE(charMatch(kDigitMask, U'1', U'2'));
    EXPECT_TRUE(charMatch(kThorn, U'T', U'H'));
    EXPECT_FALSE(charMatch(kSharpS, U'S', U'Z'));
    EXPECT_TRUE(charMatch(kSharpS, U'S'));
    EXPECT_FALSE(charMatch(kSharpS, U'Z'));

    const Root::CString abc("ABC");
    const Root::CString abcd("ABCD");
    EXPECT_TRUE(strMatch(abc.begin(), abc.end(), abc.begin(), abc.end(), 3));
    // The last argument caps the length: ABCD fails at 3 even against itself, while a cap of 9
    // leaves only the comparison to decide.
    EXPECT_FALSE(strMatch(abcd.begin(), abcd.end(), abcd.begin(), abcd.end(), 3));
    EXPECT_TRUE(strMatch(abc.begin(), abc.end(), abc.begin(), abc.end(), 9));
    EXPECT_FALSE(strMatch(abcd.begin(), abcd.end(), abc.begin(), abc.end(), 9));
    // A single mask character among ordinary letters is enough to make the word a mask.
    const Root::CString mask = Trie(U"A\x01");
    EXPECT_TRUE(isMask(mask.begin(), mask.end()));
    EXPECT_FALSE(isMask(abc.begin(), abc.end()));
}
}  // namespace
