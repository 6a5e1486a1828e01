#include "MapBuilder/Output/StagedMapFolder.h"

#include "Support/BuiltMaps/LongWays.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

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
    // The ferry is on both simplified levels; the track, a local road, on neither: level 1 holds the roads up to the
    // local connecting ones, which a person sees from zoom 11 to 13.
    const auto roadsOf = [&map](int lod)
    {
        std::vector<size_t> roads;
        for (const MapBuilder::SimplifiedRoad& road : map.build.simplifiedRoads.at(lod))
            roads.push_back(road.road);
        return roads;
    };
    EXPECT_EQ(roadsOf(2), std::vector<size_t>{map.ferry});
    EXPECT_EQ(roadsOf(1), std::vector<size_t>{map.ferry});

    const MorvaTest::TempFolder storage;
    MapBuilder::StagedMapFolder staged(storage.Path(), map.build.folder);
    staged.Publish();
    for (const char* extension : {".l2g", ".lv1", ".lv0", ".g0", ".g1", ".g4", ".cof", ".nam"})
        EXPECT_TRUE(storage.Exists("deu.osm.2024.01/deu" + std::string(extension))) << extension;
}
}  // namespace
