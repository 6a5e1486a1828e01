#pragma once

#include "MapReader/Source/MapReader/MapObjects/BorderTile.h"

#include <memory>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Map
{
class CBordersGroupManager;

// The read of one border tile, shared between the engine thread and the workers: the tile, then its lines once
// read. m_bValid turns false when the border object it reads for is gone. Written on the engine thread only.
struct BordersLoadContext
{
    std::shared_ptr<MapReader::IBorderTile> tile;
    MapReader::IBorderTile::Enumerator borders;
    bool m_bValid = true;
};

// What the reads of border tiles run with: the manager their continuations find the object in again, the workers
// that start the reads and the engine thread their results come back to.
struct BordersLoading
{
    CBordersGroupManager& objects;
    Library::IExecutor& workers;
    Library::IExecutor& engine;
};
}  // namespace Map
