#pragma once

#include "PAL/System/CLowTime.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

// A bounded map that forgets its least recently used item when full and, on each sweep, every item unused for the
// expiry time. Every operation takes the cache's lock; a lookup returns an item whether or not it has expired, only
// RemoveAllExpired removes expired items. The owner calls RemoveAllExpired every SweepPeriod() milliseconds.
//
//   CLRUCache<Traffic::TileId, std::shared_ptr<TrafficTile>> tiles(500, 900000);
//   tiles.SetAt(id, tile);
//   timer.Schedule("TrafficTiles", tiles.SweepPeriod(), [&] { tiles.RemoveAllExpired(); }, /*repeat=*/true);
template <class K, class V, class Hash = std::hash<K>>
class CLRUCache
{
public:
    using Clock = std::function<uint32_t()>;  // milliseconds, wrapping

    CLRUCache(int capacity, uint32_t expiryMs, Clock clock = &CLowTime::TimeGetTickApp)
        : m_nCapacity(static_cast<size_t>(std::max(capacity, 1))), m_nExpiry(expiryMs), m_clock(std::move(clock))
    {
        m_index.max_load_factor(1.0f);
    }

    uint32_t SweepPeriod() const { return std::max<uint32_t>(m_nExpiry / 4, 60000); }

    // touch: the item becomes the most recent one and its expiry is renewed.
    bool Lookup(const K& key, V& out, bool touch)
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return false;
        out = found->second->value;
        if (touch)
        {
            found->second->expiry = m_clock() + m_nExpiry;
            m_items.splice(m_items.begin(), m_items, found->second);
        }
        return true;
    }

    void SetAt(const K& key, const V& value)
    {
        Items dropped;
        V replaced;
        std::lock_guard lock(m_mutex);
        const uint32_t expiry = m_clock() + m_nExpiry;
        if (const auto found = m_index.find(key); found != m_index.end())
        {
            replaced = std::exchange(found->second->value, value);
            found->second->expiry = expiry;
            m_items.splice(m_items.begin(), m_items, found->second);
            return;
        }
        if (m_items.size() >= m_nCapacity)
            RemoveLocked(std::prev(m_items.end()), dropped);
        m_items.push_front({key, value, expiry});
        m_index.emplace(key, m_items.begin());
    }

    void Remove(const K& key)
    {
        Items dropped;
        std::lock_guard lock(m_mutex);
        if (const auto found = m_index.find(key); found != m_index.end())
            RemoveLocked(found->second, dropped);
    }

    void clear()
    {
        Items dropped;
        std::lock_guard lock(m_mutex);
        m_index.clear();
        dropped.swap(m_items);
    }
    void Reset() { clear(); }

    size_t size() const
    {
        std::lock_guard lock(m_mutex);
        return m_items.size();
    }
    bool empty() const { return size() == 0; }

    // Every value, in no particular order; nothing is renewed.
    std::vector<V> GetData() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<V> values;
        values.reserve(m_index.size());
        for (const auto& [key, item] : m_index)
            values.push_back(item->value);
        return values;
    }

    // From the least recently used end, every item whose expiry tick has come; the list is ordered by expiry.
    void RemoveAllExpired()
    {
        Items dropped;
        std::lock_guard lock(m_mutex);
        const uint32_t now = m_clock();
        // Wrap-safe: an expiry at most 2^31 ms behind now has come.
        while (!m_items.empty() && static_cast<int32_t>(now - m_items.back().expiry) >= 0)
            RemoveLocked(std::prev(m_items.end()), dropped);
    }

private:
    struct Item
    {
        K key;
        V value;
        uint32_t expiry;
    };
    using Items = std::list<Item>;

    // Values leave through dropped, which the caller declares before its lock: they are destroyed after it is
    // released, so a large tile never holds up the readers.
    void RemoveLocked(typename Items::iterator item, Items& dropped)
    {
        m_index.erase(item->key);
        dropped.splice(dropped.end(), m_items, item);
    }

    const size_t m_nCapacity;
    const uint32_t m_nExpiry;
    const Clock m_clock;
    mutable std::mutex m_mutex;
    Items m_items;  // most recent first
    std::unordered_map<K, typename Items::iterator, Hash> m_index;
};
