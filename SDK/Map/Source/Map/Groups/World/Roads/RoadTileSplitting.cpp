/*
 * Runs the splitting of road data into per-tile geometry, either directly on the calling thread or
 * as the continuation of a pending road read.
 */
#include "Map/Source/Map/Groups/World/Roads/RoadTileSplitting.h"

#include "Map/Source/Map/Groups/World/Roads/Internal/CRoadDataSplitter.h"

#include <utility>

namespace Map
{
std::vector<RoadGeometryTile> SplitRoadData(const std::vector<CTile>& tiles, MapReader::RoadEnumerator& roads,
                                            const RoadGeometrySettings& /*settings*/)
{
    // The splitter is built anew for each call, so separate requests share no splitting state.
    CRoadDataSplitter splitter(tiles);
    return splitter.Process(roads);
}

Library::CFuture<SplitRoads> SplitRoadDataOn(Library::IExecutor& workers,
                                             Library::CFuture<MapReader::RoadEnumerator> roads, std::vector<CTile> tiles,
                                             std::shared_ptr<const RoadGeometrySettings> settings)
{
    return roads.Then(
        "SplitRoadData",
        [tiles = std::move(tiles), settings = std::move(settings)](Library::CFuture<MapReader::RoadEnumerator> read)
        {
            // The roads move into the result first, because the splitting walks them there and the
            // name stage needs them afterwards.
            SplitRoads split{read.GetValue(), {}};
            split.tiles = SplitRoadData(tiles, split.roads, *settings);
            return split;
        },
        workers);
}
}  // namespace Map
