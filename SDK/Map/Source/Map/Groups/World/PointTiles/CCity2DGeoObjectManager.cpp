/*
 * Passes the map signals, a null pool and the header's sizes to the shared base, then registers
 * the 2D city cache class.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CCity2DGeoObjectManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CCity2DGeoObjectManager::CCity2DGeoObjectManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CCity2DGeoObjectManager, Library::CResourceManagers)
END_REGISTER_CLASS()
