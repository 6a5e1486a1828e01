/*
 * Keeps the globe objects in a small cache that takes no map signals; a lookup through
 * FindAndTouch also marks the entry as used.
 */
#include "Map/Source/Map/Groups/World/PointTiles/CGlobeGroupManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
CGlobeGroupManager::CGlobeGroupManager() : CResourceManager(/*bucketCount=*/17, /*blockSize=*/32) {}

Library::CResource* CGlobeGroupManager::FindAndTouch(unsigned long long key) const
{
    Library::CResourceHolder* holder = Find(key).GetHolder();
    // An unknown key has no holder, so nothing is stamped.
    if (holder == nullptr)
        return nullptr;
    holder->SetTimeStamp();
    return holder->GetResource();
}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::CGlobeGroupManager, Library::CResourceManagers)
END_REGISTER_CLASS()
