/*
 * Builds the border cache on the map signals with a null pool and registers the class among the
 * Library::CResourceManagers classes.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CBordersGroupManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CBordersGroupManager::CBordersGroupManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CBordersGroupManager, Library::CResourceManagers)
END_REGISTER_CLASS()
