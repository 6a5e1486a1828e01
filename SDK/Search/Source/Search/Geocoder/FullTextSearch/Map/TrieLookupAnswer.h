#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include "Root/Source/String/CString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace Search
{
// A looked-up word and whether it was matched as a whole word, with its hash: a pass makes the keys of its words
// once and looks them up in every map.
struct TrieDataCacheKey
{
    TrieDataCacheKey(Root::CString token, bool exact)
        : m_token(std::move(token)), m_exact(exact),
          m_hash((static_cast<size_t>(static_cast<int64_t>(static_cast<int32_t>(m_token.GetIntHash()))) >> 1) ^
                 (size_t(exact) << 1))
    {
    }

    bool operator==(const TrieDataCacheKey& other) const
    {
        return m_exact == other.m_exact && m_token == other.m_token;
    }

    Root::CString m_token;
    bool m_exact;
    size_t m_hash;
};
}  // namespace Search

template <> struct std::hash<Search::TrieDataCacheKey>
{
    size_t operator()(const Search::TrieDataCacheKey& key) const noexcept { return key.m_hash; }
};

namespace Search
{
// A word lookup's answer: the records it found by cost, and all of them.
struct TrieLookupAnswer
{
    TrieResultMap m_results;
    CTrieDataContainerUnion m_all;
};
using SharedTrieLookupAnswer = std::shared_ptr<const TrieLookupAnswer>;

// A word's records by cost, shared with the answer they belong to and only read: a pass over many maps takes
// the stored answers of its words without copying them.
class WordCostHits
{
public:
    WordCostHits() = default;
    explicit WordCostHits(SharedTrieLookupAnswer answer)
    {
        const TrieResultMap* costs = &answer->m_results;
        m_costs = std::shared_ptr<const TrieResultMap>(std::move(answer), costs);
    }

    const TrieResultMap& costs() const { return m_costs ? *m_costs : None(); }
    bool empty() const { return costs().empty(); }
    size_t count(float cost) const { return costs().count(cost); }

private:
    static const TrieResultMap& None()
    {
        static const TrieResultMap none;
        return none;
    }

    std::shared_ptr<const TrieResultMap> m_costs;  // null for a word not looked up
};
}  // namespace Search
