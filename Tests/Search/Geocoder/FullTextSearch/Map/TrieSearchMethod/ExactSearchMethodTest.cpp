#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/ExactSearchMethod.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"

#include "MapWriter/Search/SearchTrie.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using MapWriter::ESearchTrieFormat;
using MapWriter::SearchTrieWord;
using MorvaTest::StreetWord;
namespace Type = Search::SearchData;
using Found = std::map<float, std::vector<std::pair<uint32_t, uint32_t>>>;  // cost -> street intervals [start, end)

Found Streets(const Search::TrieResultMap& results)
{
    Found found;
    for (const auto& [cost, all] : results)
    {
        for (const auto& [end, start] : all[Type::Street].intervals())
            found[cost].emplace_back(start, end);
    }
    return found;
}

// Street records 0: STRA(sharp s)E, 1: STRADA, 2: HAUPT, 3 to 4: HAUPTSTRASSE, 5: BOULEVARD, 6: 1ER (digits),
// 7: a street stored with a digit and a non-digit mask.
const std::vector<SearchTrieWord> kWords = {
    StreetWord(U"STRA\x03"
               "E",
               0),
    StreetWord(U"STRADA", 1),
    StreetWord(U"HAUPT", 2),
    StreetWord(U"HAUPTSTRASSE", 3, 2),
    StreetWord(U"BOULEVARD", 5),
    StreetWord(U"1ER", 6),
    StreetWord(U"\x01\x02", 7),
};

class ExactSearchMethodTest : public MorvaTest::SearchPackFixture,
                              public ::testing::WithParamInterface<ESearchTrieFormat>
{
protected:
    void SetUp() override
    {
        const MapWriter::SearchPackFile pack = MorvaTest::TriePack(kWords, MorvaTest::TrieOptions(GetParam()));
        m_file = WritePack<MorvaTest::ReadCountingFile>(pack);
        m_search = Search::CFullTextSearch::Open(m_file, Library::CIso("mco"));
    }

    Found Lookup(const Root::CString& token, bool exact)
    {
        Search::TrieResultMap results;
        Search::ExactSearchMethod::GetWordsStartingWith(m_search->trie(), m_search->pack(), token, exact, m_cancel,
                                                        results);
        return Streets(results);
    }

    std::atomic<bool> m_cancel{false};
    std::shared_ptr<MorvaTest::ReadCountingFile> m_file;
    std::shared_ptr<Search::CFullTextSearch> m_search;
};

