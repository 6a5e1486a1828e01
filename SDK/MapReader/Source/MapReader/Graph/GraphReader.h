#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Graph/AdjacencyCache.h"
#include "MapReader/Source/MapReader/Graph/Connections.h"
#include "MapReader/Source/MapReader/Graph/Internal/GenerationCache.h"
#include "MapReader/Source/MapReader/Graph/JunctionCache.h"
#include "MapReader/Source/MapReader/Graph/JunctionReader.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuver.h"
#include "MapReader/Source/MapReader/Graph/ProhibitedManeuverKey.h"
#include "MapReader/Source/MapReader/Map/GraphHeader.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"

#include <atomic>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Library
{
class CFile;
}  // namespace Library

namespace MapReader
{
class GraphReaderContextImpl;
class IGraphElement;
class IGraphElementSource;
class IMapServices;

// The reader of the routing graphs of the loaded maps: junctions with their roads, cached, and the prohibited
// manoeuvres at them. Initialize gives it the maps, the map signals that empty its cache and the element decoders;
// before that every map counts as not loaded.
//
//   reader.Initialize(manager, manager.m_signals, elements);
//   reader.GetAdjacentElements(key).Then([](auto junction) { Expand(junction.GetValue()); },
//                                        Library::InlineExecutor());
class CGraphReader : public sigslot::has_slots<>
{
public:
    // Whether a request may use and fill the shared cache.
    enum class ECache
    {
        Use,
        Bypass,
    };

    CGraphReader() = default;
    CGraphReader(const CGraphReader&) = delete;
    CGraphReader& operator=(const CGraphReader&) = delete;
    ~CGraphReader() override;

    // The maps and the signals must outlive the reader or its Deinitialize.
    void Initialize(IMapServices& maps, MapSignals& signals, std::shared_ptr<IGraphElementSource> elements);
    // No longer told of map changes; the cache keeps its entries.
    void Deinitialize();
    void Reset();
    void OnMapChangeSlot(const MapList& maps);
    void OnMapChangeSlot(const Library::CIso& iso, bool streamed);

    // The junction of key: from the cache, else read from its map. Null for a map that is not loaded or a
    // junction that cannot be read; a failed read fails the future and is not cached. A reading context (see
    // ReadJunction) serves the read of the key's own map when the result keeps out of the cache, as its pools do
    // not outlive their owner.
    Library::CFuture<AdjacentBufferPtr> GetAdjacentElements(const CAdjacentBufferStart& key, ECache cache = ECache::Use,
                                                            GraphReaderContextImpl* context = nullptr);
    // The junction of key as the cache holds it, without reading; null on a miss and for an empty entry.
    AdjacentBufferPtr FindCachedJunction(const CAdjacentBufferStart& key) { return m_pCache->Lookup(key).buffer; }
    // The junction read from the key's map alone, past the cache.
    Library::CFuture<AdjacentBufferPtr> GetAdjacentElementsForMap(const CAdjacentBufferStart& key,
                                                                  GraphReaderContextImpl* context = nullptr);
    // Null for a map that is not loaded or has no level-0 graph file.
    std::shared_ptr<Library::CFile> GetGraphFileLevel0(const Library::CIso& iso);
    // The prohibited manoeuvres of the block at offset that end with road (begin with it when inverse); null for a
    // map that is not loaded.
    Library::CFuture<ProhibitedManeuver::Ptr> GetProhibitedManeuver(int offset, const Library::CIso& iso,
                                                                    const CObjectId& road, bool inverse);
    // The same, shared with the later requests for that reading until maps change; for reading only. A failed
    // or null answer is not kept.
    Library::CFuture<std::shared_ptr<const ProhibitedManeuver>>
    GetSharedProhibitedManeuver(int offset, const Library::CIso& iso, const CObjectId& road, bool inverse);
    // The reading GetSharedProhibitedManeuver keeps, without reading; nothing when none is kept.
    std::optional<std::shared_ptr<const ProhibitedManeuver>>
    FindSharedProhibitedManeuver(int offset, const Library::CIso& iso, const CObjectId& road, bool inverse);
    // The junctions at a border position in the loaded maps other than iso; null when there is none.
    Library::CFuture<ConnectionsPtr> GetConnections(const Library::LONGPOSITION_XYZ& position, const Library::CIso& iso,
                                                    unsigned char level);
    // The junction offset, in the element's own map, of the border junction at its from position as the map
    // iso lists it on level 0; -1 when there is none. Answers with a future instead of waiting.
    Library::CFuture<int32_t> GetIDOfConnectionWithMap(const CGraphElement& element, const Library::CIso& iso);
    // Whether the map's level 1 to 4 element records carry a logistic word; false without a usable graph.
    Library::CFuture<bool> IsLogistic(const Library::CIso& iso);
    // Whether the map has the taxi feature, as its graph header carries it; false without a usable graph.
    Library::CFuture<bool> HaveMapTaxiInfo(const Library::CIso& iso);

