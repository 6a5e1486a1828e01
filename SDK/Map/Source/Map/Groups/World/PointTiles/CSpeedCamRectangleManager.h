#pragma once

#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"

#include "Library/Source/Geo/LongRect.h"

#include <cstdint>

namespace Map
{
// The key of one speed-camera cell (a square of the layer's grid): its left edge in the upper 32 bits plus its top edge
// as a signed 64-bit value (a negative top lowers the upper half by one). The layer, the loads' continuations and the
// invalidation of changed cameras all file and find a cell by it.
uint64_t SpeedCamCellKey(const Library::LONGRECT& cell);

// The one place the speed-camera cells live, shared by the speed-camera layers of every map view: one object per
// cell of the layer's grid, filed by hand under the cell's key (no loader, no worker pool), aged by frame and evicted
// by the resource framework, and all dropped when maps load or are released. A layer looks its cell up in every
// frame and keeps no pointer to it across frames; a load's continuation finds it again by the key.
//
//   Map::CSpeedCamRectangleManager cameras(mapManager.m_signals, threadPools);   // handed to every map view
//   if (cameras.FindAndTouch(Map::SpeedCamCellKey(cell)) == nullptr)
//       cameras.AddManual(Map::SpeedCamCellKey(cell), new Map::SpeedCamRectangleData(cell), /*bUpdateSizes=*/true);
//
// Engine thread only.
class CSpeedCamRectangleManager : public CMapResourceManager<uint64_t, Library::CResource>
{
    DECLARE_CLASS(Map::CSpeedCamRectangleManager)

public:
    static constexpr unsigned int kBucketCount = 47;
    static constexpr int kBlockSize = 32;
    static constexpr int32_t kCellSize = 30000;  // 0.3 degree in map units, the side of a cell

    CSpeedCamRectangleManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);

    // Drops every held cell of the grid laid over the rectangle (none for an invalid one). Only the held cells are
    // walked: a change of the whole world's cameras costs what the cache holds, not the world's cells.
    void ClearCellsOf(const Library::LONGRECT& rect);
};
}  // namespace Map
