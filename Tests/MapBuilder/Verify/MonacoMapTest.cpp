#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Verify/MapVerifier.h"

#include "Support/OsmBlobs.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const MapBuilder::MapIdentity kMonaco{"mco", 2016, 3};

MapBuilder::RoadNetwork MonacoNetwork()
{
    MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
    MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
    MapBuilder::KeepStorableNames(network, extract.skipped);
    return network;
}

TEST(MonacoMapTest, TheMapOfTheExtractReadsBackThroughTheEngineAndOneExtractGivesTheSameBytes)
{
    const MapBuilder::RoadNetwork network = MonacoNetwork();
    const MapBuilder::MapBuild map = MapBuilder::BuildMap(network, kMonaco);
    EXPECT_EQ(MapBuilder::BuildMap(MonacoNetwork(), kMonaco).folder.files.files, map.folder.files.files);

    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), map.folder);
    EXPECT_EQ(MapBuilder::VerifyMap(staged.DataRoot(), network, map), std::vector<std::string>{});
}

TEST(MonacoMapTest, AMapThatDiffersFromItsExtractFailsVerification)
{
    MapBuilder::RoadNetwork network = MonacoNetwork();
    const MapBuilder::MapBuild map = MapBuilder::BuildMap(network, kMonaco);
    network.roads[10].points[0].x += 1;
    network.restrictions[0].sequences[0].front() = network.restrictions[0].sequences[0].back();

    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), map.folder);
    const std::vector<std::string> failures = MapBuilder::VerifyMap(staged.DataRoot(), network, map);
    const auto has = [&failures](const std::string& failure)
    { return std::find(failures.begin(), failures.end(), failure) != failures.end(); };
    EXPECT_TRUE(has("road 10 (way " + std::to_string(network.roads[10].way) + ") reads back with other points at level of detail 0"));
    EXPECT_TRUE(has("restriction " + std::to_string(network.restrictions[0].relation)
                    + " is no prohibited manoeuvre of its junction"));
}
}  // namespace
