/*
 * Sets up the road tile cache without a worker pool, with its fixed bucket and block sizes, and
 * registers its class.
 */
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CRoadGroupManager::CRoadGroupManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CRoadGroupManager, Library::CResourceManagers)
END_REGISTER_CLASS()
