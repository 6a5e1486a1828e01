#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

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
// repeated word is answered without walking the trie. Answers are copied in and out, the copies sharing their
// interval maps until one is changed; an answer stored for a key that is already there does not replace it.
//
//   if (!storage.find(token, exact, results, all)) { ... walk ...; storage.store(token, exact, results, all); }
class CTrieResultStorage
{
public:
    static constexpr size_t kCapacity = 200;

    // On a hit, replaces results and all by the stored copies and makes the key the most recently used.
    bool find(const Root::CString& token, bool exact, TrieResultMap& results, CTrieDataContainerUnion& all);
    void store(const Root::CString& token, bool exact, const TrieResultMap& results,
               const CTrieDataContainerUnion& all);
    size_t size() const { return m_cache.GetCount(); }

private:
    struct ValueStorage
    {
        TrieResultMap m_results;
        CTrieDataContainerUnion m_all;
    };

    Root::Concurrency::CLRUCache<TrieDataCacheKey, std::shared_ptr<const ValueStorage>> m_cache{kCapacity};
};
}  // namespace Search
