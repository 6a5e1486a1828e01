#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace Map
{
// The one place the 2D city layer's block objects live, shared by the 2D city layers of every map view: one object
// per 2D city tile, by the tile's id, filed by hand (no loader, no worker pool), aged by frame and evicted by the
// resource framework, and all dropped when maps load or are released. A layer looks its block object up in every
// frame and keeps no pointer to it across frames; a read's continuation finds it again by the id.
//
//   Map::CCity2DGeoObjectManager blocks(mapManager.m_signals, threadPools);   // handed to every map view
//   if (blocks.FindAndTouch(tile->GetId()) == nullptr)
//       blocks.AddManual(tile->GetId(), new Map::CCity2DObject, /*bUpdateSizes=*/false);
//
// Engine thread only.
class CCity2DGeoObjectManager : public CMapResourceManager<MapReader::CObjectId, Library::CResource>
{
    DECLARE_CLASS(Map::CCity2DGeoObjectManager)

public:
    static constexpr unsigned int kBucketCount = 127;
    static constexpr int kBlockSize = 32;

    CCity2DGeoObjectManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);
};
}  // namespace Map
