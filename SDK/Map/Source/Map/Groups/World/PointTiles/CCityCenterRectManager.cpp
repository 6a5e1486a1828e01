/*
 * Constructs the city centre cache over the map signals with no pool of its own and registers it
 * as a resource manager.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CCityCenterRectManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CCityCenterRectManager::CCityCenterRectManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCityCenterRectManager, Library::CResourceManagers)
END_REGISTER_CLASS()
