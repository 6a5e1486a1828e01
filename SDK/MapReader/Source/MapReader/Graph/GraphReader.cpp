#include "MapReader/Source/MapReader/Graph/GraphReader.h"

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Graph/GraphElementSource.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"

namespace MapReader
{
CGraphReader::~CGraphReader()
{
    m_pCache->Clear();
}

void CGraphReader::Initialize(IMapServices& maps, MapSignals& signals, std::shared_ptr<IGraphElementSource> elements)
{
    m_pElements = std::move(elements);
    m_pMaps = &maps;
    const auto slot = static_cast<void (CGraphReader::*)(const MapList&)>(&CGraphReader::OnMapChangeSlot);
    signals.MapsLoaded.connect(this, slot);
    signals.MapsDidRelease.connect(this, slot);
    signals.MapsWillRelease.connect(this, slot);
}

void CGraphReader::Deinitialize()
{
    disconnect_all();
}

void CGraphReader::OnMapChangeSlot(const MapList&)
{
    m_pCache->Clear();
}

void CGraphReader::OnMapChangeSlot(const Library::CIso&, bool)
{
    m_pCache->Clear();
}

std::shared_ptr<const CMMFMap> CGraphReader::FindMap(const Library::CIso& iso) const
{
    IMapServices* maps = m_pMaps.load();
    return maps ? maps->FindMap(iso) : nullptr;
}

Library::CFuture<AdjacentBufferPtr> CGraphReader::GetAdjacentElements(const CAdjacentBufferStart& key, ECache cache)
{
    const bool cached = cache == ECache::Use;
    const CAdjacencyCache::TLookup found = cached ? m_pCache->Lookup(key) : CAdjacencyCache::TLookup();
    if (found.buffer)
        return Library::MakeReadyFuture(found.buffer);
    std::shared_ptr<const CMMFMap> map = FindMap(key.m_iso);
    if (!map)
        return Library::MakeReadyFuture(AdjacentBufferPtr());
    return ReadJunction(key, std::move(map), m_pElements)
        .Then(
            [cache = m_pCache, key, cached, generation = found.generation](Library::CFuture<AdjacentBufferPtr> read)
            {
                AdjacentBufferPtr buffer = read.GetValue();
                if (cached)
                    cache->Insert(key, buffer, generation);
                return buffer;
            });
}

Library::CFuture<AdjacentBufferPtr> CGraphReader::GetAdjacentElementsForMap(const CAdjacentBufferStart& key)
{
    std::shared_ptr<const CMMFMap> map = FindMap(key.m_iso);
    if (!map)
        return Library::MakeReadyFuture(AdjacentBufferPtr());
    return ReadJunction(key, std::move(map), m_pElements);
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

Library::CFuture<bool> CGraphReader::IsLogistic(const Library::CIso& iso)
{
    const std::shared_ptr<const CMMFMap> map = FindMap(iso);
    if (!map || !map->GetMapFileInfo())
        return Library::MakeReadyFuture(false);
    return map->GetMapFileInfo()->GetGraphHeader().Then(
        [](Library::CFuture<GraphHeaderPtr> loaded)
        {
            const GraphHeaderPtr header = loaded.GetValue();
            return header && (header->m_dwFlags & MEMORYGRAPHHEADER::kLogisticRecordsFlag) != 0;
        });
}
}  // namespace MapReader
