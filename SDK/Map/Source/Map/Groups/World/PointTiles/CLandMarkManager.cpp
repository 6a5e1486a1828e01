/*
 * Builds the landmark cache with a null pool, 17 buckets and blocks of 10, and registers it as a
 * resource manager.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CLandMarkManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CLandMarkManager::CLandMarkManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, /*bucketCount=*/17, /*blockSize=*/10)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CLandMarkManager, Library::CResourceManagers)
END_REGISTER_CLASS()
