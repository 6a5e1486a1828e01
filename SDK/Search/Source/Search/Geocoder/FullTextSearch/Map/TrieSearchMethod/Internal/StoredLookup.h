#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieResultStorage.h"

#include <atomic>
#include <memory>

namespace Search
{
// The answer of every lookup that finds nothing, shared without an owners' count: most maps of a search hold one
// for a word, and reading it writes nothing that the threads of other searches read.
inline SharedTrieLookupAnswer NothingFound()
{
    static const TrieLookupAnswer nothing;
    return SharedTrieLookupAnswer(SharedTrieLookupAnswer(), &nothing);
}

// A word lookup through a store of answers: the stored answer when there is one, else the walk's (into the
// results it is given), stored unless the lookup was cancelled.
template <class Walk>
SharedTrieLookupAnswer LookUpThroughStorage(CTrieResultStorage& storage, const TrieDataCacheKey& key,
                                            const std::atomic<bool>& cancel, Walk walk)
{
    if (SharedTrieLookupAnswer stored = storage.find(key))
        return stored;
    auto walked = std::make_shared<TrieLookupAnswer>();
    walk(walked->m_results);
    UniteResults(walked->m_results, walked->m_all);
    SharedTrieLookupAnswer answer = walked->m_results.empty() ? NothingFound() : std::move(walked);
    if (!cancel.load(std::memory_order_relaxed))
        storage.store(key, answer);
    return answer;
}
}  // namespace Search
