#include "Renderer/Source/Terrain/CHeightmapManager.h"

#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Root/Source/Base/RTTIRegistration.h"

CHeightmapManager::CHeightmapManager() : CHeightmapManager(Library::CThreadPoolManager::CommonThreadPool()) {}

CHeightmapManager::CHeightmapManager(Library::ILockableThreadPool& pool)
    : CResourceManager(&pool, /*bucketCount=*/521, /*blockSize=*/32)
{
}

BEGIN_REGISTER_CLASS(CHeightmapManager, Library::CResourceManagers)
END_REGISTER_CLASS()
