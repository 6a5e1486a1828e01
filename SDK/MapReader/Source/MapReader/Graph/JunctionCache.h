#pragma once

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/Internal/GenerationCache.h"
#include "MapReader/Source/MapReader/Graph/JunctionReader.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace MapReader
{
// A junction as the readers see it: the request fields that decide what is read. The road it is entered by and
// the filters only select among its roads afterwards.
struct TJunctionIdentity
{
    explicit TJunctionIdentity(const CAdjacentBufferStart& key);
    bool operator==(const TJunctionIdentity&) const = default;

    uint32_t iso;
    int32_t offset;
    uint8_t level;
    bool excludeWalkways;
};
}  // namespace MapReader

template <> struct std::hash<MapReader::TJunctionIdentity>
{
    size_t operator()(const MapReader::TJunctionIdentity& junction) const;
};

namespace MapReader
{
// The junctions read last by their identity, whatever road a request enters them by, so that a city's junctions
// fit although the request-keyed adjacency cache holds a junction once per entering road. It keeps its own copy
// of each junction, as the traversal classification writes to the buffers handed out; a request gets a copy of
// that. Generations, as in the adjacency cache, keep out a read that began before a clear, and a read that gave
// nothing is never held.
//
//   const CJunctionCache::TLookup found = junctions.Lookup(key);
//   AdjacentBufferPtr buffer = found.buffer ? found.buffer : Read(key);
//   junctions.Insert(key, buffer, found.generation);
class CJunctionCache
{
public:
    // A town's junctions: about 1.2 KB each with four roads, 4.7 KB with the most roads a junction holds.
    static constexpr size_t kCapacity = 4096;

    struct TLookup
    {
        AdjacentBufferPtr buffer;  // a fresh copy; null on a miss
        uint64_t generation = 0;
    };

    CJunctionCache() : m_junctions(kCapacity) {}

    TLookup Lookup(const CAdjacentBufferStart& key);
    // Keeps a copy of the junction read for key, unless it is null or the cache was cleared since generation.
    void Insert(const CAdjacentBufferStart& key, const CAdjacentBuffer* buffer, uint64_t generation);
    void Clear() { m_junctions.Clear(); }
    size_t GetCount() const { return m_junctions.GetCount(); }

private:
    Detail::CGenerationCache<TJunctionIdentity, std::shared_ptr<const CAdjacentBuffer>> m_junctions;
};
}  // namespace MapReader
