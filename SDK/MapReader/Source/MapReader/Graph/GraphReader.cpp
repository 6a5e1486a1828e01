/*
 * Serves junctions, prohibited manoeuvres and map connections of the loaded maps, mostly as
 * futures. A junction request tries the cache by request, then the cache by junction, then reads
 * the key's own map and, on a border, adds the roads of the neighbouring maps before anything is
 * stored. Each lookup also yields a generation that goes back with the later insert, so that an
 * answer read before a map change is not kept after it. Initialize has to run first, since until
 * then no map is found; its signals then empty all four caches on every map change.
 */
#include "MapReader/Source/MapReader/Graph/GraphReader.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Graph/Connections.h"
#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/Graph/OfflineMapConnectivity.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"

namespace MapReader
{
namespace
{
// The length of the map's graph file of level, which a junction read from it has opened; 0 without one.
uint64_t GraphFileLength(const CMMFMap& map, uint8_t level)
{
    const std::shared_ptr<CMapFileInfo>& info = map.GetMapFileInfo();
    const std::shared_ptr<Library::CFile> file = info ? info->GetGraphFile(level) : nullptr;
    return file ? file->GetLength() : 0;
}

// A junction on a map border gets the roads of the same junction in the neighbouring maps.
Library::CFuture<AdjacentBufferPtr> JoinNeighbours(IMapServices* maps, std::shared_ptr<IGraphElementSource> elements,
                                                   AdjacentBufferPtr buffer)
{
    // The buffer is changed in place and handed on as the result. The continuations share
    // ownership of it and of the element source, while maps is a plain pointer that has to stay
    // valid until they end.
    return GetConnections(*maps, buffer->GetPosition(), buffer->GetMapIso(), buffer->GetGraphLevel())
        .Then(
            [maps, elements, buffer](Library::CFuture<ConnectionsPtr> found) -> Library::CFuture<AdjacentBufferPtr>
            {
                const ConnectionsPtr connections = found.GetValue();
                // With no counterpart in another map the junction stands on its own roads and is
                // marked as unconnected.
                if (!connections)
                {
                    buffer->SetIsConnected(false);
                    return Library::MakeReadyFuture(buffer);
                }
                buffer->SetIsProhibited(false);
                // Neighbours are read with the default key flags, whatever the caller asked for.
                std::vector<Library::CFuture<AdjacentBufferPtr>> neighbours;
                for (const auto& [iso, offset] : connections->junctions)
                {
                    // A listed map may have been released since the connections were found; it is
                    // left out and the others still join.
                    std::shared_ptr<const CMMFMap> map = maps->FindMap(iso);
                    if (!map)
                        continue;
                    CAdjacentBufferStart key;
                    key.m_iso = map->GetIso();
                    key.m_nOffset = offset;
                    key.m_nGraphLevel = buffer->GetGraphLevel();
                    // This reads the neighbour's own roads without going through
                    // GetAdjacentElements. Otherwise the neighbour, a border junction too, would
                    // look for its own neighbours and come back to this one.
                    neighbours.push_back(ReadJunction(key, std::move(map), elements));
                }
                return Library::WhenAll(neighbours.begin(), neighbours.end())
                    .Then(
                        [buffer](Library::CFuture<std::vector<Library::CFuture<AdjacentBufferPtr>>> all)
                        {
                            // One continuation appends them all after the last read has ended, in
                            // the order of the connection list, so the buffer is never changed by
                            // two reads at once. A neighbour whose read failed throws here, which
                            // fails the whole junction instead of giving one with roads missing.
                            for (Library::CFuture<AdjacentBufferPtr>& neighbour : all.GetValue())
                                buffer->Append(neighbour.GetValue());
                            return buffer;
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}
}  // namespace

CGraphReader::~CGraphReader()
{
    Reset();
}

void CGraphReader::Initialize(IMapServices& maps, MapSignals& signals, std::shared_ptr<IGraphElementSource> elements)
{
    // The decoders are set before the maps pointer is published. Requests load that atomic pointer
    // first, so one that finds a map also finds the decoders.
    m_pElements = std::move(elements);
    m_pMaps = &maps;
    // The slot has two overloads, and the cast picks the one that takes a list of maps.
    const auto slot = static_cast<void (CGraphReader::*)(const MapList&)>(&CGraphReader::OnMapChangeSlot);
    signals.MapsLoaded.connect(this, slot);
    signals.MapsDidRelease.connect(this, slot);
    // Caches are emptied both ahead of a release and after it, which also drops what a read stored
    // in between.
    signals.MapsWillRelease.connect(this, slot);
}

void CGraphReader::Deinitialize()
{
    // From here on a map change no longer empties the caches; that takes a call of Reset.
    disconnect_all();
}

void CGraphReader::Reset()
{
    // The order matters. GetAdjacentElements copies hits from m_pJunctions into m_pCache under the
    // generation m_pCache gave it. Were m_pCache cleared first, a request could take the new
    // generation, still find an old junction in m_pJunctions and store it as current. Clearing
    // m_pCache last also means that whoever sees a new GetMapsGeneration finds the other caches
    // already emptied.
    m_pManeuvers->Clear();
    m_pJoinedMaps->Clear();
    m_pJunctions->Clear();
    m_pCache->Clear();
}

void CGraphReader::OnMapChangeSlot(const MapList&)
{
    // Which maps changed is not looked at, because a cached border junction also holds roads of
    // neighbouring maps, and dropping entries by their own map would miss those.
    Reset();
}

void CGraphReader::OnMapChangeSlot(const Library::CIso&, bool)
{
    Reset();
}

std::shared_ptr<const CMMFMap> CGraphReader::FindMap(const Library::CIso& iso) const
{
    // Loaded once, so that the test and the call use the same pointer.
    IMapServices* maps = m_pMaps.load();
    return maps ? maps->FindMap(iso) : nullptr;
}

Library::CFuture<AdjacentBufferPtr> CGraphReader::GetAdjacentElements(const CAdjacentBufferStart& key, ECache cache,
                                                                      GraphReaderContextImpl* context)
{
    // A bypassing request uses empty lookups, which count as misses in both caches, and keep then
    // stores nothing for it.
    const bool cached = cache == ECache::Use;
    CAdjacencyCache::TLookup found = cached ? m_pCache->Lookup(key) : CAdjacencyCache::TLookup();
    if (found.buffer)
        return Library::MakeReadyFuture(std::move(found.buffer));
    const CJunctionCache::TLookup junction = cached ? m_pJunctions->Lookup(key) : CJunctionCache::TLookup();
    if (junction.buffer)
    {
        // The junction was read earlier for another request key. Storing it under this one lets
        // the same request end at the first lookup next time.
        m_pCache->Insert(key, junction.buffer, found.generation);
        return Library::MakeReadyFuture(junction.buffer);
    }
    std::shared_ptr<const CMMFMap> map = FindMap(key.m_iso);
    if (!map)
        return Library::MakeReadyFuture(AdjacentBufferPtr());
    // Holds the caches themselves and not the reader, so a read that ends after the reader is gone
    // still has somewhere to store. Each cache counts its own generations, hence the two values.
    const auto keep = [cache = m_pCache, junctions = m_pJunctions, key, cached, generation = found.generation,
                       junctionGeneration = junction.generation, map](AdjacentBufferPtr buffer)
    {
        if (cached)
        {
            // The file length is asked for here, after the read, because the read is what opens
            // the file.
            if (buffer)
                cache->Fit(key, GraphFileLength(*map, key.m_nGraphLevel));
            junctions->Insert(key, buffer.get(), junctionGeneration);
            cache->Insert(key, buffer, generation);
        }
        return buffer;
    };
    return ThenOnTheSpot(ReadJunction(key, map, m_pElements, cached ? nullptr : context),
                         [maps = m_pMaps.load(), elements = m_pElements,
                          keep](Library::CFuture<AdjacentBufferPtr> read) -> Library::CFuture<AdjacentBufferPtr>
                         {
                             // A failed read throws here, before keep is reached, so nothing is
                             // stored for it.
                             AdjacentBufferPtr buffer = read.GetValue();
                             // A junction is complete as read when it is null, inside its map,
                             // without roads, or at a position that cannot be looked up in other
                             // maps. In every other case keep waits for the join, so the caches
                             // never receive a border junction whose neighbours are still
                             // outstanding.
                             if (!buffer || !buffer->IsConnectedToOtherMap() || buffer->GetRoadsCount() == 0 ||
                                 !buffer->GetPosition().IsValidGeo())
                                 return Library::MakeReadyFuture(keep(std::move(buffer)));
                             return JoinNeighbours(maps, elements, std::move(buffer))
                                 .Then([keep](Library::CFuture<AdjacentBufferPtr> joined)
                                       { return keep(joined.GetValue()); },
                                       Library::InlineExecutor());
                         });
}

Library::CFuture<AdjacentBufferPtr> CGraphReader::GetAdjacentElementsForMap(const CAdjacentBufferStart& key,
                                                                            GraphReaderContextImpl* context)
{
    std::shared_ptr<const CMMFMap> map = FindMap(key.m_iso);
    if (!map)
        return Library::MakeReadyFuture(AdjacentBufferPtr());
    // Nothing is stored, so the context can always be passed on. A border junction comes back
    // without its neighbours' roads.
    return ReadJunction(key, std::move(map), m_pElements, context);
}

std::shared_ptr<Library::CFile> CGraphReader::GetGraphFileLevel0(const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = FindMap(iso);
    return map && map->GetMapFileInfo() ? map->GetMapFileInfo()->GetGraphFile(0) : nullptr;
}

Library::CFuture<ProhibitedManeuver::Ptr> CGraphReader::GetProhibitedManeuver(int offset, const Library::CIso& iso,
                                                                              const CObjectId& road, bool inverse)
{
    std::shared_ptr<const CMMFMap> map = FindMap(iso);
    if (!map)
        return Library::MakeReadyFuture(ProhibitedManeuver::Ptr());
    return ReadProhibitedManeuvers(std::move(map), offset, road, inverse);
}

Library::CFuture<std::shared_ptr<const ProhibitedManeuver>>
CGraphReader::GetSharedProhibitedManeuver(int offset, const Library::CIso& iso, const CObjectId& road, bool inverse)
{
    // All four arguments belong to the key: the same block read for another road, or inverse,
    // gives a different set.
    const TProhibitedManeuverKey key(offset, iso, road, inverse);
    CManeuverCache::TLookup found = m_pManeuvers->Lookup(key);
    if (found.value)
        return Library::MakeReadyFuture(std::move(*found.value));
    return GetProhibitedManeuver(offset, iso, road, inverse)
        .Then(
            [cache = m_pManeuvers, key, generation = found.generation](Library::CFuture<ProhibitedManeuver::Ptr> read)
            {
                // If the lookup saw generation 7 and the maps changed during the read, the insert
                // still carries 7 and is not kept, while this caller gets its answer all the same.
                std::shared_ptr<const ProhibitedManeuver> maneuvers = read.GetValue();
                if (maneuvers)
                    cache->Insert(key, maneuvers, generation);
                return maneuvers;
            },
            Library::InlineExecutor());
}

std::optional<std::shared_ptr<const ProhibitedManeuver>>
CGraphReader::FindSharedProhibitedManeuver(int offset, const Library::CIso& iso, const CObjectId& road, bool inverse)
{
    return m_pManeuvers->Lookup(TProhibitedManeuverKey(offset, iso, road, inverse)).value;
}

Library::CFuture<ConnectionsPtr> CGraphReader::GetConnections(const Library::LONGPOSITION_XYZ& position,
                                                              const Library::CIso& iso, unsigned char level)
{
    IMapServices* maps = m_pMaps.load();
    if (!maps)
        return Library::MakeReadyFuture(ConnectionsPtr());
    // The qualification is needed, as the member of the same name hides the free function here.
    return MapReader::GetConnections(*maps, position, iso, level);
}

Library::CFuture<int32_t> CGraphReader::GetIDOfConnectionWithMap(const CGraphElement& element, const Library::CIso& iso)
{
    // The question is asked from the side of the other map: its connections list the junctions in
    // maps other than iso, and the entry of the element's own map holds the wanted offset. The
    // packed code is captured by value, so the element need not outlive the call.
    return GetConnections(element.GetFromPosition(), iso, 0)
        .Then(
            [own = element.GetIso().GetPacked()](Library::CFuture<ConnectionsPtr> found)
            {
                const ConnectionsPtr connections = found.GetValue();
                // A null answer walks an empty list and so ends at -1.
                for (const auto& [map, offset] : connections ? connections->junctions : Connections().junctions)
                {
                    if (map.GetPacked() == own)
                        return offset;
                }
                return int32_t{-1};
            },
            Library::InlineExecutor());
}

template <class Answer>
Library::CFuture<bool> CGraphReader::AskGraphHeader(const Library::CIso& iso, Answer answer) const
{
    const std::shared_ptr<const CMMFMap> map = FindMap(iso);
    if (!map || !map->GetMapFileInfo())
        return Library::MakeReadyFuture(false);
    // The header may arrive after this call has returned, so answer is copied into the
    // continuation and must not refer to the caller's locals. A null header gives false without
    // answer being called.
    return map->GetMapFileInfo()->GetGraphHeader().Then(
        [answer](Library::CFuture<GraphHeaderPtr> loaded)
        {
            const GraphHeaderPtr header = loaded.GetValue();
            return header && answer(*header);
        },
        Library::InlineExecutor());
}

Library::CFuture<bool> CGraphReader::IsLogistic(const Library::CIso& iso)
{
    return AskGraphHeader(iso, [](const MEMORYGRAPHHEADER& header)
                          { return (header.m_dwFlags & MEMORYGRAPHHEADER::kLogisticRecordsFlag) != 0; });
}

Library::CFuture<bool> CGraphReader::HaveMapTaxiInfo(const Library::CIso& iso)
{
    return AskGraphHeader(iso, [](const MEMORYGRAPHHEADER& header) { return header.m_bHasTaxi; });
}

Library::CFuture<bool> CGraphReader::ExistOfflineMapConnection(const Library::CIso& from, const Library::CIso& to)
{
    IMapServices* maps = m_pMaps.load();
    if (!maps)
        return Library::MakeReadyFuture(false);
    // The first code is widened before the shift, which would lose it in 32 bits. Codes 2 and 3
    // give 0x0000000200000003, and the opposite direction gives 0x0000000300000002, a separate
    // entry.
    const uint64_t key = uint64_t{from.GetPacked()} << 32 | to.GetPacked();
    const CJoinedMaps::TLookup found = m_pJoinedMaps->Lookup(key);
    // Only true is ever inserted, so finding an entry is already the answer.
    if (found.value)
        return Library::MakeReadyFuture(true);
    return MapReader::ExistOfflineMapConnection(*maps, from, to)
        .Then(
            [cache = m_pJoinedMaps, key, generation = found.generation](Library::CFuture<bool> answer)
            {
                const bool joined = answer.GetValue();
                if (joined)
                    cache->Insert(key, true, generation);
                return joined;
            },
            Library::InlineExecutor());
}
}  // namespace MapReader
