#pragma once

#include "Map/Source/Map/Groups/World/Roads/RoadTileGeometry.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"

#include <memory>
#include <vector>

namespace Map
{
// Splits the roads read for the render tiles of one request into each tile's ribbon geometry by road type: every
// road goes to every tile it touches, cut at tile borders, capped at its own ends and joined smoothly into the road
// it continues. Tiles that received no piece are left out. Runs on any one thread; the enumerator is reset twice and
// must not be used elsewhere meanwhile. What a road read throws passes to the caller.
//
//   const std::vector<Map::RoadGeometryTile> split = Map::SplitRoadData(tiles, roads, settings);
std::vector<RoadGeometryTile> SplitRoadData(const std::vector<CTile>& tiles, MapReader::RoadEnumerator& roads,
                                            const RoadGeometrySettings& settings);

// The roads of one read and the geometry split from them; the names of the same roads are read from them later.
struct SplitRoads
{
    MapReader::RoadEnumerator roads;
    std::vector<RoadGeometryTile> tiles;
};

// The same as the continuation of a road read, run on the workers (the pool the engine hands the layer); a failed
// read or splitting fails the future.
//
//   Map::SplitRoadDataOn(workers, roadTile->GetData(types), tiles, settings)
//       .Then("CommitRoads", [](auto split) { ... }, dispatcher);
Library::CFuture<SplitRoads> SplitRoadDataOn(Library::IExecutor& workers,
                                             Library::CFuture<MapReader::RoadEnumerator> roads, std::vector<CTile> tiles,
                                             std::shared_ptr<const RoadGeometrySettings> settings);
}  // namespace Map
