#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CRoadGroupManager::CRoadGroupManager(MapReader::MapSignals& maps, const Library::CThreadPoolManager& pools)
    : CMapResourceManager(maps, pools, /*pool=*/nullptr, kBucketCount, kBlockSize)
{
}

Library::CResource* CRoadGroupManager::FindAndTouch(const CTile& tile) const
{
    const Handle found = Find(tile);
    Library::CResourceHolder* holder = found.GetHolder();
    if (holder == nullptr)
        return nullptr;
    holder->SetTimeStamp();
    return holder->GetResource();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CRoadGroupManager, Library::CResourceManagers)
END_REGISTER_CLASS()
