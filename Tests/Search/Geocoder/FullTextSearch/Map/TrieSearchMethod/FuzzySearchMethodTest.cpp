#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"

#include "MapWriter/Search/SearchTrie.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapWriter::ESearchTrieFormat;
using MapWriter::SearchTrieWord;
using MorvaTest::StreetWord;
namespace Type = Search::SearchData;

// Street records: 0 BERLIN, 1 BERN, 2 BREMEN, 3 MUNCHEN with u umlaut, 4 AB, 5 HAUPTSTRASSE.
const std::vector<SearchTrieWord> kNearWords = {StreetWord(U"BERLIN", 0),
                                                StreetWord(U"BERN", 1),
                                                StreetWord(U"BREMEN", 2),
                                                StreetWord(U"M\x06"
                                                           "NCHEN",
                                                           3),
                                                StreetWord(U"AB", 4),
                                                StreetWord(U"HAUPTSTRASSE", 5)};

class FuzzySearchMethodTest : public MorvaTest::SearchPackFixture,
                              public ::testing::WithParamInterface<ESearchTrieFormat>
{
protected:
    void SetUp() override
    {
        const MapWriter::SearchPackFile pack = MorvaTest::TriePack(kNearWords, MorvaTest::TrieOptions(GetParam()));
        m_search = Search::CFullTextSearch::Open(WritePack(pack), Library::CIso("mco"));
    }

    // The cost each street record was found at.
    std::map<uint32_t, float> Lookup(const Root::CString& token, bool exact)
    {
        Search::TrieResultMap results;
        Search::FuzzySearchMethod::GetWordsStartingWith(m_search->trie(), m_search->pack(), token, exact, m_cancel,
                                                        results);
        std::map<uint32_t, float> found;
        for (const auto& [cost, all] : results)
        {
            for (const auto& [end, start] : all[Type::Street].intervals())
            {
                for (uint32_t record = start; record < end; ++record)
                    found.emplace(record, cost);
            }
        }
        return found;
    }

    std::atomic<bool> m_cancel{false};
    std::shared_ptr<Search::CFullTextSearch> m_search;
};

TEST_P(FuzzySearchMethodTest, WordsWithinTheEditCostAreFoundAtTheirCost)
{
    const auto berln = Lookup("BERLN", true);
    ASSERT_EQ(berln.count(0), 1u);
    EXPECT_NEAR(berln.at(0), 0.6696f, 1e-4f);
    EXPECT_NEAR(berln.at(1), 0.7293f, 1e-4f);  // BERN: one letter fewer
    EXPECT_EQ(berln.count(2), 0u);

    const auto brelin = Lookup("BRELIN", true);
    EXPECT_NEAR(brelin.at(0), 0.7639f, 1e-4f);  // one swap
    EXPECT_EQ(Lookup("MUENCHEN", true), (std::map<uint32_t, float>{{3, 0.0f}}));
    EXPECT_EQ(Lookup("BERLIN", true).at(0), 0.0f);
}

TEST_P(FuzzySearchMethodTest, AShortWordAllowsLess)
{
    // Two characters: at most 1.0, so two substitutions (1.7874) find nothing, one (0.8445) does.
    EXPECT_TRUE(Lookup("XY", true).empty());
    EXPECT_NEAR(Lookup("AX", true).at(4), 0.8445f, 1e-4f);
    // A prefix adds 0.4 and may then cost at most 1.0 in all: 0.6 before the 0.4. HA is a prefix of HAUPTSTRASSE,
    // not the whole word, although the label of H holds the rest of it.
    const auto prefix = Lookup("HA", false);
    ASSERT_EQ(prefix.count(5), 1u);
    EXPECT_NEAR(prefix.at(5), 0.4f, 1e-4f);
    EXPECT_TRUE(Lookup("HX", false).empty());
}

TEST_P(FuzzySearchMethodTest, AStoredAnswerIsReusedAndACancelledOneNotStored)
{
    const Search::SharedTrieLookupAnswer answer =
        Search::FuzzySearchMethod::LookUp(*m_search, {"BERLN", true}, m_cancel);
    EXPECT_EQ(m_search->dataCache().fuzzyStorage().size(), 1u);
    EXPECT_EQ(answer->m_all[Type::Street].size(), 2u);
    EXPECT_EQ(Search::FuzzySearchMethod::LookUp(*m_search, {"BERLN", true}, m_cancel), answer);
    m_cancel = true;
    EXPECT_TRUE(Search::FuzzySearchMethod::LookUp(*m_search, {"BREMN", true}, m_cancel)->m_results.empty());
    EXPECT_EQ(m_search->dataCache().fuzzyStorage().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, FuzzySearchMethodTest, MorvaTest::kBothTrieFormats, MorvaTest::TrieFormatName);

// A trie whose children point back at its own records would grow without end in memory; the node budget of the
// trie stops it, and the lookup ends.
class LyingTrieTest : public MorvaTest::SearchPackFixture
{
};

TEST_F(LyingTrieTest, ATrieThatLoopsOnItselfEndsTheLookup)
{
    MapWriter::SearchPackFile pack;
    std::vector<SearchTrieWord> words;
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        words.push_back(StreetWord(std::u32string(1, c) + U"X", static_cast<uint32_t>(c - U'A')));
    MapWriter::SearchTrieOptions options = MorvaTest::TrieOptions(ESearchTrieFormat::Client, /*labels=*/false);
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        options.firstChild[std::u32string(1, c)] = 0;  // every child list is the root's record again
    pack.sections[MapWriter::kSearchTrieSection] = MapWriter::EncodeSearchTrie(words, options).bytes;
    auto search = Search::CFullTextSearch::Open(WritePack(pack), Library::CIso("mco"));
    std::atomic<bool> cancel{false};
    Search::TrieResultMap results;
    Search::FuzzySearchMethod::GetWordsStartingWith(search->trie(), search->pack(), Root::CString("ABCDEFGHIJKLMNOPQ"),
                                                    false, cancel, results);
    SUCCEED();
}
}  // namespace
