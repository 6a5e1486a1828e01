#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Verify/MapVerifier.h"

#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using MapBuilder::GeoPoint;

// 20 x 20 cells of 0.01 degree, a small triangle of park in each: 400 area rectangles, more than one area tile
// holds, so that the area tree splits them over several tiles; one road across the box. A forest of 0.15 by 0.115
// degree reaches over many cells and across the tiles' edges: its pieces are read back within their own tiles.
//
//   (700500,4312000) +
//                    | \     forest
//                    |   \
//   (700500,4300500) +-----+ (715500,4300500)
TEST(AreaTreeTest, AreasOfMoreRectanglesThanATileHoldsAreSplitOverATreeOfTilesAndReadBackWhole)
{
    MapBuilder::RoadNetwork network;
    network.junctions = {{1, {700000, 4300000}, {{0, false}}}, {2, {720000, 4320000}, {{0, true}}}};
    network.roads = {{1, 0, 1, {{700000, 4300000}, {720000, 4320000}}, {}, {}, {}}};
    std::vector<MapBuilder::LandArea> areas;
    for (int32_t column = 0; column < 20; ++column)
    {
        for (int32_t row = 0; row < 20; ++row)
        {
            const GeoPoint corner{700000 + column * 1000 + 10, 4300000 + row * 1000 + 10};
            areas.push_back({column * 20 + row, 15, {{corner, {corner.x + 50, corner.y}, {corner.x, corner.y + 50}}}});
        }
    }
    areas.push_back({400, 1, {{GeoPoint{700500, 4300500}, GeoPoint{715500, 4300500}, GeoPoint{700500, 4312000}}}});
    const MapBuilder::MapBuild map = MapBuilder::BuildMap(network, {}, areas, {}, {"tst", 2020, 1});

    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), map.folder);
    EXPECT_EQ(MapBuilder::VerifyMap(staged.DataRoot(), network, {}, areas, {}, map), std::vector<std::string>{});
}
}  // namespace
