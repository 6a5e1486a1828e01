#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CTrieResultStorage.h"

#include <atomic>

namespace Search
{
// A word lookup through a store of answers: the stored answer when there is one, else the walk's, stored unless
// the lookup was cancelled; all receives every record found.
template <class Walk>
void LookUpThroughStorage(CTrieResultStorage& storage, const Root::CString& token, bool exact,
                          const std::atomic<bool>& cancel, TrieResultMap& results, CTrieDataContainerUnion& all,
                          Walk walk)
{
    if (storage.find(token, exact, results, all))
        return;
    walk();
    UniteResults(results, all);
    if (!cancel.load(std::memory_order_relaxed))
        storage.store(token, exact, results, all);
}
}  // namespace Search
