#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"

#include "MapReader/Source/MapReader/MapObjects/ObjectId.h"

namespace Map
{
// The one place the house-number tile data lives, shared by the house-number layers of every map view: one object
// per address-point tile, filed by hand under the tile's id (no loader, no worker pool), aged by frame and evicted by
// the resource framework, and all dropped when maps load or are released. A layer looks its tile up in every frame
// and keeps no pointer to it across frames; a load's continuation finds it again by the id.
//
//   Map::CAddressPointRectangleManager houses(mapManager.m_signals, threadPools);   // handed to every map view
//   if (houses.FindAndTouch(tile->GetId()) == nullptr)
//       houses.AddManual(tile->GetId(), new Map::CAddressPointRectangleData, /*bUpdateSizes=*/true);
//
// Engine thread only.
class CAddressPointRectangleManager : public CMapResourceManager<MapReader::CObjectId, Library::CResource>
{
    DECLARE_CLASS(Map::CAddressPointRectangleManager)

public:
    static constexpr unsigned int kBucketCount = 47;
    static constexpr int kBlockSize = 32;

    CAddressPointRectangleManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);
};
}  // namespace Map
