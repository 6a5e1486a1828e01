#pragma once

#include "MapReader/Source/MapReader/Graph/AdjacentBufferStart.h"
#include "Root/Source/Containers/CFlatHashMap.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class CAdjacentBuffer;

namespace RouteCompute
{
class MapReaderServiceProvider;

// The junctions the searches of one provider have read through it, by what decides the read (map, offset, level and
// the walkway switch), so that a junction entered by several roads, met again by another walk of the same search
// (the backward search, the walk around the target) or by the provider's next search, is read once. The junctions
// handed out are shared between those roads: callers only read them. Once maps are loaded or released, every
// junction is read again, as its map may have gone. It remembers in two halves of kRemembered / 2: when the newer
// is full, the older is forgotten and the newer becomes the older, and a junction found in the older moves into the
// newer. So its memory stays bounded, and a long search keeps the junctions of its front: each road's end is read
// when the road becomes a candidate and again when the search goes on from it, and a cache that forgot everything
// at once lost most of those between the two reads (a 200 km drive over a grid of 160,000 junctions read 1.33
// million junctions for 145,000 distinct ones; now 262,000). A junction that read as nothing is asked again.
//
//   SearchJunctions junctions(provider);
//   const std::shared_ptr<CAdjacentBuffer> junction = junctions.Get(request);
class SearchJunctions
{
public:
    static constexpr size_t kRemembered = 65536;

    explicit SearchJunctions(MapReaderServiceProvider& provider);

    // The provider's junction for the request: null for none; a failed read throws the provider's error.
    std::shared_ptr<CAdjacentBuffer> Get(const MapReader::CAdjacentBufferStart& request);
    // The same read in the request's map alone (GetAdjacentElementsForMap). A junction that does not continue in
    // another map has the same roads either way: its joined read serves both. One that does is kept apart for each.
    std::shared_ptr<CAdjacentBuffer> GetInMap(const MapReader::CAdjacentBufferStart& request);

    MapReaderServiceProvider& Provider() const { return *m_pProvider; }

private:
    struct TKey
    {
        uint32_t iso = 0;
        int32_t offset = 0;
        uint8_t level = 0;
        bool excludeWalkways = false;
        bool inMapAlone = false;  // a border junction as its own map has it
        bool operator==(const TKey&) const = default;
    };
    struct TKeyHash
    {
        size_t operator()(const TKey& key) const;
    };

    static TKey KeyOf(const MapReader::CAdjacentBufferStart& request, bool inMapAlone);
    // Forgets the junctions read before maps changed; the generation of the maps now.
    uint64_t Refresh();
    // A junction found in the older half moves into the newer.
    std::shared_ptr<CAdjacentBuffer> Find(const TKey& key);
    // Into the newer half; a full newer half becomes the older one.
    void Remember(const TKey& key, const std::shared_ptr<CAdjacentBuffer>& junction);
    // Unless maps changed since the read began in generation.
    void Keep(const TKey& key, const std::shared_ptr<CAdjacentBuffer>& junction, uint64_t generation);

    MapReaderServiceProvider* m_pProvider;
    uint64_t m_nMapsGeneration;
    Root::CFlatHashMap<TKey, std::shared_ptr<CAdjacentBuffer>, TKeyHash> m_junctions{1024};  // the newer half
    Root::CFlatHashMap<TKey, std::shared_ptr<CAdjacentBuffer>, TKeyHash> m_previous{1024};   // the older half
    // The last junction Get handed out: a search kept to a way reads each junction twice in a row, when the road to it
    // becomes a candidate and when the search goes on from it.
    struct TLast
    {
        TKey key;
        std::shared_ptr<CAdjacentBuffer> junction;
    };
    TLast m_last;
};
}  // namespace RouteCompute