TEST_P(ExactSearchMethodTest, WholeWordsMatchThroughTheTrieCharacterClasses)
{
    const struct
    {
        const char* token;
        Found found;
    } cases[] = {
        {"STRASSE", {{0.0f, {{0, 1}}}}},
        {"STRASE", {{0.0f, {{0, 1}}}}},
        {"STRAE", {}},
        {"HAUPT", {{0.0f, {{2, 3}}}}},
        {"1ER", {{0.0f, {{6, 7}}}}},
        {"3A", {{0.0f, {{7, 8}}}}},
        {"BOULEVARDS", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lookup(c.token, true), c.found) << c.token;
}

TEST_P(ExactSearchMethodTest, APrefixFindsTheLongerWordsAtTheAddedCost)
{
    // The word itself stays only at 0 once every record is kept at its lowest cost.
    EXPECT_EQ(Lookup("HAUPT", false), (Found{{0.0f, {{2, 3}}}, {0.4f, {{3, 5}}}}));
    EXPECT_EQ(Lookup("STR", false), (Found{{0.4f, {{0, 2}}}}));
    EXPECT_EQ(Lookup("BOUL", false), (Found{{0.4f, {{5, 6}}}}));
    // A label longer than what is left of the token: skipped for a whole word, a prefix match otherwise.
    EXPECT_EQ(Lookup("BOU", true), Found{});
    EXPECT_EQ(Lookup("", false), (Found{{0.4f, {{0, 8}}}}));
}

TEST_P(ExactSearchMethodTest, TheCachedFormAnswersARepeatedWordWithoutReading)
{
    const Search::SharedTrieLookupAnswer answer =
        Search::ExactSearchMethod::LookUp(*m_search, {"HAUPT", false}, m_cancel);
    EXPECT_EQ(answer->m_all[Type::Street].size(), 3u);
    m_file->TakeReads();
    EXPECT_EQ(Search::ExactSearchMethod::LookUp(*m_search, {"HAUPT", false}, m_cancel), answer);
    EXPECT_TRUE(m_file->TakeReads().empty());

    // A word that reaches nothing is answered from the store as well, with nothing.
    EXPECT_TRUE(Search::ExactSearchMethod::LookUp(*m_search, {"QQQQ", true}, m_cancel)->m_results.empty());
    m_file->TakeReads();
    const Search::SharedTrieLookupAnswer nothing =
        Search::ExactSearchMethod::LookUp(*m_search, {"QQQQ", true}, m_cancel);
    ASSERT_NE(nothing, nullptr);
    EXPECT_TRUE(nothing->m_results.empty());
    EXPECT_TRUE(nothing->m_all.empty());
    EXPECT_TRUE(m_file->TakeReads().empty());
    EXPECT_EQ(m_search->dataCache().exactStorage().size(), 2u);
}

TEST_P(ExactSearchMethodTest, ACancelledLookupIsNotStored)
{
    m_cancel = true;
    EXPECT_TRUE(Search::ExactSearchMethod::LookUp(*m_search, {"HAUPT", true}, m_cancel)->m_results.empty());
    EXPECT_EQ(m_search->dataCache().exactStorage().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(BothFormats, ExactSearchMethodTest, MorvaTest::kBothTrieFormats, MorvaTest::TrieFormatName);

// A lookup reads the records of the nodes on its path and nothing else: in the server format one read per node,
// in the client format the child records of each node on the path.
class TriePathReadsTest : public MorvaTest::SearchPackFixture
{
protected:
    std::vector<MorvaTest::ReadCountingFile::ReadAt> ReadsOf(ESearchTrieFormat format, const Root::CString& token,
                                                             MapWriter::WrittenSearchTrie& trie, uint32_t& trieStart)
    {
        MapWriter::SearchPackFile pack;
        pack.version = format == ESearchTrieFormat::Server ? 0x1000000B : 11;
        MapWriter::SearchTrieOptions options = MorvaTest::TrieOptions(format, /*labels=*/false);
        options.recordPositions = true;
        trie = MapWriter::EncodeSearchTrie(kWords, options);
        pack.sections[MapWriter::kSearchTrieSection] = trie.bytes;
        auto file = WritePack<MorvaTest::ReadCountingFile>(pack);
        auto search = Search::CFullTextSearch::Open(file, Library::CIso("mco"));
        trieStart = static_cast<uint32_t>(MapWriter::EncodeSearchInfo(pack).size());
        file->TakeReads();
        Search::TrieResultMap results;
        std::atomic<bool> cancel{false};
        Search::ExactSearchMethod::GetWordsStartingWith(search->trie(), search->pack(), token, true, cancel, results);
        EXPECT_FALSE(results.empty());
        return file->TakeReads();
    }
};

TEST_F(TriePathReadsTest, TheServerFormatReadsOneRecordPerNodeBelowTheFirstLevel)
{
    MapWriter::WrittenSearchTrie trie;
    uint32_t start = 0;
    const auto reads = ReadsOf(ESearchTrieFormat::Server, "HAUPT", trie, start);
    // The root and H were read when the trie was opened; A, U, P and T now.
    std::vector<MorvaTest::ReadCountingFile::ReadAt> expected;
    for (const std::u32string node : {U"HA", U"HAU", U"HAUP", U"HAUPT"})
        expected.emplace_back(start + trie.records.at(node).first, trie.records.at(node).second);
    EXPECT_EQ(reads, expected);
}

TEST_F(TriePathReadsTest, TheClientFormatReadsTheChildRecordsOfThePathOnly)
{
    MapWriter::WrittenSearchTrie trie;
    uint32_t start = 0;
    const auto reads = ReadsOf(ESearchTrieFormat::Client, "HAUPT", trie, start);
    // The children of H, HA, HAU, HAUP and HAUPT (whose own records are told from its child's): one record each.
    const std::u32string path[] = {U"HA", U"HAU", U"HAUP", U"HAUPT", U"HAUPTS"};
    uint32_t bytes = 0;
    for (const auto& [position, size] : reads)
    {
        bytes += size;
        bool onPath = false;
        for (const std::u32string& node : path)
        {
            const auto [at, length] = trie.records.at(node);
            onPath = onPath || (position >= start + at && position + size <= start + at + length);
        }
        EXPECT_TRUE(onPath) << position << " " << size;
    }
    uint32_t pathBytes = 0;
    for (const std::u32string& node : path)
        pathBytes += trie.records.at(node).second;
    EXPECT_EQ(bytes, pathBytes);
}
}  // namespace
