#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CMapDataAccess.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchPack.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchRank.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchTypesContinuousCombinator.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieDataCache.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/INameCache.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/NameCoverage.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/SearchHierarchy.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenHitLoading.h"

#include <array>
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <memory_resource>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace Search
{
class CFTSearchTask;
class CTrie;
class CTokenSearchResults;
class CFullTextSearchResult;

// The full-text search of one map: its search pack and everything that reads it (the data cache, names,
// hierarchy, trie and rank). Shared by every search that runs over the map.
//
//   std::shared_ptr<CFullTextSearch> search = CFullTextSearch::Open(map->GetFileHandle(MfpFtsFile), iso);
//   auto words = std::make_shared<CTokenSearchResults>(search);
//   search->SearchTrie(task, {"MONTE", "CARLO"}, CFullTextSearch::Exact, *words);
//   std::vector<std::list<CFullTextSearchResult>> results(1);
//   CFullTextSearch::CombineTokenSearchResults(task, {words}, results);
class CFullTextSearch
{
public:
    enum Method : uint32_t
    {
        Exact = 0,
        Fuzzy = 1,
    };

    // Opens the pack of a map and reads what the search keeps of it: throws pack_error (logged) for a pack that
    // lies in its footer, info, language table or hierarchy.
    static std::shared_ptr<CFullTextSearch> Open(std::shared_ptr<Library::CFile> file, const Library::CIso& iso,
                                                 CMapDataAccess mapData = {});
    explicit CFullTextSearch(std::unique_ptr<CSearchPack>&& pack, CMapDataAccess mapData = {});
    ~CFullTextSearch();

    CSearchPack& pack() const { return *m_pack; }
    // The map's data beside the pack, for the details.
    const CMapDataAccess& mapData() const { return m_mapData; }
    CTrieDataCache& dataCache() { return m_dataCache; }
    const CTrieDataCache& dataCache() const { return m_dataCache; }
    INameCache& nameCache() const { return *m_nameCache; }
    const SearchHierarchy& hierarchy() const { return m_hierarchy; }
    CTrie* trie() const { return m_trie.get(); }
    const CSearchRank& searchRank() const { return m_searchRank; }
    CNameWordCounts& nameWordCounts() { return m_nameWordCounts; }

    // Looks every request word (folded upper-case ASCII) up in the trie with the method, into the results' per
    // word hits: whole words, but the last one as a prefix when the request does not end with a delimiter and it
    // has 3 characters or more. Stops at a word that reaches nothing and when the task is cancelled; words beyond
    // CSearchTypesContinuousCombinator::kMaxWords are not looked up.
    void SearchTrie(const CFTSearchTask& task, const std::vector<Root::CString>& words, Method method,
                    CTokenSearchResults& results);
    // The same with the words' keys (LookupKeys), which a pass over many maps makes once.
    void SearchTrie(const CFTSearchTask& task, const std::vector<TrieDataCacheKey>& keys, Method method,
                    CTokenSearchResults& results);
    // Whether the word of the key reaches nothing in the trie with the method, looked up as SearchTrie looks it
    // up: then the map has no result, whatever its other words reach.
    bool ReachesNothing(const CFTSearchTask& task, const TrieDataCacheKey& key, Method method);
    // The keys of the words a search looks up, whole or as a prefix as SearchTrie says.
    static std::vector<TrieDataCacheKey> LookupKeys(const CFTSearchTask& task, const std::vector<Root::CString>& words);

    // Joins the word hits of each map along its hierarchy into ranked results of that map: element i of results
    // for map i, best first, at most the request's maximum. A map without hits (null) has no results.
    static void CombineTokenSearchResults(CFTSearchTask& task,
                                          std::vector<std::shared_ptr<CTokenSearchResults>>& perMap,
                                          std::vector<std::list<CFullTextSearchResult>>& results);

private:
    std::unique_ptr<CSearchPack> m_pack;
    CTrieDataCache m_dataCache;
    std::unique_ptr<INameCache> m_nameCache;
    SearchHierarchy m_hierarchy;
    std::unique_ptr<CTrie> m_trie;
    CSearchRank m_searchRank;
    CNameWordCounts m_nameWordCounts;
    const CMapDataAccess m_mapData;
};

// The joins of one map's pass: the assignments of words to types, and the hits joined, cached per type and set of
// words. CombineTokenSearchResults keeps them while it joins a map; the steps of the join read and fill them.
struct CTokenJoins
{
    using ParentsCaches = std::pmr::map<uint64_t, CMergedTokenParentsCache>;
    // The entries most joins fill: their nodes lie in the joins' own bytes, those beyond them on the heap.
    static constexpr size_t kCachesInPlace = 6;

    // The type in the high half, the words in the low one.
    static uint64_t CacheKey(SearchData::Type type, TokenMask words) { return uint64_t(type) << 32 | words; }

    CTokenJoins() = default;
    CTokenJoins(const CTokenJoins&) = delete;
    CTokenJoins& operator=(const CTokenJoins&) = delete;

    CSearchTypesContinuousCombinator m_combinator;

private:
    // A node of the map: its key and entry beside the tree's colour and links. None is freed before the joins end.
    static constexpr size_t kCacheNodeBytes = sizeof(CMergedTokenParentsCache) + sizeof(uint64_t) + 4 * sizeof(void*);
    alignas(std::max_align_t) std::array<std::byte, kCachesInPlace * kCacheNodeBytes> m_cacheBytes;
    std::pmr::monotonic_buffer_resource m_cacheNodes{m_cacheBytes.data(), m_cacheBytes.size()};

public:
    // One map for all types: the joins of a pass fill a few entries.
    ParentsCaches m_parentsCaches{&m_cacheNodes};
    // Per type: the words a join read only the hits of its partners of, whose one-word entries are owed before
    // the next assignment looks at the caches.
    std::array<TokenMask, SearchData::kTypeCount> m_owedWords{};
};

// One search pass over one map: the hits of every request word, and the joins of the pass while they are made.
class CTokenSearchResults
{
    // The words of a pass are cut to kMaxWords: their lists fit in the results' own bytes, and a pass over many
    // maps takes no allocation per map for them.
    static constexpr size_t kWordListBytes =
        CSearchTypesContinuousCombinator::kMaxWords * (sizeof(CTrieDataContainerUnion) + sizeof(WordCostHits));

public:
    explicit CTokenSearchResults(std::shared_ptr<CFullTextSearch> search = nullptr) : m_search(std::move(search)) {}
    CTokenSearchResults(const CTokenSearchResults&) = delete;
    CTokenSearchResults& operator=(const CTokenSearchResults&) = delete;

    std::shared_ptr<CFullTextSearch> m_search;

private:
    alignas(std::max_align_t) std::array<std::byte, kWordListBytes> m_wordListBytes;
    std::pmr::monotonic_buffer_resource m_wordLists{m_wordListBytes.data(), m_wordListBytes.size()};

public:
    std::pmr::vector<CTrieDataContainerUnion> m_wordHits{&m_wordLists};  // per word: every token record it reaches
    std::pmr::vector<WordCostHits> m_wordHitsByCost{&m_wordLists};       // per word: the same by cost
    // Set while the map is joined, to joins that CombineTokenSearchResults holds: most maps of a pass have a word
    // that reaches nothing and are never joined.
    CTokenJoins* m_joins = nullptr;
    // The records of the joins' reads too long for the stack, one after another: one buffer for the pass.
    std::vector<uint8_t> m_recordBlock;
    uint8_t m_languageIndex = 255;  // the request language in the map's language table
    LanguageUtils::KeyboardId m_keyboardId = LanguageUtils::kUnknownKeyboard;
};

// One result of one map: its entry, and per type the hit of its own type and of each parent it was chained to.
class CFullTextSearchResult
{
public:
    CFullTextSearchResult(std::shared_ptr<CFullTextSearch> search, std::shared_ptr<CTrieSearchData> data,
                          std::shared_ptr<std::vector<CExtendedTokenAttributes>> attributes,
                          std::vector<SearchData::Type> wordTypes, uint8_t languageIndex,
                          LanguageUtils::KeyboardId keyboardId);

    // The hit of the entry's own type; std::out_of_range for a vector shorter than the type.
    const CExtendedTokenAttributes& GetAttributes() const { return m_attributes->at(m_data->getType()); }
    CExtendedTokenAttributes& GetAttributes() { return m_attributes->at(m_data->getType()); }

    std::shared_ptr<CFullTextSearch> m_search;
    std::shared_ptr<CTrieSearchData> m_data;
    std::shared_ptr<std::vector<CExtendedTokenAttributes>> m_attributes;
    std::vector<SearchData::Type> m_wordTypes;  // the type of each request word in the assignment found
    uint8_t m_languageIndex = 255;
    LanguageUtils::KeyboardId m_keyboardId = LanguageUtils::kUnknownKeyboard;
    uint32_t m_order = 0;  // among the results of its type
};
}  // namespace Search
