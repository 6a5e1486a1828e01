#pragma once

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/JunctionReader.h"
#include "Root/Source/Containers/CLRUCache.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>

namespace MapReader
{
// The junctions read last, least recently used ones evicted first. A read is stamped with the generation its lookup
// saw: a clear (maps loaded or released) starts a new generation, and a read that began before it is not stored,
// so the cache never keeps a junction of a map that has gone. An empty entry marks a junction whose last read
// gave nothing; a junction read later replaces it.
//
//   const CAdjacencyCache::TLookup found = cache.Lookup(key);
//   if (!found.buffer) cache.Insert(key, Read(key), found.generation);
class CAdjacencyCache
{
public:
    static constexpr size_t kCapacity = 1502;

    struct TLookup
    {
        AdjacentBufferPtr buffer;  // null on a miss and for an empty entry
        uint64_t generation = 0;
    };

    CAdjacencyCache() : m_cache(kCapacity) {}

    TLookup Lookup(const CAdjacentBufferStart& key);
    // Stores what a read that started in generation gave, unless the cache was cleared since.
    void Insert(const CAdjacentBufferStart& key, const AdjacentBufferPtr& buffer, uint64_t generation);
    void Clear();
    size_t GetCount() const { return m_cache.GetCount(); }

private:
    std::mutex m_mutex;  // orders insertions against clears
    uint64_t m_nGeneration = 0;
    Root::Concurrency::CLRUCache<CAdjacentBufferStart, AdjacentBufferPtr> m_cache;
};
}  // namespace MapReader
