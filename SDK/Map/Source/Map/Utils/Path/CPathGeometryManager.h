#pragma once

#include "Map/Source/Map/Utils/Path/CPathGeometryKey.h"
#include "Map/Source/Map/Utils/Tiles/CMapResourceManager.h"

namespace Map
{
// The one place built path ribbons live, each under the key of the input it was built from: the route, the user
// polylines and the traffic ask for their ribbon on every update and get the same one back while the key holds.
// Filed by hand (no loader, no worker pool), aged and evicted by the resource framework, and all dropped when maps
// load or are released. Users never keep a ribbon across updates. The engine context owns one and hands it in.
//
//   Map::CPathGeometryManager ribbons(mapManager.m_signals, threadPools);
//   if (ribbons.FindAndTouch(key) == nullptr)
//       ribbons.AddManual(key, new Map::CPathGeometry(input), /*bUpdateSizes=*/true);
//
// Engine thread only.
class CPathGeometryManager : public CMapResourceManager<CPathGeometryKey, Library::CResource>
{
    DECLARE_CLASS(Map::CPathGeometryManager)

public:
    static constexpr unsigned int kBucketCount = 307;
    static constexpr int kBlockSize = 32;

    CPathGeometryManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools);
};
}  // namespace Map
