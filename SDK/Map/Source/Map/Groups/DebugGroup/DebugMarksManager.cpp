/*
 * Sets up the resource manager for one debug layer's built geometry with fixed table sizes, and
 * registers its class.
 */
#include "Map/Source/Map/Groups/DebugGroup/DebugMarksManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

namespace Map
{
DebugMarksManager::DebugMarksManager() : CResourceManager(/*bucketCount=*/17, /*blockSize=*/32) {}
}  // namespace Map

BEGIN_REGISTER_CLASS(Map::DebugMarksManager, Library::CResourceManagers)
END_REGISTER_CLASS()
