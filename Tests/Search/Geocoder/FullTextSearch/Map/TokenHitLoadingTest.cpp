#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenHitLoading.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"

#include "MapWriter/Search/SearchIndexBuilder.h"
#include "Support/Search/SearchPackFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <optional>
#include <string>
#include <vector>

namespace
{
namespace Type = Search::SearchData;
using MapWriter::SearchEntry;
using MapWriter::SearchRecord;

// Streets 0 to 3 (or more) in languages "und" (default), "fre" and "ita"; the word ANY stands for every street,
// SOME for streets 1 and 3 (both in "und"), NORTH names streets 1 (in "und") and 2 (in French), a street 5 is Long
// Street as well; address points 0 to 2 below street 0, the word 12 standing for address points 0 and 1, LONG for
// address point 2 beside a street 5.
class TokenHitLoadingTest : public MorvaTest::SearchPackFixture
{
protected:
    void Open(uint32_t version, int streets = 4)
    {
        MapWriter::SearchIndexBuilder builder(version, {"und", "fre", "ita"}, 1);
        MapWriter::SearchIndex& index = builder.Index();
        index.hierarchy[3] = std::vector<uint8_t>{};
        index.hierarchy[4] = std::vector<uint8_t>{3};
        for (int street = 0; street < streets; ++street)
        {
            SearchRecord record;
            record.x = 742000 + 20000 * street;
            record.y = 4373000;
            record.southWest = record.northEast = MapWriter::SearchCoarseWord(record.x, record.y);
            std::vector<MapWriter::SearchName> names = {{0, "Street " + std::to_string(street), {U"STREET"}}};
            if (street == 1)
                names.push_back({0, "North", {U"NORTH"}});
            if (street == 2)
                names.push_back({1, "North", {U"NORTH"}});
            if (street == 5)
                names.push_back({0, "Long Street", {U"LONG", U"STREET"}});
            builder.Add(3, {record, names});
        }
        builder.AddToken(3, U"ANY", {.target = 0xFFFFFFFF});
        builder.AddToken(3, U"SOME", {.target = builder.AddMultiparentList({1, 3})});
        for (int address = 0; address < 3; ++address)
        {
            SearchRecord record;
            record.street = 0;
            builder.Add(4, {record, {}});
        }
        builder.AddToken(4, U"12", {.target = builder.AddMultiparentList({0, 1})});
        if (streets > 5)
            builder.AddToken(4, U"LONG", {.target = 2});
        m_search = Search::CFullTextSearch::Open(WritePack(builder.LayOut().pack), Library::CIso("mco"));
    }

    // The hits of one word of the type.
    Search::CMergedTokenParentsCache Load(const Root::CString& word, Type::Type type, uint8_t language = 0,
                                          Library::LONGRECT boundary = {})
    {
        Search::CSearchRequest request(word);
        request.SetBoundary(boundary);
        Search::CFTSearchTask task(request);
        auto results = std::make_shared<Search::CTokenSearchResults>(m_search);
        results->m_languageIndex = language;
        m_search->SearchTrie(task, {word}, Search::CFullTextSearch::Exact, *results);
        Search::CMergedTokenParentsCache entry;
        Search::LoadTokenCache(task, results, type, 0, entry);
        return entry;
    }

    // The hits of one word of the type whose entries the partners have, or nothing when they cannot be read so.
    std::optional<std::vector<Search::CReducedTokenAttributes>>
    LoadFor(const Root::CString& word, Type::Type type, const std::vector<Search::CReducedTokenAttributes>& partners)
    {
        Search::CFTSearchTask task((Search::CSearchRequest(word)));
        auto results = std::make_shared<Search::CTokenSearchResults>(m_search);
        results->m_languageIndex = 0;
        m_search->SearchTrie(task, {word}, Search::CFullTextSearch::Exact, *results);
        Search::CMergedTokenParentsCache entry;
        if (!Search::LoadPartnerTokens(task, results, type, 0, partners, entry))
            return std::nullopt;
        return entry.m_tokens;
    }

