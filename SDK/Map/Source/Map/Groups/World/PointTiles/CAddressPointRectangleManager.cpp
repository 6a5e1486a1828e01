/*
 * Passes the map signals and thread pools to the resource manager base, with a null pool, and
 * registers the class under the resource managers.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CAddressPointRectangleManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CAddressPointRectangleManager::CAddressPointRectangleManager(MapReader::MapSignals& maps,
                                                             const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CAddressPointRectangleManager, Library::CResourceManagers)
END_REGISTER_CLASS()
