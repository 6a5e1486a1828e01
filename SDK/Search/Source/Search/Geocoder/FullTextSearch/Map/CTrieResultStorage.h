#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieLookupAnswer.h"

#include "Root/Source/Containers/CLRUCache.h"

#include <cstddef>

namespace Search
{
// The answers of the recent word lookups of one map, the least recently used dropped beyond kCapacity: a
// repeated word is answered without walking the trie. Answers are shared, never changed once stored; an answer
// stored for a key that is already there does not replace it.
//
//   SharedTrieLookupAnswer answer = storage.find(key);
//   if (!answer) { ... walk ...; storage.store(key, answer); }
class CTrieResultStorage
{
public:
    static constexpr size_t kCapacity = 200;

    // The stored answer, made the most recently used; null when there is none.
    SharedTrieLookupAnswer find(const TrieDataCacheKey& key);
    void store(const TrieDataCacheKey& key, SharedTrieLookupAnswer answer);
    size_t size() const { return m_cache.GetCount(); }

private:
    Root::Concurrency::CLRUCache<TrieDataCacheKey, SharedTrieLookupAnswer> m_cache{kCapacity};
};
}  // namespace Search