    // The entries of the results of the input's words, one word after each space.
    std::vector<uint32_t> Found(const std::string& input)
    {
        Search::CFTSearchTask task(Search::CSearchRequest(input.c_str()));
        auto words = std::make_shared<Search::CTokenSearchResults>(m_search);
        std::vector<Root::CString> tokens;
        for (size_t at = 0, next; at < input.size(); at = next + 1)
        {
            next = input.find(' ', at);
            next = next == std::string::npos ? input.size() : next;
            tokens.emplace_back(input.substr(at, next - at).c_str());
        }
        m_search->SearchTrie(task, tokens, Search::CFullTextSearch::Exact, *words);
        std::vector<std::shared_ptr<Search::CTokenSearchResults>> perMap{words};
        std::vector<std::list<Search::CFullTextSearchResult>> results(1);
        Search::CFullTextSearch::CombineTokenSearchResults(task, perMap, results);
        std::vector<uint32_t> found;
        for (const auto& result : results[0])
            found.push_back(result.m_data->m_index);
        std::sort(found.begin(), found.end());
        return found;
    }

    std::shared_ptr<Search::CFullTextSearch> m_search;
};

std::vector<uint32_t> Targets(const std::vector<Search::CReducedTokenAttributes>& hits)
{
    std::vector<uint32_t> targets;
    for (const auto& hit : hits)
        targets.push_back(hit.m_target);
    return targets;
}

std::vector<uint32_t> Targets(const std::vector<Search::MultiTargetTokenAttributes>& list)
{
    std::vector<uint32_t> targets;
    for (const auto& element : list)
        targets.push_back(element.m_target);
    return targets;
}

TEST_F(TokenHitLoadingTest, HitsGetTheirWordLanguageClassAndMask)
{
    Open(11);
    const Search::CMergedTokenParentsCache north = Load("NORTH", Type::Street, 1);
    ASSERT_EQ(Targets(north.m_tokens), (std::vector<uint32_t>{1, 2}));
    EXPECT_EQ(north.m_tokens[0].m_languageClass, 1);  // "und": a default language
    EXPECT_EQ(north.m_tokens[1].m_languageClass, 0);  // French: the request language, though no default one
    EXPECT_EQ(Load("NORTH", Type::Street, 2).m_tokens[1].m_languageClass, 2);
    EXPECT_EQ(north.m_tokens[0].m_wordMask, 1u);
    EXPECT_EQ(Search::GetTokenMask(north.m_tokens[0]), 8u);
    // Without the request language in the map no hit is of class 0; "und" is the default language.
    const Search::CMergedTokenParentsCache street = Load("STREET", Type::Street, 255);
    ASSERT_EQ(street.m_tokens.size(), 4u);
    EXPECT_EQ(street.m_tokens[0].m_languageClass, 1);
}

TEST_F(TokenHitLoadingTest, HitsOfManyOrEveryEntrySeparateByLanguage)
{
    Open(11);
    const Search::CMergedTokenParentsCache any = Load("ANY", Type::Street);
    EXPECT_TRUE(any.m_tokens.empty());
    ASSERT_EQ(any.m_multiTargets.size(), 3u);
    EXPECT_EQ(Targets(any.m_multiTargets[0]), std::vector<uint32_t>{0xFFFFFFFF});
    const Search::CMergedTokenParentsCache some = Load("SOME", Type::Street);
    EXPECT_EQ(Targets(some.m_multiTargets[0]), (std::vector<uint32_t>{1, 3}));
    EXPECT_TRUE(some.m_multiTargets[1].empty());
}

TEST_F(TokenHitLoadingTest, AddressPointsOfManyEntriesBecomeOrdinaryHitsFromVersionSix)
{
    Open(5);
    Search::CMergedTokenParentsCache twelve = Load("12", Type::AddressPoint);
    EXPECT_TRUE(twelve.m_tokens.empty());
    EXPECT_EQ(Targets(twelve.m_multiTargets[0]), (std::vector<uint32_t>{0, 1}));
    Open(6);
    twelve = Load("12", Type::AddressPoint);
    EXPECT_EQ(Targets(twelve.m_tokens), (std::vector<uint32_t>{0, 1}));
    EXPECT_TRUE(twelve.m_multiTargets[0].empty());
}

TEST_F(TokenHitLoadingTest, TheRequestBoundaryKeepsTheHitsInside)
{
    Open(11);
    EXPECT_EQ(Targets(Load("STREET", Type::Street, 0, {741000, 4374000, 765000, 4372000}).m_tokens),
              (std::vector<uint32_t>{0, 1}));
    // A boundary whose left lies east of its right is no boundary.
    EXPECT_EQ(Load("STREET", Type::Street, 0, {765000, 4374000, 741000, 4372000}).m_tokens.size(), 4u);
}

TEST_F(TokenHitLoadingTest, WordsOfOneTypeJoinThroughManyEntryHits)
{
    Open(11);
    EXPECT_EQ(Found("NORTH SOME"), std::vector<uint32_t>{1});
    // Hits of many entries join the hits of their own language: street 2 is North in French only.
    EXPECT_EQ(Found("NORTH ANY"), std::vector<uint32_t>{1});
    EXPECT_EQ(Found("STREET ANY"), (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_TRUE(Found("ANY").empty());  // a word of every entry alone names none
}

TEST_F(TokenHitLoadingTest, AJoinedWordReadsTheHitsOfItsPartnersEntriesAsLoadingDoes)
{
    Open(11, 12);
    const std::vector<Search::CReducedTokenAttributes> all = Load("STREET", Type::Street).m_tokens;
    ASSERT_EQ(all.size(), 13u);  // street 5 in both its names
    for (const std::vector<uint32_t>& entries : std::vector<std::vector<uint32_t>>{{1, 2}, {0, 11}, {5}, {}})
    {
        std::vector<Search::CReducedTokenAttributes> partners;
        std::vector<Search::CReducedTokenAttributes> expected;
        for (const Search::CReducedTokenAttributes& hit : all)
        {
            if (std::find(entries.begin(), entries.end(), hit.m_target) == entries.end())
                continue;
            expected.push_back(hit);
            if (partners.empty() || partners.back().m_target != hit.m_target)
                partners.push_back(hit);
        }
        const auto read = LoadFor("STREET", Type::Street, partners);
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
        {
            const Search::CReducedTokenAttributes& hit = (*read)[i];
            EXPECT_EQ(hit.m_target, expected[i].m_target);
            EXPECT_EQ(hit.m_tokenIndex, expected[i].m_tokenIndex);
            EXPECT_EQ(hit.m_tokenData, expected[i].m_tokenData);
            EXPECT_EQ(hit.m_nameVariant, expected[i].m_nameVariant);
            EXPECT_EQ(hit.m_coarsePosition, expected[i].m_coarsePosition);
            EXPECT_EQ(hit.m_wordMask, expected[i].m_wordMask);
            EXPECT_EQ(hit.m_languageClass, expected[i].m_languageClass);
            EXPECT_EQ(hit.m_cost, expected[i].m_cost);
        }
    }
    // Records standing for many or every entry must all be read.
    EXPECT_FALSE(LoadFor("SOME", Type::Street, {all[1]}).has_value());
    EXPECT_FALSE(LoadFor("ANY", Type::Street, {all[1]}).has_value());
}

// A word of streets 0 to 3 whose last record stands for many or every street: its partners' records cannot be
// read alone.
TEST_F(TokenHitLoadingTest, AWordWithARecordOfManyEntriesAfterOthersIsReadWhole)
{
    for (const bool every : {false, true})
    {
        MapWriter::SearchIndexBuilder builder(11, {"und"}, 1);
        builder.Index().hierarchy[3] = std::vector<uint8_t>{};
        for (int street = 0; street < 4; ++street)
            builder.Add(3, {SearchRecord{}, {{0, "Street", {U"STREET"}}}});
        builder.AddToken(3, U"STREET", {.target = every ? 0xFFFFFFFFu : builder.AddMultiparentList({1, 3})});
        m_search = Search::CFullTextSearch::Open(WritePack(builder.LayOut().pack), Library::CIso("mco"));
        const std::vector<Search::CReducedTokenAttributes> all = Load("STREET", Type::Street).m_tokens;
        ASSERT_EQ(Targets(all), (std::vector<uint32_t>{0, 1, 2, 3})) << every;
        EXPECT_FALSE(LoadFor("STREET", Type::Street, {all[1]}).has_value()) << every;
    }
}

// Street records of three words, in word order: STRAND of streets 0 to 2 (records 0 to 2), STRAP of street 2
// (record 3), STRIDE of streets 2 to 5 (records 4 to 7). Hits of STRAND and STRIDE are two blocks, street 2 in both.
TEST_F(TokenHitLoadingTest, APartnersEntryIsReadInEveryBlockOfTheWord)
{
    MapWriter::SearchIndexBuilder builder(11, {"und"}, 1);
    builder.Index().hierarchy[3] = std::vector<uint8_t>{};
    for (int street = 0; street < 6; ++street)
    {
        std::vector<std::u32string> words;
        if (street <= 2)
            words.push_back(U"STRAND");
        if (street == 2)
            words.push_back(U"STRAP");
        if (street >= 2)
            words.push_back(U"STRIDE");
        builder.Add(3, {SearchRecord{}, {{0, "Street", words}}});
    }
    m_search = Search::CFullTextSearch::Open(WritePack(builder.LayOut().pack), Library::CIso("mco"));
    Search::CTrieDataContainerUnion wordHits;
    wordHits[Type::Street].insert(0, 3);
    wordHits[Type::Street].insert(4, 8);
    std::vector<uint8_t> block;
    const Search::CTrieDataLoader loader(wordHits, *m_search, block);
    std::vector<Search::CReducedTokenAttributes> all;
    ASSERT_TRUE(loader.getReducedTokenAttributesBlock(Type::Street, all));
    ASSERT_EQ(Targets(all), (std::vector<uint32_t>{0, 1, 2, 2, 3, 4, 5}));
    for (const std::vector<uint32_t>& entries : std::vector<std::vector<uint32_t>>{{2}, {1, 3}, {0, 2, 5}, {5}, {}})
    {
        std::vector<Search::CReducedTokenAttributes> partners;
        std::vector<uint32_t> expected;
        for (const Search::CReducedTokenAttributes& hit : all)
        {
            if (std::find(entries.begin(), entries.end(), hit.m_target) == entries.end())
                continue;
            expected.push_back(hit.m_tokenIndex);
            if (partners.empty() || partners.back().m_target != hit.m_target)
                partners.push_back(hit);
        }
        std::vector<Search::CReducedTokenAttributes> read;
        ASSERT_TRUE(loader.getReducedTokenAttributesOf(Type::Street, partners, read));
        std::vector<uint32_t> tokens;
        for (const Search::CReducedTokenAttributes& hit : read)
            tokens.push_back(hit.m_tokenIndex);
        EXPECT_EQ(tokens, expected) << testing::PrintToString(entries);
    }
}

// 600 streets named STREET: the word's records (past the bytes a read keeps on the stack) read whole and for a few
// partners alike.
TEST_F(TokenHitLoadingTest, AWordOfRecordsPastTheStackReadIsReadWhole)
{
    constexpr uint32_t kStreets = 600;
    MapWriter::SearchIndexBuilder builder(11, {"und"}, 1);
    builder.Index().hierarchy[3] = std::vector<uint8_t>{};
    for (uint32_t street = 0; street < kStreets; ++street)
        builder.Add(3, {SearchRecord{}, {{0, "Street", {U"STREET"}}}});
    m_search = Search::CFullTextSearch::Open(WritePack(builder.LayOut().pack), Library::CIso("mco"));
    Search::CTrieDataContainerUnion wordHits;
    wordHits[Type::Street].insert(0, kStreets);
    std::vector<uint8_t> block;
    const Search::CTrieDataLoader loader(wordHits, *m_search, block);
    std::vector<Search::CReducedTokenAttributes> all;
    ASSERT_TRUE(loader.getReducedTokenAttributesBlock(Type::Street, all));
    std::vector<uint32_t> expected(kStreets);
    for (uint32_t street = 0; street < kStreets; ++street)
        expected[street] = street;
    EXPECT_EQ(Targets(all), expected);
    std::vector<Search::CReducedTokenAttributes> read;
    ASSERT_TRUE(loader.getReducedTokenAttributesOf(Type::Street, {all[3], all[598]}, read));
    EXPECT_EQ(Targets(read), (std::vector<uint32_t>{3, 598}));
}

TEST_F(TokenHitLoadingTest, AWordOfManyRecordsJoinsTheFewHitsOfAnother)
{
    Open(11, 12);
    // LONG names one street, STREET all twelve: joined, STREET is read for LONG's entry alone. Then, below the
    // STREET street 0, the address point LONG: for it the street hits of STREET are read whole.
    EXPECT_EQ(Found("LONG STREET"), (std::vector<uint32_t>{2, 5}));
    EXPECT_EQ(Found("STREET LONG"), (std::vector<uint32_t>{2, 5}));
    // Through different names of a street words do not join.
    EXPECT_TRUE(Found("NORTH STREET").empty());
    EXPECT_EQ(Found("STREET SOME"), (std::vector<uint32_t>{1, 3}));
}
}  // namespace

// Address points 0 to 99 of 8-byte records, point i below street i % 4: the parents of hits read in runs, entries
// close after a run read with it, others apart.
class LoadParentsTest : public MorvaTest::SearchPackFixture
{
};

TEST_F(LoadParentsTest, EveryHitGetsTheParentOfItsOwnEntry)
{
    MapWriter::SearchIndexBuilder builder(11, {"und"}, 1);
    builder.Index().hierarchy[3] = std::vector<uint8_t>{};
    builder.Index().hierarchy[4] = std::vector<uint8_t>{3};
    for (int street = 0; street < 4; ++street)
        builder.Add(3, {MapWriter::SearchRecord{}, {{0, "Street", {U"STREET"}}}});
    for (uint32_t address = 0; address < 100; ++address)
    {
        SearchRecord record;
        record.street = address % 4;
        builder.Add(4, {record, {}});
    }
    const auto search = Search::CFullTextSearch::Open(WritePack(builder.LayOut().pack), Library::CIso("mco"));
    // Beside consecutive and repeated entries, gaps of 27 and 28 records (inside a run) and of 39 (apart).
    std::vector<Search::CReducedTokenAttributes> hits;
    for (const uint32_t entry : {1u, 2u, 2u, 3u, 30u, 70u, 99u, 0xFFFFFFFFu})
        hits.emplace_back().m_target = entry;
    std::vector<std::pair<uint32_t, uint32_t>> ranges;
    std::vector<uint32_t> indices;
    std::vector<uint8_t> block;
    ASSERT_TRUE(
        Search::CTrieDataLoader::loadParents(Type::AddressPoint, Type::Street, *search, hits, ranges, indices, block));
    ASSERT_EQ(ranges.size(), hits.size() - 1);  // none for the hit of every entry
    for (size_t hit = 0; hit < ranges.size(); ++hit)
    {
        const auto [first, count] = ranges[hit];
        ASSERT_EQ(count, 1u) << hit;
        EXPECT_EQ(indices.at(first), hits[hit].m_target % 4) << hit;
    }
    // A run of entries past the bytes a read keeps on the stack: 1000 records, every 20th hit.
    for (uint32_t address = 100; address < 1000; ++address)
        builder.Add(4, {SearchRecord{.street = address % 4}, {}});
    const auto more = Search::CFullTextSearch::Open(WritePack(builder.LayOut().pack), Library::CIso("mco"));
    std::vector<Search::CReducedTokenAttributes> spread;
    for (uint32_t entry = 0; entry < 1000; entry += 20)
        spread.emplace_back().m_target = entry;
    ranges.clear();
    indices.clear();
    ASSERT_TRUE(
        Search::CTrieDataLoader::loadParents(Type::AddressPoint, Type::Street, *more, spread, ranges, indices, block));
    ASSERT_EQ(ranges.size(), spread.size());
    for (size_t hit = 0; hit < ranges.size(); ++hit)
        EXPECT_EQ(indices.at(ranges[hit].first), spread[hit].m_target % 4) << hit;
    // An entry past the section fails the whole load.
    hits.back().m_target = 100;
    EXPECT_FALSE(
        Search::CTrieDataLoader::loadParents(Type::AddressPoint, Type::Street, *search, hits, ranges, indices, block));
    EXPECT_TRUE(ranges.empty());
}
