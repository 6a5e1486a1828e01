#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace MapReader::Detail
{
// A thread-safe cache of the graph readers' junctions and the like, of a fixed number of values. A full cache
// evicts by the clock: its hand passes over the values in the order they came, gives each one used since it last
// passed a second chance, and takes the first that has none. A hit only marks its value, so that a walk coming
// back to thousands of junctions touches no other entry; entries and chains live in flat arrays.
//
//   Detail::CClockCache<Key, std::shared_ptr<const Value>> cache(4096);
//   if (!cache.Lookup(key)) cache.Insert(key, Read(key));
//
// Evicted and removed values are released after the lock is given up, as their last owner may have much to free.
template <class KEY, class VALUE, class HASH = std::hash<KEY>> class CClockCache
{
public:
    // capacity: at least 1.
    explicit CClockCache(size_t capacity) { Resize(capacity); }
    CClockCache(const CClockCache&) = delete;
    CClockCache& operator=(const CClockCache&) = delete;

    // Stores the value unless the key is cached already, in which case the first value stays and is marked used.
    void Insert(const KEY& key, VALUE value)
    {
        std::optional<VALUE> evicted;
        std::lock_guard lock(m_mutex);
        const size_t hash = HASH()(key);
        if (const uint32_t found = Find(key, hash); found != kNone)
        {
            m_entries[found].referenced = true;
            return;
        }
        uint32_t index = kNone;
        if (m_nCount < m_nCapacity)
            index = TakeFreeEntry();
        else
        {
            index = ClockVictim();
            Unlink(index);
            evicted.emplace(std::move(m_entries[index].value));
            --m_nCount;
        }
        TEntry& entry = m_entries[index];
        entry.key.emplace(key);
        entry.value = std::move(value);
        entry.hash = hash;
        entry.referenced = false;
        uint32_t& head = m_heads[BucketOf(hash)];
        entry.next = head;
        head = index;
        ++m_nCount;
    }

    // The stored value of the key, marked used; nothing when the key is absent.
    std::optional<VALUE> Lookup(const KEY& key)
    {
        return LookupWith(key, [](const VALUE& value) { return value; });
    }

    // take(value) of the key's stored value, marked used, under the lock; nothing when the key is absent.
    template <class TAKE>
    auto LookupWith(const KEY& key, TAKE&& take) -> std::optional<std::invoke_result_t<TAKE&, const VALUE&>>
    {
        const size_t hash = HASH()(key);
        std::lock_guard lock(m_mutex);
        const uint32_t found = Find(key, hash);
        if (found == kNone)
            return std::nullopt;
        m_entries[found].referenced = true;
        return take(std::as_const(m_entries[found].value));
    }

    // change(value) of the key's stored value under the lock; false when the key is absent. What the change
    // drops is released under the lock.
    template <class CHANGE> bool Change(const KEY& key, CHANGE&& change)
    {
        const size_t hash = HASH()(key);
        std::lock_guard lock(m_mutex);
        const uint32_t found = Find(key, hash);
        if (found == kNone)
            return false;
        change(m_entries[found].value);
        return true;
    }

    // False when the key is absent.
    bool Remove(const KEY& key)
    {
        std::optional<VALUE> removed;
        std::lock_guard lock(m_mutex);
        const uint32_t found = Find(key, HASH()(key));
        if (found == kNone)
            return false;
        Unlink(found);
        removed.emplace(std::move(m_entries[found].value));
        Release(found);
        return true;
    }

    // Holds up to capacity (at least 1) values from now on; a smaller capacity evicts by the clock.
    void SetCapacity(size_t capacity)
    {
        std::vector<VALUE> evicted;
        std::lock_guard lock(m_mutex);
        if (capacity == m_nCapacity && LeaveBare())
            return;
        while (m_nCount > capacity)
        {
            const uint32_t victim = ClockVictim();
            Unlink(victim);
            evicted.push_back(std::move(m_entries[victim].value));
            Release(victim);
        }
        std::vector<TEntry> kept;
        kept.reserve(capacity);
        for (TEntry& entry : m_entries)
        {
            if (entry.key)
                kept.push_back(std::move(entry));
        }
        m_entries = std::move(kept);
        Resize(capacity);
    }

    void Clear()
    {
        std::vector<TEntry> entries;
        std::lock_guard lock(m_mutex);
        if (LeaveBare())
            return;
        entries.swap(m_entries);
        m_nCount = 0;
        Resize(m_nCapacity);
    }

    size_t GetCount() const
    {
        std::lock_guard lock(m_mutex);
        return m_nCount;
    }

private:
    static constexpr uint32_t kNone = UINT32_MAX;

    struct TEntry
    {
        // The fields a lookup reads first lie together, the key last.
        size_t hash = 0;
        uint32_t next = kNone;
        bool referenced = false;
        VALUE value{};
        std::optional<KEY> key;  // none for a free entry
    };

    size_t BucketOf(size_t hash) const
    {
        // Fibonacci hashing: the keys' own hashes may differ only in their high bits.
        return static_cast<size_t>((uint64_t{hash} * 0x9E3779B97F4A7C15ULL) >> m_nShift);
    }

    uint32_t Find(const KEY& key, size_t hash) const
    {
        for (uint32_t index = m_heads[BucketOf(hash)]; index != kNone; index = m_entries[index].next)
        {
            const TEntry& entry = m_entries[index];
            if (entry.hash == hash && *entry.key == key)
                return index;
        }
        return kNone;
    }

    void Unlink(uint32_t index)
    {
        uint32_t* link = &m_heads[BucketOf(m_entries[index].hash)];
        while (*link != index)
            link = &m_entries[*link].next;
        *link = m_entries[index].next;
    }

    // The entry, already unlinked and its value moved out, becomes free.
    void Release(uint32_t index)
    {
        m_entries[index].key.reset();
        m_free.push_back(index);
        --m_nCount;
    }

    uint32_t TakeFreeEntry()
    {
        if (!m_free.empty())
        {
            const uint32_t index = m_free.back();
            m_free.pop_back();
            return index;
        }
        m_entries.emplace_back();
        return static_cast<uint32_t>(m_entries.size() - 1);
    }

    // The first entry from the hand on that was not used since the hand last passed it; two rounds at most.
    uint32_t ClockVictim()
    {
        for (;;)
        {
            if (m_nHand >= m_entries.size())
                m_nHand = 0;
            TEntry& entry = m_entries[m_nHand++];
            if (!entry.key)
                continue;
            if (!entry.referenced)
                return static_cast<uint32_t>(m_nHand - 1);
            entry.referenced = false;
        }
    }

    // A cache without entries, not even free ones, has every bucket empty already: it stays as it is, its hand
    // back at the start as a resize leaves it. Every load of maps clears caches that mostly hold nothing.
    bool LeaveBare()
    {
        if (!m_entries.empty())
            return false;
        m_nHand = 0;
        return true;
    }

    // Buckets for capacity, the chains of the used entries rebuilt and the free list made anew.
    void Resize(size_t capacity)
    {
        m_nCapacity = capacity;
        int bits = 1;
        while ((size_t{1} << bits) < capacity)
            ++bits;
        m_nShift = 64 - bits;
        m_heads.assign(size_t{1} << bits, kNone);
        m_free.clear();
        m_nHand = 0;
        for (uint32_t index = 0; index < m_entries.size(); ++index)
        {
            TEntry& entry = m_entries[index];
            if (!entry.key)
            {
                m_free.push_back(index);
                continue;
            }
            uint32_t& head = m_heads[BucketOf(entry.hash)];
            entry.next = head;
            head = index;
        }
        m_entries.reserve(capacity);
    }

    std::vector<uint32_t> m_heads;
    int m_nShift = 63;
    std::vector<TEntry> m_entries;  // in the order their slots were first taken
    std::vector<uint32_t> m_free;
    size_t m_nCount = 0;
    size_t m_nCapacity = 1;
    size_t m_nHand = 0;
    mutable std::mutex m_mutex;
};
}  // namespace MapReader::Detail
