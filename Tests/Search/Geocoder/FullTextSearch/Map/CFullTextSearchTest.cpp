/*
 * Runs the full text search over a small written sample map, from typed words to ranked results.
 * SearchTrie first collects the hits of each word in one map; CombineTokenSearchResults then joins
 * the hits of all maps into one result list per map, and the task carries the request and the
 * cancel state through both steps. Helpers wrap these steps so that most tests compare plain
 * "type: name" strings. Other tests stop between the two steps to cancel the task, unload the pack
 * or add further maps.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieClient.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieServer.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchPackError.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Support/Search/SearchPackFiles.h"
#include "Support/Search/SearchSamples.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <list>
#include <string>
#include <vector>

namespace
{
using Search::CFullTextSearch;
using Search::CFullTextSearchResult;
namespace Type = Search::SearchData;

// The sample Monaco of Support/Search/SearchSamples.h.
class CFullTextSearchTest : public MorvaTest::SearchPackFixture
{
protected:
    // Version 11 without server bits gives the client trie; tests that need another format call
    // Open again, which replaces m_search.
    void SetUp() override { Open(11); }

    void Open(uint32_t version)
    {
        // The written trie has to match what the version word tells the reader to expect. Server
        // data below version 10 still uses the client format, so both conditions are needed.
        const bool server = Search::IsServerData(version) && Search::GetVersionNumber(version) >= 10;
        const MapWriter::Bytes pack = MorvaTest::SampleMonacoPack(
            version, server ? MapWriter::ESearchTrieFormat::Server : MapWriter::ESearchTrieFormat::Client);
        m_search = CFullTextSearch::Open(MorvaTest::OpenWrittenFile(m_roots, "mco.fts", pack), Library::CIso("mco"));
    }

    // A word's position in this list is its index everywhere later: in the hits by cost, in the
    // word types and as the bit in a word mask.
    std::vector<Root::CString> Words(const Root::CString& input) const
    {
        std::vector<Root::CString> words;
        Search::StringUtils::getTokens(Search::StringUtils::toUpperAscii(input), words,
                                       Search::StringUtils::TOKEN_DELIMITERS_CSTRING);
        return words;
    }

    std::shared_ptr<Search::CTokenSearchResults> Look(Search::CFTSearchTask& task, CFullTextSearch::Method method)
    {
        auto words = std::make_shared<Search::CTokenSearchResults>(m_search);
        // Language 0 and keyboard 1 are set before the lookup and are the same pair that Names
        // uses to read the result names.
        words->m_languageIndex = 0;
        words->m_keyboardId = 1;
        m_search->SearchTrie(task, Words(task.GetRequest().GetInput()), method, *words);
        return words;
    }

    std::list<CFullTextSearchResult> Find(Search::CFTSearchTask& task, CFullTextSearch::Method method)
    {
        std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{Look(task, method)};
        // The result lists run parallel to the maps, so there must be as many of them as entries
        // in perMap, here one.
        std::vector<std::list<CFullTextSearchResult>> results(1);
        CFullTextSearch::CombineTokenSearchResults(task, perMap, results);
        return results[0];
    }

    // "type: name" of each result, best first.
    std::vector<std::string> Names(const std::string& input, CFullTextSearch::Method method = CFullTextSearch::Exact,
                                   uint32_t maxResults = 10)
    {
        Search::CSearchRequest request(input.c_str());
        // The limit goes into the request before the task is made from it.
        request.SetMaxResults(maxResults);
        Search::CFTSearchTask task(request);
        std::vector<std::string> names;
        for (const CFullTextSearchResult& result : Find(task, method))
        {
            const Root::CString name = m_search->nameCache().getName(result.m_data->getMultilangOffset(), 0, 1);
            names.push_back(std::string(MorvaTest::kSearchTypeNames[result.m_data->getType()]) + ": " +
                            name.GetBuffer());
        }
        return names;
    }

    std::shared_ptr<CFullTextSearch> m_search;
};

TEST_F(CFullTextSearchTest, TheLastWordIsAPrefixUnlessTheInputEndsOrItIsShort)
{
    // Three letters are enough for a prefix and two are not. A trailing space closes the last
    // word, so "Rue GRI " asks for the whole word GRI.
    const struct
    {
        const char* input;
        bool lastIsPrefix;
    } cases[] = {{"Rue GRI", true}, {"Rue GRI ", false}, {"Rue GR", false}, {"GRI Rue", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.input);
        Search::CFTSearchTask task(Search::CSearchRequest(c.input));
        const auto words = Look(task, CFullTextSearch::Exact);
        ASSERT_EQ(words->m_wordHitsByCost.size(), 2u);
        // Prefix hits are filed under the cost 0.4, found by the exact float key. Both words are
        // checked, so a prefix hit of the first word would show up too.
        const bool prefix = words->m_wordHitsByCost[1].count(0.4f) == 1 || words->m_wordHitsByCost[0].count(0.4f) == 1;
        EXPECT_EQ(prefix, c.lastIsPrefix);
    }
}

TEST_F(CFullTextSearchTest, AWordThatReachesNothingEndsTheLookups)
{
    Search::CFTSearchTask task(Search::CSearchRequest("Nowhere Grimaldi"));
    const auto words = Look(task, CFullTextSearch::Exact);
    // The lists are sized for both words even though the lookups stop at the first, so index 1 can
    // be read.
    ASSERT_EQ(words->m_wordHitsByCost.size(), 2u);
    EXPECT_TRUE(words->m_wordHitsByCost[0].empty());
    // Grimaldi alone would reach a street; its list is empty because the word before it found
    // nothing.
    EXPECT_TRUE(words->m_wordHits[1][Type::Street].empty());
}

TEST_F(CFullTextSearchTest, AWordAloneReachesNothingAsItsLookupDoes)
{
    Search::CFTSearchTask task(Search::CSearchRequest("Nowhere Grimaldi"));
    // The keys come in the order of the words: keys[0] is for NOWHERE and keys[1] for GRIMALDI.
    const std::vector<Search::TrieDataCacheKey> keys =
        CFullTextSearch::LookupKeys(task, {Root::CString("NOWHERE"), Root::CString("GRIMALDI")});
    EXPECT_TRUE(m_search->ReachesNothing(task, keys[0], CFullTextSearch::Exact));
    EXPECT_FALSE(m_search->ReachesNothing(task, keys[1], CFullTextSearch::Exact));
    // Found with a typing error only.
    const std::vector<Search::TrieDataCacheKey> typed = CFullTextSearch::LookupKeys(task, {Root::CString("GRIMALDO")});
    EXPECT_TRUE(m_search->ReachesNothing(task, typed[0], CFullTextSearch::Exact));
    EXPECT_FALSE(m_search->ReachesNothing(task, typed[0], CFullTextSearch::Fuzzy));
    // A method that looks nothing up.
    EXPECT_TRUE(m_search->ReachesNothing(task, keys[1], static_cast<CFullTextSearch::Method>(7)));
}

TEST_F(CFullTextSearchTest, StreetsAreFoundBelowTheCitiesTheWordsName)
{
    EXPECT_EQ(Names("Rue Grimaldi"), std::vector<std::string>{"street: Rue Grimaldi"});
    EXPECT_EQ(Names("Grimaldi Condamine"), std::vector<std::string>{"street: Rue Grimaldi"});
    // Rue Grimaldi lies in La Condamine: below Monte-Carlo it is no street.
    EXPECT_TRUE(Names("Grimaldi Monte Carlo").empty());
    // The typed street word need not be the stored one: Via leads to a street named Rue.
    EXPECT_EQ(Names("Via Grimaldi"), std::vector<std::string>{"street: Rue Grimaldi"});
}

TEST_F(CFullTextSearchTest, PrefixesAndTypingErrors)
{
    EXPECT_EQ(Names("Boulevard"),
              (std::vector<std::string>{"street: Boulevard des Moulins", "street: Boulevard Albert 1er"}));
    EXPECT_EQ(Names("Boulevard des Moul"), std::vector<std::string>{"street: Boulevard des Moulins"});
    // The literal is split because a hex escape takes in every hex digit that follows: the e would
    // otherwise become part of \x9F.
    EXPECT_EQ(Names("Hauptstrasse"), std::vector<std::string>{"street: Hauptstra\xC3\x9F"
                                                              "e"});
    EXPECT_TRUE(Names("Grimaldo").empty());
    EXPECT_EQ(Names("Grimaldo", CFullTextSearch::Fuzzy), std::vector<std::string>{"street: Rue Grimaldi"});
}

TEST_F(CFullTextSearchTest, AStreetInACityCentreIsNoStreetResult)
{
    EXPECT_TRUE(Names("Millo").empty());
}

TEST_F(CFullTextSearchTest, CategoriesPoisAndCitiesAreRankedTogether)
{
    // The plain e finds the accented name, and the category ranks before the place of the same
    // name.
    const std::vector<std::string> cafe = Names("Cafe");
    EXPECT_EQ(cafe, (std::vector<std::string>{"category: Caf\xC3\xA9", "poi: Caf\xC3\xA9 de Paris"}));
    EXPECT_EQ(Names("Monaco"), std::vector<std::string>{"city: Monaco"});
    EXPECT_EQ(Names("Monte Carlo"), std::vector<std::string>{"city: Monte-Carlo"});
    EXPECT_EQ(Names("Louis Monte Carlo"), std::vector<std::string>{"poi: Le Louis XV"});
    // Two streets match Boulevard, so the limit is what cuts the list to one. A limit of 0 means
    // no results, not an unlimited number.
    EXPECT_EQ(Names("Boulevard", CFullTextSearch::Exact, 1).size(), 1u);
    EXPECT_TRUE(Names("Boulevard", CFullTextSearch::Exact, 0).empty());
}

TEST_F(CFullTextSearchTest, AResultKnowsItsParentsHits)
{
    Search::CFTSearchTask task(Search::CSearchRequest("Grimaldi Condamine"));
    const auto results = Find(task, CFullTextSearch::Exact);
    ASSERT_EQ(results.size(), 1u);
    const CFullTextSearchResult& street = results.front();
    // Comparing addresses shows that GetAttributes refers to the entry of the result's own type
    // within m_attributes and does not make a copy.
    EXPECT_EQ(&street.GetAttributes(), &street.m_attributes->at(Type::Street));
    EXPECT_EQ(street.m_attributes->at(Type::City).m_target, 2u);
    // Bit i stands for word i: Grimaldi is word 0 and gives 1 to the street, Condamine is word 1
    // and gives 2 to the city. The types in m_wordTypes follow the same word order.
    EXPECT_EQ(street.m_attributes->at(Type::Street).m_wordMask, 1u);
    EXPECT_EQ(street.m_attributes->at(Type::City).m_wordMask, 2u);
    EXPECT_EQ(street.m_wordTypes, (std::vector<Type::Type>{Type::Street, Type::City}));
    EXPECT_EQ(street.m_order, 0u);
}

TEST_F(CFullTextSearchTest, ACancelledTaskFindsNothing)
{
    Search::CFTSearchTask task(Search::CSearchRequest("Boulevard"));
    auto words = Look(task, CFullTextSearch::Exact);
    // The hits are already collected at this point, so the empty list can only come from the
    // combining step noticing the cancel.
    task.Cancel();
    std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{words};
    std::vector<std::list<CFullTextSearchResult>> results(1);
    CFullTextSearch::CombineTokenSearchResults(task, perMap, results);
    EXPECT_TRUE(results[0].empty());
}

TEST_F(CFullTextSearchTest, AMapReleasedDuringTheSearchCancelsIt)
{
    Search::CFTSearchTask task(Search::CSearchRequest("Boulevard"));
    auto words = Look(task, CFullTextSearch::Exact);
    // The words were looked up while the pack was loaded, and their hits now point into a pack
    // that is gone. Combining must not read names or parents from it; it cancels the task instead,
    // which the caller can see in IsCanceled.
    m_search->pack().Unload();
    std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{words};
    std::vector<std::list<CFullTextSearchResult>> results(1);
    CFullTextSearch::CombineTokenSearchResults(task, perMap, results);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(results[0].empty());
}

TEST_F(CFullTextSearchTest, SearchesOnSeveralThreadsGrowOneTrieTogether)
{
    // One round for each trie format: 11 opens the client trie and 0x1000000B the server trie.
    for (const uint32_t version : {11u, 0x1000000Bu})
    {
        SCOPED_TRACE(version);
        // A fresh map for each round, opened before the threads start, so they all begin on a trie
        // that no search has used yet. From then on m_search itself is only read; each thread has
        // its own request and task inside Names.
        Open(version);
        std::vector<std::future<std::vector<std::string>>> searches;
        // The async policy is required: a deferred call would run only in get(), on this thread,
        // and wait_for would never report it as ready.
        for (int thread = 0; thread < 4; ++thread)
            searches.push_back(std::async(std::launch::async, [this] { return Names("Boulevard des Moulins"); }));
        for (auto& search : searches)
        {
            ASSERT_EQ(search.wait_for(std::chrono::seconds(30)), std::future_status::ready);
            EXPECT_EQ(search.get(), std::vector<std::string>{"street: Boulevard des Moulins"});
        }
    }
}

TEST_F(CFullTextSearchTest, AMapWhosePackLiesIsRefusedAndTheOthersAreSearched)
{
    MapWriter::Bytes lying = MorvaTest::SampleMonacoPack();
    // The last byte is the high byte of the count. The low byte stays 0x1E, so the count reads
    // 0x7F1E = 32542, the number in the message below.
    lying.back() = 0x7F;  // a section count far beyond 30
    try
    {
        CFullTextSearch::Open(MorvaTest::OpenWrittenFile(m_roots, "bad.fts", lying), Library::CIso("bad"));
        FAIL() << "accepted";
    }
    catch (const Search::pack_error& error)
    {
        // The message names the map by the code handed to Open, so a log tells which of several
        // maps was refused.
        EXPECT_STREQ(error.what(), "search index of [iso=bad] refused: footer count 32542 outside 1 to 30");
    }
    const auto other = CFullTextSearch::Open(
        MorvaTest::OpenWrittenFile(m_roots, "oth.fts", MorvaTest::SampleMonacoPack()), Library::CIso("oth"));
    Search::CFTSearchTask task(Search::CSearchRequest("Rue Grimaldi"));
    std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{
        Look(task, CFullTextSearch::Exact), std::make_shared<Search::CTokenSearchResults>(other)};
    // Hits belong to the map whose trie gave them, so the second map fills its own entry through
    // its own SearchTrie.
    other->SearchTrie(task, Words(task.GetRequest().GetInput()), CFullTextSearch::Exact, *perMap[1]);
    std::vector<std::list<CFullTextSearchResult>> results(2);
    CFullTextSearch::CombineTokenSearchResults(task, perMap, results);
    ASSERT_EQ(results[0].size(), 1u);
    ASSERT_EQ(results[1].size(), 1u);
    // Each result keeps the map it came from; both maps hold the same sample, so only this pointer
    // tells their results apart.
    EXPECT_EQ(results[1].front().m_search, other);
}

TEST_F(CFullTextSearchTest, AMapWithoutHitsHasNoResultsAndTheOthersKeepTheirs)
{
    Search::CFTSearchTask task(Search::CSearchRequest("Rue Grimaldi"));
    // A null entry stands for a map without hits. It is skipped but keeps its place, so results[1]
    // still belongs to perMap[1].
    std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{nullptr, Look(task, CFullTextSearch::Exact),
                                                                     nullptr};
    std::vector<std::list<CFullTextSearchResult>> results(3);
    CFullTextSearch::CombineTokenSearchResults(task, perMap, results);
    EXPECT_TRUE(results[0].empty());
    ASSERT_EQ(results[1].size(), 1u);
    EXPECT_EQ(results[1].front().m_search, m_search);
    EXPECT_TRUE(results[2].empty());
}

TEST_F(CFullTextSearchTest, TheTrieFormatFollowsTheVersionWord)
{
    // Both words carry the same high bits and differ only in the version number: 9 stays with the
    // client trie, 10 is the first with the server trie.
    Open(0x10000009);
    EXPECT_NE(dynamic_cast<Search::CTrieClient*>(m_search->trie()), nullptr);
    Open(0x1000000A);
    EXPECT_NE(dynamic_cast<Search::CTrieServer*>(m_search->trie()), nullptr);
}
}  // namespace
