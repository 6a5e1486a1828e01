#pragma once

#include "Renderer/Source/3D/Resources/CImage.h"
#include "Renderer/Source/Terrain/CHeightmapCellKey.h"

#include "Renderer/Headers/Renderer/Resources/ResourceManager.h"

// The cache of terrain cells: loads run as tasks on the worker pool it is given (the engine's common pool) and are
// handed over at the next synchronisation of the resource managers.
class CHeightmapManager : public Library::CResourceManager<CHeightmapCellKey, Library::CImage>
{
    DECLARE_CLASS(CHeightmapManager)

public:
    explicit CHeightmapManager(Library::ILockableThreadPool& pool);
};
