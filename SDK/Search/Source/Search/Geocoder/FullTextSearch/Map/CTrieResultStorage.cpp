#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieResultStorage.h"

namespace Search
{
bool CTrieResultStorage::find(const Root::CString& token, bool exact, TrieResultMap& results,
                              CTrieDataContainerUnion& all)
{
    const std::optional<std::shared_ptr<const ValueStorage>> found = m_cache.Lookup({token, exact});
    if (!found)
        return false;
    results = (*found)->m_results;
    all = (*found)->m_all;
    return true;
}

void CTrieResultStorage::store(const Root::CString& token, bool exact, const TrieResultMap& results,
                               const CTrieDataContainerUnion& all)
{
    m_cache.Insert({token, exact}, std::make_shared<const ValueStorage>(ValueStorage{results, all}));
}
}  // namespace Search
