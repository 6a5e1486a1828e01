#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieDataContainers.h"

#include <cstddef>
#include <memory>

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
    explicit WordCostHits(const SharedTrieLookupAnswer& answer) : m_costs(answer, &answer->m_results) {}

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
