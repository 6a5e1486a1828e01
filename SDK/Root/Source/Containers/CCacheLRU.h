#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory_resource>
#include <unordered_map>
#include <utility>

namespace Root
{
// A least-recently-used cache of one thread: a hash table of a fixed bucket count over a list in order of use, whose
// nodes come from pools in blocks. Once it holds its maximum, the next Add first trims it to the trim count from the
// least recently used end, in one batch. Hits and misses are the user's counters.
//
//   Root::CCacheLRU<CTextExtentKey, Library::CSize> extents(2003, 2003, 1900, 256);
//   if (auto found = extents.Find(key)) { ++extents.m_nHits; return extents.Cache(found); }
//   ++extents.m_nMisses;
//   extents.Add(key, Measure(key), nullptr);
template <class KEY, class VALUE, class HASH = std::hash<KEY>> class CCacheLRU
{
    using TEntry = std::pair<const KEY, VALUE>;
    using TOrder = std::pmr::list<TEntry>;

public:
    // An entry found, valid until the entry is removed; null for none.
    using Position = typename TOrder::iterator*;

    CCacheLRU(size_t bucketCount, size_t maxCount, size_t trimCount, size_t blockSize)
        : m_Pool(std::pmr::pool_options{blockSize, 0}), m_Order(&m_Pool), m_Index(bucketCount, HASH(), std::equal_to<KEY>(), &m_Pool),
          m_nMaxCount(maxCount), m_nTrimCount(trimCount)
    {
    }
    CCacheLRU(const CCacheLRU&) = delete;
    CCacheLRU& operator=(const CCacheLRU&) = delete;

    // The key's entry, its place in the order unchanged.
    Position Find(const KEY& key)
    {
        const auto found = m_Index.find(key);
        return found != m_Index.end() ? &found->second : nullptr;
    }
    // The entry becomes the most recently used.
    const VALUE& Cache(Position position)
    {
        m_Order.splice(m_Order.end(), m_Order, *position);
        return (*position)->second;
    }
    // The key must not be present. cleared (may be null) tells whether the cache was trimmed first.
    const VALUE& Add(const KEY& key, VALUE value, bool* cleared)
    {
        ClearPartial(cleared);
        const auto entry = m_Order.emplace(m_Order.end(), key, std::move(value));
        m_Index.emplace(key, entry);
        return entry->second;
    }
    // At the maximum: down to the trim count from the least recently used end.
    void ClearPartial(bool* cleared)
    {
        const bool full = m_Order.size() >= m_nMaxCount;
        while (full && m_Order.size() > m_nTrimCount)
        {
            m_Index.erase(m_Order.front().first);
            m_Order.pop_front();
        }
        if (cleared != nullptr)
            *cleared = full;
    }
    void Clear()
    {
        m_Index.clear();
        m_Order.clear();
    }
    size_t GetCount() const { return m_Order.size(); }
    size_t GetBucketCount() const { return m_Index.bucket_count(); }
    // The least recently used entry's key; the cache must not be empty.
    const KEY& Oldest() const { return m_Order.front().first; }

    uint64_t m_nHits = 0;
    uint64_t m_nMisses = 0;

private:
    std::pmr::unsynchronized_pool_resource m_Pool;
    TOrder m_Order;
    std::pmr::unordered_map<KEY, typename TOrder::iterator, HASH> m_Index;
    size_t m_nMaxCount;
    size_t m_nTrimCount;
};
}  // namespace Root
