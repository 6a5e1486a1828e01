#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieLookupAnswer.h"

#include "Root/Source/Containers/CLRUCache.h"
#include "Root/Source/String/CString.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace Search
{
// A looked-up word and whether it was matched as a whole word.
struct TrieDataCacheKey
{
    Root::CString m_token;
    bool m_exact = false;

    bool operator==(const TrieDataCacheKey&) const = default;
};
}  // namespace Search

template <> struct std::hash<Search::TrieDataCacheKey>
{
    size_t operator()(const Search::TrieDataCacheKey& key) const noexcept
    {
        const auto hash = static_cast<size_t>(static_cast<int64_t>(static_cast<int32_t>(key.m_token.GetIntHash())));
        return (hash >> 1) ^ (size_t(key.m_exact) << 1);
    }
};

namespace Search
{
// The answers of the recent word lookups of one map, the least recently used dropped beyond kCapacity: a
// repeated word is answered without walking the trie. Answers are shared, never changed once stored; an answer
// stored for a key that is already there does not replace it.
//
//   SharedTrieLookupAnswer answer = storage.find(token, exact);
//   if (!answer) { ... walk ...; storage.store(token, exact, answer); }
class CTrieResultStorage
{
public:
    static constexpr size_t kCapacity = 200;

    // The stored answer, made the most recently used; null when there is none.
    SharedTrieLookupAnswer find(const Root::CString& token, bool exact);
    void store(const Root::CString& token, bool exact, SharedTrieLookupAnswer answer);
    // The same with copies: on a hit, results and all are replaced by the stored answer's.
    bool find(const Root::CString& token, bool exact, TrieResultMap& results, CTrieDataContainerUnion& all);
    void store(const Root::CString& token, bool exact, const TrieResultMap& results,
               const CTrieDataContainerUnion& all);
    size_t size() const { return m_cache.GetCount(); }

private:
    Root::Concurrency::CLRUCache<TrieDataCacheKey, SharedTrieLookupAnswer> m_cache{kCapacity};
};
}  // namespace Search
