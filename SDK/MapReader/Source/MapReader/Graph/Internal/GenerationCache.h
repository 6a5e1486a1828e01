#pragma once

#include "MapReader/Source/MapReader/Graph/Internal/ClockCache.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

namespace MapReader::Detail
{
// A clock-evicted cache of what the graph files gave, emptied whenever maps change. A clear starts a new
// generation; a value read by a request whose lookup saw an older one is not stored, so that nothing of a map
// that has gone is kept.
//
//   const auto found = cache.Lookup(key);
//   if (!found.value) cache.Insert(key, Read(key), found.generation);
template <class KEY, class VALUE> class CGenerationCache
{
public:
    struct TLookup
    {
        std::optional<VALUE> value;  // nothing on a miss
        uint64_t generation = 0;
    };

    explicit CGenerationCache(size_t capacity) : m_values(capacity) {}

    // Takes no lock of its own: the generation is read before the value, as a clear empties before it counts.
    TLookup Lookup(const KEY& key)
    {
        const uint64_t generation = m_nGeneration.load(std::memory_order_acquire);
        return {m_values.Lookup(key), generation};
    }

    // Keeps value unless the cache was cleared since generation.
    void Insert(const KEY& key, VALUE value, uint64_t generation)
    {
        std::lock_guard lock(m_mutex);
        if (generation == m_nGeneration.load(std::memory_order_relaxed))
            m_values.Insert(key, std::move(value));
    }

    void Clear()
    {
        std::lock_guard lock(m_mutex);
        m_values.Clear();
        m_nGeneration.fetch_add(1, std::memory_order_release);
    }

    size_t GetCount() const { return m_values.GetCount(); }

private:
    std::mutex m_mutex;  // orders insertions against clears
    std::atomic<uint64_t> m_nGeneration{0};
    CClockCache<KEY, VALUE> m_values;
};
}  // namespace MapReader::Detail
