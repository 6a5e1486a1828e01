#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieLookupAnswer.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/EditCost.h"

#include "Root/Source/String/CString.h"

#include <atomic>

namespace Search
{
class CFullTextSearch;
class CSearchBundle;
class CTrie;

// The fuzzy lookup of one query word: the token records of the index words within the weighted edit distance of
// EditCost.h, by cost. A best-first search over the trie with a priority queue: the entry whose whole query
// costs least so far first, then the one with the lower bound, then the node with more records below it. Entries
// more than maxCostSpread above the best cost found, and above oneTypoCost, are not expanded, and at most
// maxBranchCount are taken.
//
//   SharedTrieLookupAnswer answer = FuzzySearchMethod::LookUp(search, {"BERLN", /*exact=*/true}, cancel);  // BERLIN
namespace FuzzySearchMethod
{
inline constexpr int maxBranchCount = 5000;
// Of one word's match; less for words of fewer than 4 characters (GetMaxCost).
inline constexpr float maxCost = 1.7f;
// Of the words of one combined result.
inline constexpr float maxCostSum = 2.5f;
// Added for a match of which the query is only a prefix; the limit that the cost of one edit approaches.
inline constexpr float minEditCost = 0.4f;
inline constexpr float maxCostSpread = 0.75f;
// The most one typo costs in a word typed in part: every word one typo away is reached, also where the typed word
// is another word of the index ("Ria" for "Rua", "Rua" itself a word), which the spread alone would leave.
inline constexpr float oneTypoCost = 1.0f + minEditCost;

using EditCost::GetEditCost;
using EditCost::GetMaxCost;
using EditCost::GetPrefixCost;

// The trie search over the characters of [begin, end); results keep every cost a record was found at.
void GetWordsStartingWith(CTrie* root, CSearchBundle& bundle, Root::Utf8Iterator begin, Root::Utf8Iterator end,
                          bool exact, const std::atomic<bool>& cancel, TrieResultMap& results);
// The whole token, then every record at its lowest cost.
void GetWordsStartingWith(CTrie* root, CSearchBundle& bundle, const Root::CString& token, bool exact,
                          const std::atomic<bool>& cancel, TrieResultMap& results);
// Through the search object's store of fuzzy answers, the answer shared with the store. A cancelled lookup is
// not stored.
SharedTrieLookupAnswer LookUp(CFullTextSearch& search, const TrieDataCacheKey& key, const std::atomic<bool>& cancel);
}  // namespace FuzzySearchMethod
}  // namespace Search
