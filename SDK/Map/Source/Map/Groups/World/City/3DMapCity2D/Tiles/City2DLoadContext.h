#pragma once

#include "MapReader/Source/MapReader/City2D/I2DCity.h"
#include "Root/Source/Containers/IEnumerator.h"

#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Map
{
class CCity2DGeoObjectManager;

// The read of one 2D city tile's buildings, shared between the engine thread and the workers. m_bValid turns false
// when the block object it reads for is gone. Written on the engine thread only.
struct City2DLoadContext
{
    std::shared_ptr<MapReader::I2DCityTile> tile;
    Root::Enumerator<std::shared_ptr<MapReader::I2DCity>> buildings;  // null until read
    bool m_bValid = true;
};

// What the reads of 2D city tiles run with: the cache their continuations find the block object in again, the
// workers that start the reads and the engine thread their results come back to.
struct City2DLoading
{
    CCity2DGeoObjectManager& blocks;
    Library::IExecutor& workers;
    Library::IExecutor& engine;
};
}  // namespace Map
