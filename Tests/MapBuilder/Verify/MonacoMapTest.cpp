/*
 * Builds a map from an OSM extract of Monaco and has the engine read it back for comparison with
 * the data it was built from. ReadMonaco prepares that data, Build turns it into a map, and Verify
 * stages the map in a temporary folder and returns a list of differences. The first test expects
 * an empty list and equal bytes from two separate runs. The second changes the data after the
 * build, so that the differences must be reported.
 */
#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/PoiTree.h"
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

// Serves both as the input of the build and as the expectation of the check, so a test can alter
// it after Build to make the two disagree.
struct Monaco
{
    MapBuilder::RoadNetwork network;
    std::vector<MapBuilder::CityCentre> centres;
    std::vector<MapBuilder::LandArea> areas;
    std::vector<MapBuilder::Poi> pois;

    MapBuilder::MapBuild Build() const { return MapBuilder::BuildMap(network, centres, areas, pois, kMonaco); }
};

Monaco ReadMonaco()
{
    MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
    // The members are initialised from left to right, so BuildNetwork has run before the areas are
    // built.
    Monaco monaco{MapBuilder::BuildNetwork(extract), extract.cityCentres,
                  MapBuilder::BuildAreas(extract.landUse, extract.skipped), extract.pois};
    // Texts that the records cannot hold must go before the build and the check; otherwise the
    // verifier would expect names that the map has no room for.
    MapBuilder::KeepStorableNames(monaco.network, monaco.centres, extract.skipped);
    MapBuilder::KeepStorablePoiTexts(monaco.pois, extract.skipped);
    return monaco;
}

std::vector<std::string> Verify(const MapBuilder::MapBuild& map, const Monaco& expected)
{
    // The storage folder is declared first so that it outlives the staged map in it. The map is
    // read from its staging folder and is never published.
    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), map.folder);
    return MapBuilder::VerifyMap(staged.DataRoot(), expected.network, expected.centres, expected.areas, expected.pois,
                                 map);
}

TEST(MonacoMapTest, TheMapOfTheExtractReadsBackThroughTheEngineAndOneExtractGivesTheSameBytes)
{
    const Monaco monaco = ReadMonaco();
    ASSERT_FALSE(monaco.centres.empty());
    ASSERT_FALSE(monaco.areas.empty());
    ASSERT_FALSE(monaco.pois.empty());
    const MapBuilder::MapBuild map = monaco.Build();
    // The extract is read anew here, so reading, building and encoding must all be repeatable, not
    // just the last step.
    EXPECT_EQ(ReadMonaco().Build().folder.files.files, map.folder.files.files);
    EXPECT_EQ(Verify(map, monaco), std::vector<std::string>{});
}

TEST(MonacoMapTest, AMapThatDiffersFromItsExtractFailsVerification)
{
    Monaco monaco = ReadMonaco();
    // The map has to be built before the edits below, or it would agree with them.
    const MapBuilder::MapBuild map = monaco.Build();
    monaco.network.roads[10].points[0].x += 1;
    // The sequence now starts with the road it ends with, which is no longer the manoeuvre that
    // the map holds.
    monaco.network.restrictions[0].sequences[0].front() = monaco.network.restrictions[0].sequences[0].back();
    monaco.centres[0].name += "!";
    monaco.areas[0].triangles.pop_back();
    monaco.pois[0].category += 1;
    monaco.pois[1].details.emplace_back(15, "https://example.org");
    // The last POI goes after the edits to the first two; the extract needs at least three, as the
    // checks below still read POIs 0 and 1.
    monaco.pois.pop_back();

    const std::vector<std::string> failures = Verify(map, monaco);
    const auto has = [&failures](const std::string& failure)
    { return std::find(failures.begin(), failures.end(), failure) != failures.end(); };
    EXPECT_TRUE(has("road 10 (way " + std::to_string(monaco.network.roads[10].way) +
                    ") reads back with other points at level of detail 0 (.l2g)"));
    EXPECT_TRUE(has("restriction " + std::to_string(monaco.network.restrictions[0].relation) +
                    " is no prohibited manoeuvre of its junction"));
    const auto describe = [](const MapBuilder::Poi& poi)
    { return std::string("POI ") + (poi.fromWay ? "way " : "node ") + std::to_string(poi.id); };
    EXPECT_TRUE(has(describe(monaco.pois[0]) + " reads back with another category"));
    EXPECT_TRUE(has(describe(monaco.pois[1]) + " reads back with another detail"));
    // The added detail must be missed twice: once when the POI is read with the others and once
    // when it is looked up by its id.
    EXPECT_TRUE(has(describe(monaco.pois[1]) + " reads back by its id with another detail"));
    // For these, only a part of the message is compared, while has() above wants the whole text.
    for (const char* what : {"city centres", "areas of kind", "POIs at level of detail 0"})
    {
        SCOPED_TRACE(what);
        EXPECT_TRUE(std::any_of(failures.begin(), failures.end(),
                                [what](const std::string& failure)
                                { return failure.find(what) != std::string::npos; }));
    }
}
}  // namespace
