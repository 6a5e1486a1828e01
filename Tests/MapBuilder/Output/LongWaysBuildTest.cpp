#include "MapBuilder/Output/StagedMapFolder.h"

#include "Support/BuiltMaps/LongWays.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using MorvaTest::BuiltMaps::LongWaysMap;

// Real extracts hold tracks and tourist ferries of hundreds of points between two junctions: each stays one road
// of all its points, and the map folder of them is written whole.
TEST(LongWaysBuildTest, ATrackOfHundredsOfPointsAndALongFerryEachBecomeOneRoadOfAWrittenMap)
{
    const LongWaysMap map = MorvaTest::BuiltMaps::BuildLongWaysMap();
    ASSERT_EQ(map.network.roads.size(), 3u);
    EXPECT_EQ(map.network.roads[map.track].points.size(), LongWaysMap::kTrackPoints);
    EXPECT_EQ(map.network.roads[map.ferry].points.size(), LongWaysMap::kFerryPoints);
    // The ferry is on both simplified levels; the track, a local road, on level 1 but not on the overview.
    const auto roadsOf = [&map](int lod)
    {
        std::vector<size_t> roads;
        for (const MapBuilder::SimplifiedRoad& road : map.build.simplifiedRoads.at(lod))
            roads.push_back(road.road);
        return roads;
    };
    EXPECT_EQ(roadsOf(2), std::vector<size_t>{map.ferry});
    const std::vector<size_t> level1 = roadsOf(1);
    EXPECT_NE(std::find(level1.begin(), level1.end(), map.ferry), level1.end());
    EXPECT_NE(std::find(level1.begin(), level1.end(), map.track), level1.end());

    const MorvaTest::TempFolder storage;
    MapBuilder::StagedMapFolder staged(storage.Path(), map.build.folder);
    staged.Publish();
    for (const char* extension : {".l2g", ".lv1", ".lv0", ".g0", ".g1", ".g4", ".cof", ".nam"})
        EXPECT_TRUE(storage.Exists("deu.osm.2024.01/deu" + std::string(extension))) << extension;
}
}  // namespace
