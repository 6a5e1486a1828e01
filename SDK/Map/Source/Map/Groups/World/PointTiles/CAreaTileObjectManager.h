#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace Map
{
// The one place the area layer's tile objects live, shared by the area layers of every map view: one object per
// map area tile, by the tile's id, filed by hand (no loader, no worker pool), aged by frame and evicted by the
// resource framework, and all dropped when maps load or are released. A layer looks its tile object up in every
// pass and keeps no pointer to it across frames; a read's continuation finds it again by the id.
//
//   Map::CAreaTileObjectManager areas(mapManager.m_signals, threadPools);   // handed to every map view
//   if (areas.FindAndTouch(tile->GetId()) == nullptr)
//       areas.AddManual(tile->GetId(), new Map::CAreaTileObjects, /*bUpdateSizes=*/false);
//
// Engine thread only.
class CAreaTileObjectManager : public CMapResourceManager<MapReader::CObjectId, Library::CResource>
{
    DECLARE_CLASS(Map::CAreaTileObjectManager)

public:
    static constexpr unsigned int kBucketCount = 521;
    static constexpr int kBlockSize = 32;

    CAreaTileObjectManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);
};
}  // namespace Map
