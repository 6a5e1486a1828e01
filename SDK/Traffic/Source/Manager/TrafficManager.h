#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongRect.h"
#include "Traffic/Source/OpenLR/OpenLRInterface/OpenLRInterface.h"
#include "Traffic/Source/Struct/LRUCache.h"
#include "Traffic/Source/Struct/TrafficData.h"
#include "Traffic/Source/Struct/TrafficServices.h"
#include "Traffic/Source/Struct/TrafficTile.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace Traffic
{
// The keeper of decoded traffic: tiles of records decoded into entries (TMC messages by TmcProcessor, OpenLR and
// geo-coordinate records by the OpenLR decoder) and kept in a bounded store with expiry, and a tile of entries added
// by hand. A stored tile is never changed, only replaced whole, so readers holding one keep a consistent snapshot.
// Decoding and storing run on the traffic pool; nothing here waits for a decode.
//
//   CTrafficManager manager(reader, maps, events, trafficPool, commonPool);
//   manager.Initialize();
//   manager.DecodeTile(batch).Then([](auto entries) { ... }, Library::InlineExecutor());
//   for (const auto& entry : manager.GetVisibleEntries(screen)) ...
class CTrafficManager : public ITrafficEntries
{
public:
    using EntryPtr = std::shared_ptr<CTrafficEntry>;
    using Entries = std::vector<EntryPtr>;
    using TileCache = CLRUCache<TileId, std::shared_ptr<TrafficTile>>;

    static constexpr int kTileCapacity = 500;
    static constexpr uint32_t kTileExpiryMs = 900000;
    static constexpr uint32_t kFirstUserId = 0xEEFF0000;
    static constexpr uint32_t kLastUserId = 0xEEFF0FFF;

    CTrafficManager(MapReader::ISDKMapReader& reader, const MapReader::IMapManager& maps,
                    const CTmcMessageParser& events, Library::IExecutor& trafficPool, Library::IExecutor& commonPool,
                    int tileCapacity = kTileCapacity, TileCache::Clock clock = &CLowTime::TimeGetTickApp);

    // The tile store (when there is none) and an empty user tile; the OpenLR decoder's location cache.
    void Initialize();
    // Drops everything; decodes still under way finish without storing their tiles.
    void Deinitialize();
    // Empties the tile store and the user tile, and the OpenLR decoder's cache.
    void Reset();
    // Drops tiles unused for the expiry time; the owner calls it every SweepPeriod() ms.
    void RemoveExpired();
    uint32_t SweepPeriod() const;

    // The batch's entries in record order (a record that gives none: null), stored as the tile of the batch's id.
    // Empty, and the store untouched, when the batch's country has no loaded map. A failed decode fails the future
    // and leaves the tile removed.
    Library::CFuture<Entries> DecodeTile(const TileTrafficData& batch);
    // Gives the entry the next user id (0xEEFF0001 first, wrapping within 0xEEFF0000-0xEEFF0FFF), its event's
    // information, delay and jam factor, and keeps it in the user tile.
    void AddUserEntry(const EntryPtr& entry);
    // The valid entries overlapping rect (edges included), each id once; a later tile's entry and then a user entry
    // take the place of an earlier one with the same id.
    Entries GetVisibleEntries(const Library::LONGRECT& rect) const;
    // The entry of an id in a stored tile (not the user tile), valid or not; null when there is none.
    EntryPtr GetEntry(uint32_t id, const TileId& tile, bool refresh) override;

private:
    using EntryFutures = std::vector<Library::CFuture<EntryPtr>>;

    std::shared_ptr<TileCache> CurrentTiles() const;
    Library::CFuture<EntryFutures> DecodeTmc(const std::vector<std::shared_ptr<CTmcMessage>>& messages,
                                             const std::vector<std::shared_ptr<CTmcMessage>>& extended);
    Entries Store(const TileId& tile, Library::CFuture<EntryFutures> decoded);
    static std::shared_ptr<TrafficTile> EmptyUserTile();

    const TrafficServices m_services;
    const int m_nTileCapacity;
    const TileCache::Clock m_clock;
    OpenLR::COpenLRInterface m_openLR;
    mutable std::mutex m_mutex;  // the two members below; the cache has its own lock
    std::shared_ptr<TileCache> m_pTiles;
    std::shared_ptr<TrafficTile> m_pUserTile;
    uint32_t m_nUserId = kFirstUserId;
};
}  // namespace Traffic
