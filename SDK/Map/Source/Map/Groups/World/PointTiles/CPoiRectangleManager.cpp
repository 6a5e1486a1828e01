/*
 * Builds the POI tile cache, keyed by tile and level, with a null pool and registers it among the
 * resource managers.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CPoiRectangleManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CPoiRectangleManager::CPoiRectangleManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CPoiRectangleManager, Library::CResourceManagers)
END_REGISTER_CLASS()
