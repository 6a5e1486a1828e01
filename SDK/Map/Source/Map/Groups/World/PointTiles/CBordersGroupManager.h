#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace Map
{
// The one place the border layer's objects live, shared by the border layers of every map view: one object per
// border tile of the world map, by the tile's id, filed by hand, aged by frame and evicted by the resource
// framework, and all dropped when maps load or are released. A layer looks its object up in every pass and keeps no
// pointer to it across frames; a read's continuation finds it again by the id.
//
//   Map::CBordersGroupManager borders(mapManager.m_signals, threadPools);   // handed to every map view
//
// Engine thread only.
class CBordersGroupManager : public CMapResourceManager<MapReader::CObjectId, Library::CResource>
{
    DECLARE_CLASS(Map::CBordersGroupManager)

public:
    static constexpr unsigned int kBucketCount = 521;
    static constexpr int kBlockSize = 128;

    CBordersGroupManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);
};
}  // namespace Map
