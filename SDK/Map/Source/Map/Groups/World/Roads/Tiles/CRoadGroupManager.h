#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"
#include "Map/Source/Map/Utils/Tiles/CTile.h"

namespace Map
{
// The one place the road tile objects live: one per road cell and level of detail, filed by hand (no loader, no
// worker pool), aged by frame and evicted by the resource framework, and all dropped when maps change. Users look
// an object up by its tile each time they need it and keep no pointer to it across frames or threads. One cache
// serves every road layer; it hears the map notices of the map manager the engine context hands in.
//
//   Map::CRoadGroupManager tiles(mapManager.m_signals, threadPools);
//   if (tiles.FindAndTouch(tile) == nullptr)
//       tiles.AddManual(tile, new Map::CRoadsObject(rect, lod), /*bUpdateSizes=*/false);
//
// Engine thread only.
class CRoadGroupManager : public CMapResourceManager<CTile, Library::CResource>
{
    DECLARE_CLASS(Map::CRoadGroupManager)

public:
    static constexpr unsigned int kBucketCount = 521;
    static constexpr int kBlockSize = 128;

    CRoadGroupManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);
};
}  // namespace Map
