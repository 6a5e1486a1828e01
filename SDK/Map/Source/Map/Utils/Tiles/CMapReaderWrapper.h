#pragma once

#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/InlineExecutor.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Containers/CConcurrentUnorderedMap.h"
#include "Root/Source/Containers/CLRUCache.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace Map
{
// A layer's cache of the map-data tiles of its grid cells: the tiles read for each cell (T, a shared pointer of one
// kind of map-data tile), at most capacity cells, the least recently used evicted first; the cells whose read is in
// flight; and the cell size of the layer's grid. Everything read is forgotten whenever the loaded maps change (maps
// loaded, about to be released, released).
//
//   Map::CMapReaderWrapper<std::shared_ptr<MapReader::IAreaTile>> areas(8192, 20000, 20000, maps);
//   const Map::CMapReaderWrapper<std::shared_ptr<MapReader::IAreaTile>>::Tiles found =
//       areas.Read(tile, [&](const Library::LONGRECT& rect, const MapReader::Lod& lod) {
//           return reader.GetAreas(rect, lod);
//       });
//   if (!found) group.m_DataState.AddResource(/*pending=*/true);
//
// Lookups run on the engine thread; reads complete on whatever thread fulfils their future. A read in flight holds
// the containers weakly and finds nothing to fill once the wrapper is gone; one that was started before the loaded
// maps changed is dropped when it ends (it read the old maps), and the next look at its cell reads it again.
template <class T> class CMapReaderWrapper : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    using Tiles = std::shared_ptr<const std::vector<T>>;
    using Cache = Root::Concurrency::CLRUCache<CTile, Tiles>;
    using PendingSet = Root::Concurrency::UnorderedMap<CTile, bool, std::hash<CTile>>;
    using ReadFunction =
        std::function<Library::CFuture<Root::Enumerator<T>>(const Library::LONGRECT&, const MapReader::Lod&)>;

    CMapReaderWrapper(size_t capacity, size_t tileWidth, size_t tileHeight, MapReader::MapSignals& maps)
        : m_pCache(std::make_shared<Cache>(capacity)), m_pPendingTiles(std::make_shared<PendingSet>()),
          m_nTileWidth(tileWidth), m_nTileHeight(tileHeight)
    {
        maps.MapsLoaded.connect(this, &CMapReaderWrapper::OnMapsChanged);
        maps.MapsWillRelease.connect(this, &CMapReaderWrapper::OnMapsChanged);
        maps.MapsDidRelease.connect(this, &CMapReaderWrapper::OnMapsChanged);
    }

    // The cell's tiles when read; otherwise none, and its read is started unless one is in flight.
    Tiles Read(const CTile& tile, const ReadFunction& read)
    {
        if (std::optional<Tiles> cached = m_pCache->Lookup(tile))
            return *cached;
        bool pending = false;
        if (!m_pPendingTiles->Find(tile, pending))
        {
            m_pPendingTiles->Insert(tile, true);
            StartRead(read, tile);
        }
        return nullptr;
    }

    // Empties the cache, and has the reads in flight dropped when they end.
    void OnMapsChanged(const MapReader::MapList& /*maps*/)
    {
        const std::lock_guard<std::mutex> lock(m_pMaps->m_Mutex);
        ++m_pMaps->m_nGeneration;
        m_pCache->Clear();
    }

    const std::shared_ptr<Cache>& GetCache() const { return m_pCache; }
    const std::shared_ptr<PendingSet>& GetPendingTiles() const { return m_pPendingTiles; }
    size_t GetTileWidth() const { return m_nTileWidth; }
    size_t GetTileHeight() const { return m_nTileHeight; }

private:
    // Which loaded maps the cache holds: counted up on every change, under the lock that also guards a completed
    // read's check and insert, so that no read of the old maps lands after the clear.
    struct CMapsGeneration
    {
        std::mutex m_Mutex;
        uint64_t m_nGeneration = 0;
    };

    // The cell leaves the pending set when its read ends, however it ends; its tiles enter the cache when it
    // succeeded on the maps still loaded.
    void StartRead(const ReadFunction& read, const CTile& tile)
    {
        const std::weak_ptr<Cache> weakCache = m_pCache;
        const std::weak_ptr<PendingSet> weakPending = m_pPendingTiles;
        const std::weak_ptr<CMapsGeneration> weakMaps = m_pMaps;
        uint64_t generation = 0;
        {
            const std::lock_guard<std::mutex> lock(m_pMaps->m_Mutex);
            generation = m_pMaps->m_nGeneration;
        }
        Library::CFuture<Root::Enumerator<T>> future;
        try
        {
            future = read(tile.GetRect(), tile.GetLod());
        }
        catch (...)
        {
            m_pPendingTiles->Erase(tile);
            return;
        }
        future
            .Then(
                [weakCache, weakPending, weakMaps, generation, tile](Library::CFuture<Root::Enumerator<T>> done)
                {
                    const std::shared_ptr<Cache> cacheNow = weakCache.lock();
                    const std::shared_ptr<PendingSet> pendingNow = weakPending.lock();
                    const std::shared_ptr<CMapsGeneration> mapsNow = weakMaps.lock();
                    if (!cacheNow || !pendingNow || !mapsNow)
                        return;
                    auto tiles = std::make_shared<std::vector<T>>();
                    if (const Root::Enumerator<T> items = done.GetValue())
                        for (T item = items->GetNext(); item; item = items->GetNext())
                            tiles->push_back(std::move(item));
                    const std::lock_guard<std::mutex> lock(mapsNow->m_Mutex);
                    if (mapsNow->m_nGeneration == generation)
                    {
                        cacheNow->Remove(tile);
                        cacheNow->Insert(tile, std::move(tiles));
                    }
                    pendingNow->Erase(tile);
                },
                Library::InlineExecutor())
            .OnFailure(
                [weakPending, tile](std::exception_ptr)
                {
                    if (const std::shared_ptr<PendingSet> pendingNow = weakPending.lock())
                        pendingNow->Erase(tile);
                },
                Library::InlineExecutor());
    }

    std::shared_ptr<Cache> m_pCache;
    std::shared_ptr<PendingSet> m_pPendingTiles;
    size_t m_nTileWidth;
    size_t m_nTileHeight;
    std::shared_ptr<CMapsGeneration> m_pMaps = std::make_shared<CMapsGeneration>();
};
}  // namespace Map
