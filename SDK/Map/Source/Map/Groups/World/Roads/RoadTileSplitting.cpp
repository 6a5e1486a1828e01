#include "Map/Source/Map/Groups/World/Roads/RoadTileSplitting.h"

#include "Map/Source/Map/Groups/World/Roads/Internal/CRoadDataSplitter.h"

#include <utility>

namespace Map
{
std::vector<RoadGeometryTile> SplitRoadData(const std::vector<CTile>& tiles, MapReader::RoadEnumerator& roads,
                                            const RoadGeometrySettings& /*settings*/)
{
    CRoadDataSplitter splitter(tiles);
    return splitter.Process(roads);
}

Library::CFuture<std::vector<RoadGeometryTile>> SplitRoadDataOn(Library::IExecutor& workers,
                                                                Library::CFuture<MapReader::RoadEnumerator> roads,
                                                                std::vector<CTile> tiles,
                                                                std::shared_ptr<const RoadGeometrySettings> settings)
{
    return roads.Then(
        "SplitRoadData",
        [tiles = std::move(tiles), settings = std::move(settings)](Library::CFuture<MapReader::RoadEnumerator> read)
        {
            MapReader::RoadEnumerator enumerator = read.GetValue();
            return SplitRoadData(tiles, enumerator, *settings);
        },
        workers);
}
}  // namespace Map
