#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Verify/MapVerifier.h"

#include "Support/OsmBlobs.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
const MapBuilder::MapIdentity kMonaco{"mco", 2016, 3};

struct Monaco
{
    MapBuilder::RoadNetwork network;
    std::vector<MapBuilder::CityCentre> centres;
};

Monaco ReadMonaco()
{
    MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
    Monaco monaco{MapBuilder::BuildNetwork(extract), extract.cityCentres};
    MapBuilder::KeepStorableNames(monaco.network, monaco.centres, extract.skipped);
    return monaco;
}

std::vector<std::string> Verify(const MapBuilder::MapBuild& map, const Monaco& expected)
{
    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), map.folder);
    return MapBuilder::VerifyMap(staged.DataRoot(), expected.network, expected.centres, map);
}

TEST(MonacoMapTest, TheMapOfTheExtractReadsBackThroughTheEngineAndOneExtractGivesTheSameBytes)
{
    const Monaco monaco = ReadMonaco();
    ASSERT_FALSE(monaco.centres.empty());
    const MapBuilder::MapBuild map = MapBuilder::BuildMap(monaco.network, monaco.centres, kMonaco);
    const Monaco again = ReadMonaco();
    EXPECT_EQ(MapBuilder::BuildMap(again.network, again.centres, kMonaco).folder.files.files, map.folder.files.files);
    EXPECT_EQ(Verify(map, monaco), std::vector<std::string>{});
}

TEST(MonacoMapTest, AMapThatDiffersFromItsExtractFailsVerification)
{
    Monaco monaco = ReadMonaco();
    const MapBuilder::MapBuild map = MapBuilder::BuildMap(monaco.network, monaco.centres, kMonaco);
    monaco.network.roads[10].points[0].x += 1;
    monaco.network.restrictions[0].sequences[0].front() = monaco.network.restrictions[0].sequences[0].back();
    monaco.centres[0].name += "!";

    const std::vector<std::string> failures = Verify(map, monaco);
    const auto has = [&failures](const std::string& failure)
    { return std::find(failures.begin(), failures.end(), failure) != failures.end(); };
    EXPECT_TRUE(has("road 10 (way " + std::to_string(monaco.network.roads[10].way) +
                    ") reads back with other points at level of detail 0"));
    EXPECT_TRUE(has("restriction " + std::to_string(monaco.network.restrictions[0].relation) +
                    " is no prohibited manoeuvre of its junction"));
    EXPECT_TRUE(std::any_of(failures.begin(), failures.end(),
                            [](const std::string& failure)
                            { return failure.find("city centres") != std::string::npos; }));
}
}  // namespace
