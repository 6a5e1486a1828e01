/*
 * Sets up the area tile cache without a worker pool, sized by the header's constants, and
 * registers it under Library::CResourceManagers.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CAreaTileObjectManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CAreaTileObjectManager::CAreaTileObjectManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CAreaTileObjectManager, Library::CResourceManagers)
END_REGISTER_CLASS()
