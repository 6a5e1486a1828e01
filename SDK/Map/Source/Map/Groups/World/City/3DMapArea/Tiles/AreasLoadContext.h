#pragma once

#include "MapReader/Source/MapReader/Areas/IAreaTile.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace Map
{
class CAreaTileObjectManager;

// The read of one area tile, shared between the engine thread and the workers: the tile, then its rectangles in the
// tile's order, each with its geometries once read. m_bValid turns false when the tile object it reads for is gone.
// Written on the engine thread only.
struct AreasLoadContext
{
    struct RectData
    {
        MapReader::AreaGeometries geometries;  // null until read
        std::shared_ptr<MapReader::IAreaRect> rect;
        // 0 not requested (or its read failed), 1 requested, 2 read, 3 read and empty or its last try failed
        int32_t state = 0;
    };

    std::shared_ptr<MapReader::IAreaTile> tile;
    std::vector<RectData> rects;
    bool m_bValid = true;
};

// What the reads of area tiles run with: the cache their continuations find the tile object in again, the workers
// that start the reads and the engine thread their results come back to.
struct AreaLoading
{
    CAreaTileObjectManager& tiles;
    Library::IExecutor& workers;
    Library::IExecutor& engine;
};
}  // namespace Map
