#pragma once

#include "Map/Source/Map/Groups/World/Roads/RoadTileGeometry.h"
#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "MapReader/Source/MapReader/RoadSignSettings/RoadSignSettings.h"

#include <memory>
#include <vector>

namespace Map
{
// The shared load of one map road tile for every render tile it covers: read once, split per tile on the workers,
// and handed on the engine thread to each tile object that still waits for it, first its ribbons, then the street
// names and shields of the same roads. mWanted has one flag per target tile and is touched only on the engine
// thread; the workers read the rest. Its roads are there once the ribbons are delivered, and select the names.
struct RoadLoadContext
{
    std::vector<bool> mWanted;
    std::shared_ptr<MapReader::IRoadTile> mRoadTile;
    std::vector<CTile> mTiles;
    MapReader::RoadEnumerator mRoads;
    std::shared_ptr<const RoadGeometrySettings> mGeometrySettings;
    CRoadSignSettings::Ptr mRoadSignSettings;
    int mFailedReads = 0;  // of the stage under way

    // The target position of the tile, or mTiles.size().
    size_t PositionOf(const CTile& tile) const;
};
}  // namespace Map
