#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieLookupAnswer.h"

#include "Root/Source/String/CString.h"

#include <atomic>

namespace Search
{
class CFullTextSearch;
class CSearchBundle;
class CTrie;

// The exact lookup of one query word (folded upper-case ASCII): the token records of the index words equal to it
// in trie characters (masks match their class; sharp s, umlauts and thorn one letter or two) at cost 0, and with
// exact clear those of the words that start with it at cost 0.4.
//
//   SharedTrieLookupAnswer answer =
//       ExactSearchMethod::LookUp(search, {StringUtils::toUpperAscii(word), /*exact=*/false}, cancel);
namespace ExactSearchMethod
{
// Walks the trie over the whole token, then leaves every record at its lowest cost.
void GetWordsStartingWith(CTrie* root, CSearchBundle& bundle, const Root::CString& token, bool exact,
                          const std::atomic<bool>& cancel, TrieResultMap& results);
// The same through the search object's store of exact answers, the answer shared with the store. A cancelled
// lookup is not stored.
SharedTrieLookupAnswer LookUp(CFullTextSearch& search, const TrieDataCacheKey& key, const std::atomic<bool>& cancel);
}  // namespace ExactSearchMethod
}  // namespace Search
