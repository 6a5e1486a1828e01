#pragma once

#include <cstddef>
#include <list>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

// The obvious thread-safe LRU cache, to measure CLRUCache against: one mutex over a std::list of keys and a
// std::unordered_map, erasing the oldest entry and allocating the new one on every eviction.
template <class KEY, class VALUE> class CStdLruBaseline
{
public:
    explicit CStdLruBaseline(size_t capacity) : m_nCapacity(capacity) {}

    VALUE Insert(const KEY& key, VALUE value)
    {
        std::lock_guard lock(m_mutex);
        if (auto found = m_entries.find(key); found != m_entries.end())
        {
            m_order.splice(m_order.end(), m_order, found->second.second);
            return value;
        }
        if (m_nCapacity != 0 && m_entries.size() >= m_nCapacity)
        {
            m_entries.erase(m_order.front());
            m_order.pop_front();
        }
        m_order.push_back(key);
        m_entries.emplace(key, std::make_pair(value, std::prev(m_order.end())));
        return value;
    }

    std::optional<VALUE> Lookup(const KEY& key)
    {
        std::lock_guard lock(m_mutex);
        auto found = m_entries.find(key);
        if (found == m_entries.end())
        {
            return std::nullopt;
        }
        m_order.splice(m_order.end(), m_order, found->second.second);
        return found->second.first;
    }

private:
    std::list<KEY> m_order;
    std::unordered_map<KEY, std::pair<VALUE, typename std::list<KEY>::iterator>> m_entries;
    const size_t m_nCapacity;
    std::mutex m_mutex;
};
