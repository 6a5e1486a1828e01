#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Root::Concurrency
{
// A thread-safe least-recently-used cache of the map layers' tiles and the like. VALUE is usually a shared
// pointer to the cached data, so that a value handed out stays valid after its entry is evicted. A capacity
// of 0 means no limit. Keys are hashed with std::hash and compared with operator==.
//
//   Root::Concurrency::CLRUCache<CTileKey, std::shared_ptr<CTiles>> cache(256);
//   auto tiles = cache.Lookup(key);               // and makes the key the most recently used
//   if (!tiles) tiles = cache.Insert(key, Load(key));
//
// Evicted and removed values are released after the lock is given up: the last owner of a tile may have much
// to free, and other threads need not wait for that.
template <class KEY, class VALUE> class CLRUCache
{
public:
    explicit CLRUCache(size_t capacity) : m_nCapacity(capacity) {}
    CLRUCache(const CLRUCache&) = delete;
    CLRUCache& operator=(const CLRUCache&) = delete;

    // Stores the value unless the key is cached already, in which case the first value stays; either way the
    // key becomes the most recently used, and the given value is returned.
    VALUE Insert(const KEY& key, VALUE value);

    // The stored value of the key, now the most recently used; nothing when the key is absent.
    std::optional<VALUE> Lookup(const KEY& key);

    // False when the key is absent.
    bool Remove(const KEY& key);

    // Holds up to capacity values from now on (0: no limit); a smaller capacity evicts the least recently used.
    void SetCapacity(size_t capacity);

    void Clear();

    size_t GetCount() const;

private:
    using COrder = std::list<KEY>;

    struct CEntry
    {
        VALUE m_value;
        typename COrder::iterator m_position;
    };

    void MakeMostRecent(typename COrder::iterator position) { m_order.splice(m_order.end(), m_order, position); }

    // Least recently used first.
    COrder m_order;
    std::unordered_map<KEY, CEntry> m_entries;
    size_t m_nCapacity;
    mutable std::mutex m_mutex;
};

template <class KEY, class VALUE> VALUE CLRUCache<KEY, VALUE>::Insert(const KEY& key, VALUE value)
{
    std::optional<VALUE> evicted;
    std::lock_guard lock(m_mutex);
    if (auto found = m_entries.find(key); found != m_entries.end())
    {
        MakeMostRecent(found->second.m_position);
        return value;
    }
    if (m_nCapacity != 0 && m_entries.size() >= m_nCapacity)
    {
        // The least recently used entry's list and map nodes take the new key: a full cache allocates nothing.
        auto node = m_entries.extract(m_order.front());
        evicted.emplace(std::move(node.mapped().m_value));
        node.key() = key;
        node.mapped().m_value = value;
        m_order.front() = key;
        MakeMostRecent(node.mapped().m_position);
        m_entries.insert(std::move(node));
    }
    else
    {
        m_order.push_back(key);
        m_entries.emplace(key, CEntry{value, std::prev(m_order.end())});
    }
    return value;
}

template <class KEY, class VALUE> std::optional<VALUE> CLRUCache<KEY, VALUE>::Lookup(const KEY& key)
{
    std::lock_guard lock(m_mutex);
    auto found = m_entries.find(key);
    if (found == m_entries.end())
    {
        return std::nullopt;
    }
    MakeMostRecent(found->second.m_position);
    return found->second.m_value;
}

template <class KEY, class VALUE> bool CLRUCache<KEY, VALUE>::Remove(const KEY& key)
{
    std::optional<VALUE> removed;
    std::lock_guard lock(m_mutex);
    auto found = m_entries.find(key);
    if (found == m_entries.end())
    {
        return false;
    }
    removed.emplace(std::move(found->second.m_value));
    m_order.erase(found->second.m_position);
    m_entries.erase(found);
    return true;
}

template <class KEY, class VALUE> void CLRUCache<KEY, VALUE>::SetCapacity(size_t capacity)
{
    std::vector<VALUE> evicted;
    std::lock_guard lock(m_mutex);
    m_nCapacity = capacity;
    while (capacity != 0 && m_entries.size() > capacity)
    {
        auto oldest = m_entries.find(m_order.front());
        evicted.push_back(std::move(oldest->second.m_value));
        m_entries.erase(oldest);
        m_order.pop_front();
    }
}

template <class KEY, class VALUE> void CLRUCache<KEY, VALUE>::Clear()
{
    std::unordered_map<KEY, CEntry> entries;
    COrder order;
    std::lock_guard lock(m_mutex);
    entries.swap(m_entries);
    order.swap(m_order);
}

template <class KEY, class VALUE> size_t CLRUCache<KEY, VALUE>::GetCount() const
{
    std::lock_guard lock(m_mutex);
    return m_entries.size();
}
}  // namespace Root::Concurrency
