/*
 * Binds the ribbon cache to the map signals with a null worker pool, since its entries arrive
 * finished through AddManual, and registers the class.
 */
#include "Map/Source/Map/Utils/Path/CPathGeometryManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CPathGeometryManager::CPathGeometryManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CPathGeometryManager, Library::CResourceManagers)
END_REGISTER_CLASS()
