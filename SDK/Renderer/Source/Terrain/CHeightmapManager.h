#pragma once

#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/Terrain/CHeightmapCellKey.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"

// The cache of terrain cells: loads run as tasks on a worker pool (the "Common threadpool" for the process's
// manager) and are handed over at the next synchronisation of the resource managers.
class CHeightmapManager : public Library::CResourceManager<CHeightmapCellKey, Library::CImage>,
                          public Root::CDeletableBaseObjectSingleton<CHeightmapManager>
{
    DECLARE_CLASS(CHeightmapManager)

public:
    // On the common pool.
    CHeightmapManager();
    explicit CHeightmapManager(Library::ILockableThreadPool& pool);
};
