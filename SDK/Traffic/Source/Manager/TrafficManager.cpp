/*
 * Decodes batches of traffic records into entries, caches them by tile and answers queries by
 * rectangle or id. DecodeTile sorts a batch into TMC and OpenLR records, decodes them
 * asynchronously and lets Store replace the cached tile. Entries added by the user live apart, in
 * a single tile outside the cache. m_mutex guards the two tile pointers, the user tile's content
 * and the user id counter; cache lookups and stores run on a shared pointer taken under it.
 * Between Deinitialize and the next Initialize there is no cache, and queries return nothing.
 */
#include "Traffic/Source/Manager/TrafficManager.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "Traffic/Source/Struct/DelayAndJamFactor.h"
#include "Traffic/Source/Struct/TmcMessageParser.h"
#include "Traffic/Source/Tmc/TmcProcessor.h"

namespace Traffic
{
namespace
{
// Closed intervals on the plain values; longitudes are not wrapped.
bool Overlaps(const Library::LONGRECT& a, const Library::LONGRECT& b)
{
    return a.lRight >= b.lLeft && a.lLeft <= b.lRight && a.lBottom <= b.lTop && a.lTop >= b.lBottom;
}

// Grows bounds by rect; the empty rectangle adds nothing.
void Include(Library::LONGRECT& bounds, const Library::LONGRECT& rect)
{
    if (!rect.IsValid())
        return;
    // The first valid rectangle is taken over as it is, because an invalid one has no extent to
    // grow from.
    if (bounds.IsValid())
        bounds.Grow(rect);
    else
        bounds = rect;
}

// The tile's boundary is a quick rejection for all its entries, which works because Include has
// grown it by each entry's boundary. An id already in out is overwritten, so an entry present in
// several tiles appears once.
void AddEntriesInRect(const TrafficTile& tile, const Library::LONGRECT& rect, EntriesById& out)
{
    if (!tile.m_rcBoundary.IsValid() || !Overlaps(tile.m_rcBoundary, rect))
        return;
    for (const auto& [id, entry] : tile.m_entries)
        if (entry && entry->IsValid() && entry->m_rcBoundary.IsValid() && Overlaps(entry->m_rcBoundary, rect))
            out[id] = entry;
}

// Keeps the order of the futures. The callers here pass futures that WhenAll has joined, so
// GetValue has nothing left to wait for.
template <class T> std::vector<T> TakeAll(std::vector<Library::CFuture<T>>& futures)
{
    std::vector<T> values;
    values.reserve(futures.size());
    for (Library::CFuture<T>& future : futures)
        values.push_back(future.GetValue());
    return values;
}
}  // namespace

// The services are held by reference, and the manager hands itself out among them, so the
// referenced objects must outlive it and it must stay at its address.
CTrafficManager::CTrafficManager(MapReader::ISDKMapReader& reader, const MapReader::IMapManager& maps,
                                 const CTmcMessageParser& events, Library::IExecutor& trafficPool,
                                 Library::IExecutor& commonPool, int tileCapacity, TileCache::Clock clock)
    : m_services{reader, maps, events, *this, trafficPool, commonPool}, m_nTileCapacity(tileCapacity), m_clock(clock),
      m_openLR(m_services, std::move(clock))
{
}

// Makes a new object on each call, since AddUserEntry modifies the tile in place. The invalid
// boundary lets the first entry set the bounds.
std::shared_ptr<TrafficTile> CTrafficManager::EmptyUserTile()
{
    return std::make_shared<TrafficTile>(TileId(), Library::LONGRECT::Invalid, EntriesById());
}

// The returned pointer keeps the cache alive for a caller still using it while Deinitialize drops
// the member. Null means stopped.
std::shared_ptr<CTrafficManager::TileCache> CTrafficManager::CurrentTiles() const
{
    std::lock_guard lock(m_mutex);
    return m_pTiles;
}

void CTrafficManager::Initialize()
{
    {
        std::lock_guard lock(m_mutex);
        // A repeated call keeps the cached tiles, but the user tile is replaced by an empty one
        // either way.
        if (!m_pTiles)
            m_pTiles = std::make_shared<TileCache>(m_nTileCapacity, kTileExpiryMs, m_clock);
        m_pUserTile = EmptyUserTile();
    }
    m_openLR.Initialize();
}

void CTrafficManager::Deinitialize()
{
    // Clears the cache before the pointer is dropped, so that a thread still holding it finds no
    // old tiles.
    Reset();
    {
        std::lock_guard lock(m_mutex);
        m_pTiles.reset();
        m_pUserTile.reset();
    }
    m_openLR.Deinitialize();
}

void CTrafficManager::Reset()
{
    m_openLR.Reset();
    std::lock_guard lock(m_mutex);
    if (m_pTiles)
        m_pTiles->clear();
    // The user's entries go as well, but m_nUserId keeps its value, so entries added later
    // continue the numbering.
    m_pUserTile = EmptyUserTile();
}

void CTrafficManager::RemoveExpired()
{
    if (const std::shared_ptr<TileCache> tiles = CurrentTiles())
        tiles->RemoveAllExpired();
    m_openLR.RemoveExpired();
}

uint32_t CTrafficManager::SweepPeriod() const
{
    // A quarter of the expiry time, but at least 60,000 ms: an expiry of 400,000 gives 100,000,
    // one of 200,000 gives 60,000.
    return std::max<uint32_t>(kTileExpiryMs / 4, 60000);
}

// The continuation captures this, so the manager must outlive the returned future.
Library::CFuture<CTrafficManager::Entries> CTrafficManager::DecodeTile(const TileTrafficData& batch)
{
    const MapReader::IMapManager& maps = m_services.maps;
    // Without the region's map the result is empty and ready at once; Store is not run, so a tile
    // cached earlier stays.
    if (!maps.IsLoaded(maps.GetRegionCountryIso(batch.m_tile.m_iso)))
        return Library::MakeReadyFuture(Entries());
    std::vector<std::shared_ptr<CTmcMessage>> messages;
    std::vector<std::shared_ptr<CTmcMessage>> extended;
    std::vector<COpenLRData::Ptr> openLR;
    // Order matters: once an OpenLR record has been met, later TMC messages are ignored. For TMC A
    // with extent 1, TMC B with extent 3, OpenLR C and TMC D, messages holds A and B, extended
    // holds B, openLR holds C, and D is dropped.
    for (const std::shared_ptr<CTrafficData>& record : batch.m_records)
    {
        if (auto located = std::dynamic_pointer_cast<COpenLRData>(record))
            openLR.push_back(std::move(located));
        else if (auto message = std::dynamic_pointer_cast<CTmcMessage>(record); message && openLR.empty())
        {
            // Such a message goes into both lists: it is decoded itself, and its path is followed
            // for further messages. It must be copied here before the move below empties the
            // pointer.
            if (message->m_nExtent >= 2)
                extended.push_back(message);
            messages.push_back(std::move(message));
        }
    }
    Library::CFuture<EntryFutures> decoded;
    if (openLR.empty())
        decoded = DecodeTmc(messages, extended);
    else
    {
        // The TMC messages before the first OpenLR record are decoded, for what a decode does to the entries
        // stored already (a newer message of a location replaces or ends its entry), but not kept nor waited for.
        for (const std::shared_ptr<CTmcMessage>& message : messages)
            (void)TmcProcessor::Decode(m_services, message);
        // The inner step only joins futures, so it runs inline instead of taking a turn on a pool.
        decoded = m_openLR.Decode(openLR).Then(
            [](Library::CFuture<EntryFutures> entries)
            {
                EntryFutures futures = entries.GetValue();
                return Library::WhenAll(futures.begin(), futures.end());
            },
            Library::InlineExecutor());
    }
    const TileId tile = batch.m_tile;
    return decoded.Then(
        "Store traffic tile",
        [this, tile](Library::CFuture<EntryFutures> entries) { return Store(tile, std::move(entries)); },
        m_services.trafficPool);
}

// Works in two rounds. Every message is decoded directly, then the extended ones are asked for the
// further messages along their path, which are decoded too. The result joins both rounds, direct
// entries first.
Library::CFuture<CTrafficManager::EntryFutures>
CTrafficManager::DecodeTmc(const std::vector<std::shared_ptr<CTmcMessage>>& messages,
                           const std::vector<std::shared_ptr<CTmcMessage>>& extended)
{
    EntryFutures entries;
    entries.reserve(messages.size());
    for (const std::shared_ptr<CTmcMessage>& message : messages)
        entries.push_back(TmcProcessor::Decode(m_services, message));
    std::vector<Library::CFuture<std::vector<std::shared_ptr<CTmcMessage>>>> paths;
    for (const std::shared_ptr<CTmcMessage>& message : extended)
        paths.push_back(TmcProcessor::HandleTmcPath(m_services, message));
    // With no extended messages there are no paths to join, and the continuation passes on the
    // direct entries alone.
    return Library::WhenAll(paths.begin(), paths.end())
        .Then(
            "Decode TMC paths",
            [this, entries](auto answered) mutable
            {
                auto done = answered.GetValue();
                for (const std::vector<std::shared_ptr<CTmcMessage>>& further : TakeAll(done))
                    for (const std::shared_ptr<CTmcMessage>& message : further)
                        entries.push_back(TmcProcessor::Decode(m_services, message));
                return Library::WhenAll(entries.begin(), entries.end());
            },
            m_services.trafficPool);
}

CTrafficManager::Entries CTrafficManager::Store(const TileId& tile, Library::CFuture<EntryFutures> decoded)
{
    std::shared_ptr<TileCache> tiles = CurrentTiles();
    // The old tile is removed before the result is read, so if GetValue throws, no outdated
    // entries remain under this id.
    if (tiles)
        tiles->Remove(tile);
    EntryFutures futures = decoded.GetValue();
    Entries entries = TakeAll(futures);
    EntriesById byId;
    byId.max_load_factor(1.0f);
    Library::LONGRECT bounds = Library::LONGRECT::Invalid;
    for (const EntryPtr& entry : entries)
    {
        if (!entry)
            continue;
        // For a repeated id the later entry wins in the tile, though the bounds have grown by
        // both.
        byId[entry->m_nId] = entry;
        Include(bounds, entry->m_rcBoundary);
    }
    // Stopped meanwhile: the result goes to the caller only.
    if ((tiles = CurrentTiles()))
        tiles->SetAt(tile, std::make_shared<TrafficTile>(tile, bounds, std::move(byId)));
    // The caller gets the list as decoded, including null entries and repeated ids that the stored
    // tile leaves out.
    return entries;
}

void CTrafficManager::AddUserEntry(const EntryPtr& entry)
{
    // Event data and delay are filled in before the lock is taken and before the entry can be seen
    // through the user tile.
    m_services.events.GetEventInfo(entry->m_nEventCode, entry->m_vecInfoTypes, entry->m_bShow, entry->m_bAutoAvoid);
    TmcProcessor::CalculateDelayAndJamFactor(entry, TmcProcessor::kNoSpeed);
    std::lock_guard lock(m_mutex);
    // Ids run up to kLastUserId and then start again at kFirstUserId, where a new entry replaces
    // an older one still stored under the same id.
    m_nUserId = m_nUserId < kLastUserId ? m_nUserId + 1 : kFirstUserId;
    entry->m_nId = m_nUserId;
    // While stopped, the entry still receives its id but is not stored.
    if (!m_pUserTile)
        return;
    m_pUserTile->m_entries[entry->m_nId] = entry;
    Include(m_pUserTile->m_rcBoundary, entry->m_rcBoundary);
}

CTrafficManager::Entries CTrafficManager::GetVisibleEntries(const Library::LONGRECT& rect) const
{
    const std::shared_ptr<TileCache> tiles = CurrentTiles();
    if (!tiles)
        return {};
    // Keyed by id to merge duplicates across tiles; the order of the returned entries is therefore
    // unspecified.
    EntriesById visible;
    visible.max_load_factor(1.0f);
    for (const std::shared_ptr<TrafficTile>& tile : tiles->GetData())
        if (tile)
            AddEntriesInRect(*tile, rect, visible);
    {
        // Held while the entries are read, because AddUserEntry changes this tile in place. It is
        // added last, so a user entry would win over a tile entry of the same id.
        std::lock_guard lock(m_mutex);
        if (m_pUserTile)
            AddEntriesInRect(*m_pUserTile, rect, visible);
    }
    Entries out;
    out.reserve(visible.size());
    for (auto& [id, entry] : visible)
        out.push_back(std::move(entry));
    return out;
}

// Searches the cached tiles only, so the user's entries are not found here. Null covers a stopped
// manager, a tile not in the cache and an unknown id alike.
CTrafficManager::EntryPtr CTrafficManager::GetEntry(uint32_t id, const TileId& tile, bool refresh)
{
    const std::shared_ptr<TileCache> tiles = CurrentTiles();
    std::shared_ptr<TrafficTile> found;
    if (!tiles || !tiles->Lookup(tile, found, refresh) || !found)
        return nullptr;
    const auto entry = found->m_entries.find(id);
    return entry == found->m_entries.end() ? nullptr : entry->second;
}
}  // namespace Traffic
