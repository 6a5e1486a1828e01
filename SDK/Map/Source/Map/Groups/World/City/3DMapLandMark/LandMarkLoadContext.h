#pragma once

#include "MapReader/Source/MapReader/Landmarks/ILandMark.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Map
{
class CLandMarkManager;
class CLandMarkTextureManager;

// The read of one landmark tile's landmarks, shared between the engine thread and the workers. m_bValid turns false
// when the tile object it reads for is gone. Written on the engine thread only.
struct LandMarkLoadContext
{
    std::shared_ptr<MapReader::ILandMarkTile> tile;
    Root::Enumerator<std::shared_ptr<MapReader::ILandMark>> landmarks;  // null until read
    bool m_bValid = true;
};

// What the landmark tile objects run with: the cache their reads' continuations and the textures find them in
// again, the landmark textures, the workers that start the reads and the engine thread their results come back to.
struct LandMarkLoading
{
    CLandMarkManager& landmarks;
    CLandMarkTextureManager& textures;
    Library::IExecutor& workers;
    Library::IExecutor& engine;
};
}  // namespace Map
