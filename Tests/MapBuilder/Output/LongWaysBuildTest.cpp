#include "MapBuilder/Output/StagedMapFolder.h"

#include "Support/BuiltMaps/LongWays.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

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
    // The ferry is on the simplified levels, the track of a local road only on level 0.
    for (const int lod : {1, 2})
    {
        ASSERT_EQ(map.build.simplifiedRoads.at(lod).size(), 1u) << lod;
        EXPECT_EQ(map.build.simplifiedRoads.at(lod).front().road, map.ferry);
    }

    const MorvaTest::TempFolder storage;
    MapBuilder::StagedMapFolder staged(storage.Path(), map.build.folder);
    staged.Publish();
    for (const char* extension : {".l2g", ".lv1", ".lv0", ".g0", ".g1", ".g4", ".cof", ".nam"})
        EXPECT_TRUE(storage.Exists("deu.osm.2024.01/deu" + std::string(extension))) << extension;
}
}  // namespace
