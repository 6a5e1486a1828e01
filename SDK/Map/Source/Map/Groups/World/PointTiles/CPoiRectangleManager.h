#pragma once

#include "Map/Source/Map/Groups/World/PointTiles/PoiRectKey.h"
#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"

namespace Map
{
// The one place the POI tile data lives, shared by the POI layers of every map view: one object per POI tile and
// level of detail, filed by hand (no loader, no worker pool), aged by frame and evicted by the resource framework,
// and all dropped when maps load or are released. A layer looks its tile up in every frame and keeps no pointer to
// it across frames; a load's continuation finds it again by the key.
//
//   Map::CPoiRectangleManager pois(mapManager.m_signals, threadPools);   // handed to every map view
//   if (pois.FindAndTouch(key) == nullptr)
//       pois.AddManual(key, new Map::CPoiRectangleData, /*bUpdateSizes=*/true);
//
// Engine thread only.
class CPoiRectangleManager : public CMapResourceManager<PoiRectKey, Library::CResource>
{
    DECLARE_CLASS(Map::CPoiRectangleManager)

public:
    static constexpr unsigned int kBucketCount = 47;
    static constexpr int kBlockSize = 32;

    CPoiRectangleManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);
};
}  // namespace Map
