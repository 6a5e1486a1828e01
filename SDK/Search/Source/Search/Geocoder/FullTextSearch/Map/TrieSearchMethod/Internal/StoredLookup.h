#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieResultStorage.h"

#include <atomic>
#include <memory>

namespace Search
{
// A word lookup through a store of answers: the stored answer when there is one, else the walk's (into the
// results it is given), stored unless the lookup was cancelled.
template <class Walk>
SharedTrieLookupAnswer LookUpThroughStorage(CTrieResultStorage& storage, const TrieDataCacheKey& key,
                                            const std::atomic<bool>& cancel, Walk walk)
{
    if (SharedTrieLookupAnswer stored = storage.find(key))
        return stored;
    auto answer = std::make_shared<TrieLookupAnswer>();
    walk(answer->m_results);
    UniteResults(answer->m_results, answer->m_all);
    if (!cancel.load(std::memory_order_relaxed))
        storage.store(key, answer);
    return answer;
}
}  // namespace Search
