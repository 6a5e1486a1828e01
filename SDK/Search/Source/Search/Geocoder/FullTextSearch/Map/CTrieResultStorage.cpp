/*
 * Passes lookups and inserts of word answers on to the LRU cache, turning the empty optional of a
 * miss into a null answer.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieResultStorage.h"

namespace Search
{
SharedTrieLookupAnswer CTrieResultStorage::find(const TrieDataCacheKey& key)
{
    std::optional<SharedTrieLookupAnswer> found = m_cache.Lookup(key);
    return found ? std::move(*found) : nullptr;
}

void CTrieResultStorage::store(const TrieDataCacheKey& key, SharedTrieLookupAnswer answer)
{
    m_cache.Insert(key, std::move(answer));
}
}  // namespace Search
