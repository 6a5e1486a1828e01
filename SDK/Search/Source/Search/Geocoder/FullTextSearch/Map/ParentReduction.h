#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TokenAttributes.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include "Library/Source/Geo/LongPosition.h"

#include <array>
#include <atomic>
#include <bitset>
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

// The steps that join the word hits of one map along its hierarchy (CFullTextSearch::CombineTokenSearchResults):
// per assignment of words to types, the hits of each type are joined, kept only when a parent they name was hit
// too (the parent chained in), and the hits of the result type ranked into a list of results.
namespace Search
{
class CFTSearchTask;
class CFullTextSearch;
class CFullTextSearchResult;
class CTokenSearchResults;
struct CMergedTokenParentsCache;

// The hits of each type one assignment gives words, the lists held in place: a join allocates only their hits.
class HitLists
{
public:
    // Gives the type an empty list when it has none.
    void Make(SearchData::Type type) { m_made.set(type); }
    // The type's list; null for a type without one.
    std::vector<CExtendedTokenAttributes>* operator[](size_t type)
    {
        return m_made.test(type) ? &m_lists[type] : nullptr;
    }

private:
    std::array<std::vector<CExtendedTokenAttributes>, SearchData::kTypeCount> m_lists;
    std::bitset<SearchData::kTypeCount> m_made;
};

// One assignment into list. False when it yields nothing.
bool JoinTokens(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results,
                std::list<CFullTextSearchResult>& list, uint32_t& languageLimit);
// The parents of parentType (slot parentSlot of the type's node) of the entry's hits, into the entry.
bool LoadParentsCache(std::shared_ptr<CTokenSearchResults>& results, SearchData::Type type, SearchData::Type parentType,
                      uint8_t parentSlot, CMergedTokenParentsCache& entry);
// Keeps the hits of type whose parent of parentType (slot parentSlot of the type's node) is among parents (sorted
// by entry), chaining it in. False when none is left or the task was cancelled.
bool Reduce(CFullTextSearch& search, SearchData::Type type, SearchData::Type parentType, uint8_t parentSlot,
            const std::vector<CExtendedTokenAttributes>& parents, const CMergedTokenParentsCache& entry,
            std::vector<CExtendedTokenAttributes>& hits, const std::atomic<bool>& cancel);
void ComputeSearchRank(std::shared_ptr<CTokenSearchResults>& results, const Library::LONGPOSITION& position,
                       SearchData::Type type, std::vector<CExtendedTokenAttributes>& hits);
// True when list holds the request's maximum.
bool AppendToResults(const CFTSearchTask& task, std::shared_ptr<CTokenSearchResults>& results, HitLists& lists,
                     SearchData::Type type, std::list<CFullTextSearchResult>& list, uint32_t& languageLimit);
std::shared_ptr<std::vector<CExtendedTokenAttributes>> BacktrackAttributes(CFullTextSearch& search, HitLists& lists,
                                                                           SearchData::Type type, uint32_t index);
void MergeResults(const CFTSearchTask& task, CFullTextSearch& search, std::list<CFullTextSearchResult>& results,
                  std::list<CFullTextSearchResult>& newResults, uint32_t& languageLimit);
}  // namespace Search