    // Whether the loaded offline maps join the two maps through their border junctions; false before Initialize. Two
    // maps found joined are known so until maps change.
    Library::CFuture<bool> ExistOfflineMapConnection(const Library::CIso& from, const Library::CIso& to);

    size_t GetCachedCount() const { return m_pCache->GetCount(); }
    // Changes whenever maps are loaded or released: a junction read before may belong to a map that has gone.
    uint64_t GetMapsGeneration() const { return m_pCache->GetGeneration(); }

    // The elements the facade made of cached junctions, by request, while the junction stays cached: a walk that
    // comes back to a junction by the same road gets the same elements without making them again.
    CAdjacencyCache::TListedLookup FindListedElements(const CAdjacentBufferStart& key)
    {
        return m_pCache->LookupListed(key);
    }
    // The elements kept for another request of the key's junction that leaves the same roads open; null when none
    // are or maps changed since the lookup that saw generation.
    std::shared_ptr<CAdjacencyCache::ElementBlock>
    FindSharedElements(const CAdjacentBufferStart& key, const CAdjacencyCache::OpenRoads& open, uint64_t generation)
    {
        return m_pCache->FindShared(key, open, generation);
    }
    // Keeps the elements made for the open roads unless maps changed since the lookup that saw generation.
    void KeepListedElements(const CAdjacentBufferStart& key, const CAdjacencyCache::OpenRoads& open,
                            std::shared_ptr<CAdjacencyCache::ElementBlock> elements, uint64_t generation)
    {
        m_pCache->KeepListed(key, open, std::move(elements), generation);
    }

private:
    std::shared_ptr<const CMMFMap> FindMap(const Library::CIso& iso) const;
    // answer(header) of the map's graph header; false for a map not loaded or without a usable header.
    template <class Answer> Library::CFuture<bool> AskGraphHeader(const Library::CIso& iso, Answer answer) const;

    // Shared with the reads in flight, which store into it when they end.
    const std::shared_ptr<CAdjacencyCache> m_pCache = std::make_shared<CAdjacencyCache>();
    // Answers a request whose junction was read for another request key.
    const std::shared_ptr<CJunctionCache> m_pJunctions = std::make_shared<CJunctionCache>();
    using CManeuverCache = Detail::CGenerationCache<TProhibitedManeuverKey, std::shared_ptr<const ProhibitedManeuver>>;
    static constexpr size_t kManeuverCapacity = 8192;
    const std::shared_ptr<CManeuverCache> m_pManeuvers = std::make_shared<CManeuverCache>(kManeuverCapacity);
    // The pairs of maps found joined, by both packed codes: every route search asks before it sets up, and the answer
    // walks the maps' connection tables on the reader pool. An answer of false is asked again, as a table that could
    // not be read joins nothing.
    using CJoinedMaps = Detail::CGenerationCache<uint64_t, bool>;
    static constexpr size_t kJoinedMapsCapacity = 256;
    const std::shared_ptr<CJoinedMaps> m_pJoinedMaps = std::make_shared<CJoinedMaps>(kJoinedMapsCapacity);
    std::atomic<IMapServices*> m_pMaps{nullptr};
    std::shared_ptr<IGraphElementSource> m_pElements;
};
}  // namespace MapReader
