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

bool CTrieResultStorage::find(const Root::CString& token, bool exact, TrieResultMap& results,
                              CTrieDataContainerUnion& all)
{
    const SharedTrieLookupAnswer found = find({token, exact});
    if (!found)
        return false;
    results = found->m_results;
    all = found->m_all;
    return true;
}

void CTrieResultStorage::store(const Root::CString& token, bool exact, const TrieResultMap& results,
                               const CTrieDataContainerUnion& all)
{
    store({token, exact}, std::make_shared<const TrieLookupAnswer>(TrieLookupAnswer{results, all}));
}
}  // namespace Search
