#pragma once

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "MapReader/Source/MapReader/Graph/Internal/ClockCache.h"
#include "MapReader/Source/MapReader/Graph/JunctionCache.h"
#include "MapReader/Source/MapReader/Graph/JunctionReader.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace MapReader
{
class GraphElementImpl;

// The junctions read last; a full cache evicts by the clock one not used lately. A read is stamped with the
// generation its lookup saw: a clear (maps loaded or released) starts a new generation, and a read that began
// before it is not stored, so the cache never keeps a junction of a map that has gone. An empty entry marks a
// junction whose last read gave nothing; a junction read later replaces it.
//
// It holds kCapacity junctions at least, and grows with the graph files read from since the last clear, so that a
// walk over a whole city does not evict the junctions it comes back to. Beside a junction it keeps the elements the
// facade made of it for the same request, so that the facade's two queries of a walk's step find both in one entry.
// The requests of one junction that leave the same roads open share one block of elements, so that a walk that
// enters a junction by each of its roads holds the junction's elements once.
//
//   const CAdjacencyCache::TLookup found = cache.Lookup(key);
//   if (!found.buffer) cache.Insert(key, Read(key), found.generation);
class CAdjacencyCache
{
public:
    static constexpr size_t kCapacity = 1502;
    // About 10 MB of junctions with four roads each.
    static constexpr size_t kMaxCapacity = 8192;
    // Graph file bytes per entry: a junction of four roads takes about 100 bytes with its elements on one level
    // and is entered by up to four roads, each its own entry; half that again leaves room for the walk's turns.
    static constexpr uint64_t kGraphBytesPerEntry = 16;

    struct TLookup
    {
        AdjacentBufferPtr buffer;  // null on a miss and for an empty entry
        uint64_t generation = 0;
    };

    // The facade's elements of a junction, in junction order, in one block that each element handed out keeps.
    using ElementBlock = std::vector<GraphElementImpl>;
    struct TListedLookup
    {
        std::shared_ptr<ElementBlock> elements;  // null unless kept for the key; never written to
        uint64_t generation = 0;
    };
    // The direction code of each road of a junction as a request's filters leave it, 0 for a road left out.
    using OpenRoads = std::array<uint32_t, CAdjacentBuffer::kSlots>;

    CAdjacencyCache() : m_cache(kCapacity), m_listings(kCapacity) {}

    // Takes no lock of its own: the generation is read before the entry, as a clear empties before it counts.
    TLookup Lookup(const CAdjacentBufferStart& key);
    // Stores what a read that started in generation gave, unless the cache was cleared since.
    void Insert(const CAdjacentBufferStart& key, const AdjacentBufferPtr& buffer, uint64_t generation);
    TListedLookup LookupListed(const CAdjacentBufferStart& key);
    // The elements another request of the key's junction keeps for the same open roads; null when none does or
    // the cache was cleared since generation.
    std::shared_ptr<ElementBlock> FindShared(const CAdjacentBufferStart& key, const OpenRoads& open,
                                             uint64_t generation);
    // Keeps the elements made of the key's junction for its open roads unless the cache was cleared since
    // generation or holds the junction no longer; from then on they are shared with the junction's other requests
    // that leave the same roads open.
    void KeepListed(const CAdjacentBufferStart& key, const OpenRoads& open, std::shared_ptr<ElementBlock> elements,
                    uint64_t generation);
    // Makes room for the junctions of the key's graph file of length bytes; each file counts once until the next
    // clear.
    void Fit(const CAdjacentBufferStart& key, uint64_t bytes);
    void Clear();
    size_t GetCount() const { return m_cache.GetCount(); }
    size_t GetCapacity() const;
    // Counts the clears.
    uint64_t GetGeneration() const { return m_nGeneration.load(std::memory_order_acquire); }

private:
    using TFile = std::pair<uint32_t, uint8_t>;  // packed code, level
    struct TEntry
    {
        AdjacentBufferPtr buffer;
        std::shared_ptr<ElementBlock> listed;
    };
    struct TListing
    {
        TJunctionIdentity junction;
        OpenRoads open;

        bool operator==(const TListing&) const = default;
    };
    struct TListingHash
    {
        size_t operator()(const TListing& listing) const;
    };

    mutable std::mutex m_mutex;  // orders insertions, listings, clears and fits
    std::atomic<uint64_t> m_nGeneration{0};
    std::vector<TFile> m_vecFitted;
    uint64_t m_nFittedBytes = 0;
    size_t m_nCapacity = kCapacity;
    Detail::CClockCache<CAdjacentBufferStart, TEntry> m_cache;
    // The kept blocks by junction and open roads, found while an entry keeps them; no more than the entries.
    Detail::CClockCache<TListing, std::weak_ptr<ElementBlock>, TListingHash> m_listings;
};

}  // namespace MapReader
