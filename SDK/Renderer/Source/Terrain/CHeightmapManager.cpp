#include "Renderer/Source/Terrain/CHeightmapManager.h"

#include "Root/Source/Base/RTTIRegistration.h"

CHeightmapManager::CHeightmapManager(Library::ILockableThreadPool& pool)
    : CResourceManager(&pool, /*bucketCount=*/521, /*blockSize=*/32)
{
}

BEGIN_REGISTER_CLASS(CHeightmapManager, Library::CResourceManagers)
END_REGISTER_CLASS()
