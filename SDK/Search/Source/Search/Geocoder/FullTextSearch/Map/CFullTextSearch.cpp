/*
 * Opens the search pack of a map and looks request words up in its trie. LookupKeys turns the
 * words into keys, each saying whether its word must match whole; SearchTrie stores the answer for
 * each key at the same index of the results, and ReachesNothing puts a single key through the same
 * lookup without storing hits. Both pick the lookup by method and hand it the task's cancel flag.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CMultilangNameCache.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrie.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/ExactSearchMethod.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Search/Source/Search/Geocoder/CFTSearchTask.h"

#include <algorithm>
#include <utility>

namespace Search
{
namespace
{
// The word being typed matches as a prefix from this many characters on.
constexpr uint32_t kMinPrefixLength = 3;

using WordLookUp = SharedTrieLookupAnswer (*)(CFullTextSearch&, const TrieDataCacheKey&, const std::atomic<bool>&);

// The cached lookup of the method; none for another method value.
WordLookUp LookUpOf(CFullTextSearch::Method method)
{
    return method == CFullTextSearch::Fuzzy   ? FuzzySearchMethod::LookUp
           : method == CFullTextSearch::Exact ? ExactSearchMethod::LookUp
                                              : nullptr;
}
}  // namespace

std::shared_ptr<CFullTextSearch> CFullTextSearch::Open(std::shared_ptr<Library::CFile> file, const Library::CIso& iso,
                                                       CMapDataAccess mapData)
{
    return std::make_shared<CFullTextSearch>(CSearchPack::Open(std::move(file), iso), std::move(mapData));
}

// The pack must not be null: the cache, names, hierarchy and trie are built from it. It is
// declared before them in the class, so it is constructed first and destroyed last.
CFullTextSearch::CFullTextSearch(std::unique_ptr<CSearchPack>&& pack, CMapDataAccess mapData)
    : m_pack(std::move(pack)), m_dataCache(*m_pack), m_nameCache(std::make_unique<CMultilangNameCache>(*m_pack)),
      m_hierarchy(*m_pack), m_trie(CreateTrieRoot(*m_pack, m_pack->GetVersion())), m_mapData(std::move(mapData))
{
}

// Defined here, where CTrie is included: the header only declares it, and the unique_ptr needs the
// full type to delete it.
CFullTextSearch::~CFullTextSearch() = default;

std::vector<TrieDataCacheKey> CFullTextSearch::LookupKeys(const CFTSearchTask& task,
                                                          const std::vector<Root::CString>& words)
{
    const size_t count = std::min(words.size(), CSearchTypesContinuousCombinator::kMaxWords);
    const bool inputEnds = StringUtils::endsWithDelimiter(task.GetRequest().GetInput());
    std::vector<TrieDataCacheKey> keys;
    keys.reserve(count);
    for (size_t i = 0; i < count; ++i)
    {
        const Root::CString& word = words[i];
        // True asks for the whole word. With input "MONTE CAR" MONTE is whole and CAR a prefix;
        // "MONTE CA" or a trailing delimiter makes both whole. The test uses words.size(), not
        // count, so when the list is cut the last key kept stays whole, as it is not the word
        // being typed.
        keys.emplace_back(word, i + 1 < words.size() || inputEnds || word.GetLength() < kMinPrefixLength);
    }
    return keys;
}

void CFullTextSearch::SearchTrie(const CFTSearchTask& task, const std::vector<Root::CString>& words, Method method,
                                 CTokenSearchResults& results)
{
    SearchTrie(task, LookupKeys(task, words), method, results);
}

void CFullTextSearch::SearchTrie(const CFTSearchTask& task, const std::vector<TrieDataCacheKey>& keys, Method method,
                                 CTokenSearchResults& results)
{
    // Sized before any return, so both lists have one entry per key even when the loop stops
    // early.
    results.m_wordHits.resize(keys.size());
    results.m_wordHitsByCost.resize(keys.size());
    const WordLookUp lookUp = LookUpOf(method);
    if (lookUp == nullptr)
        return;
    for (size_t i = 0; i < keys.size(); ++i)
    {
        if (task.IsCanceled())
            return;
        // The stored answer itself, shared: many maps and queries look the same words up.
        SharedTrieLookupAnswer answer = lookUp(*this, keys[i], task.GetCanceled());
        // Must come before the next line, which moves the answer away.
        results.m_wordHits[i] = answer->m_all;
        results.m_wordHitsByCost[i] = WordCostHits(std::move(answer));
        // One word without hits leaves the map without results, so the remaining lookups are
        // spared.
        if (results.m_wordHitsByCost[i].empty())
            return;
    }
}

// Also true for an unknown method and for a null answer.
bool CFullTextSearch::ReachesNothing(const CFTSearchTask& task, const TrieDataCacheKey& key, Method method)
{
    const WordLookUp lookUp = LookUpOf(method);
    if (lookUp == nullptr)
        return true;
    const SharedTrieLookupAnswer answer = lookUp(*this, key, task.GetCanceled());
    return !answer || answer->m_results.empty();
}

// The result shares ownership of the search, so the pack and its caches live at least as long as
// the result. The attributes are indexed by type and must reach the type of data for GetAttributes
// to work.
CFullTextSearchResult::CFullTextSearchResult(std::shared_ptr<CFullTextSearch> search,
                                             std::shared_ptr<CTrieSearchData> data,
                                             std::shared_ptr<std::vector<CExtendedTokenAttributes>> attributes,
                                             std::vector<SearchData::Type> wordTypes, uint8_t languageIndex,
                                             LanguageUtils::KeyboardId keyboardId)
    : m_search(std::move(search)), m_data(std::move(data)), m_attributes(std::move(attributes)),
      m_wordTypes(std::move(wordTypes)), m_languageIndex(languageIndex), m_keyboardId(keyboardId)
{
}
}  // namespace Search
