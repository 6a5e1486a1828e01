#include "MapBuilder/Verify/MapVerifier.h"
#include "MapBuilder/Output/StagedMapFolder.h"

#include "Support/BuiltMaps/LongWays.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace
{
void CutInHalf(const std::filesystem::path& file)
{
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

size_t CountStartingWith(const std::vector<std::string>& failures, const std::string& start)
{
    return static_cast<size_t>(std::count_if(
        failures.begin(), failures.end(), [&start](const std::string& failure) { return failure.starts_with(start); }));
}

// Map files the engine cannot read fail every check that reads them, each failure naming what it checked and the
// engine's error; the checks after them still run, and none stops the verification.
TEST(MapVerifierTest, EachFailedCheckIsListedWithItsErrorAndTheChecksAfterItStillRun)
{
    const MorvaTest::BuiltMaps::LongWaysMap map = MorvaTest::BuiltMaps::BuildLongWaysMap();
    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), map.build.folder);
    const std::filesystem::path folder = staged.DataRoot() / "maps" / "deu.osm.2024.01";
    CutInHalf(folder / "deu.nam");
    CutInHalf(folder / "deu.lv0");

    std::vector<std::string> failures;
    ASSERT_NO_THROW(failures = MapBuilder::VerifyMap(staged.DataRoot(), map.network, {}, {}, {}, map.build));
    std::string listed;
    for (const std::string& failure : failures)
        listed += failure + "\n";
    SCOPED_TRACE(listed);
    // The names are checked before the roads of level of detail 2, whose damaged file fails that level once, with
    // the engine's reason naming the map and the file.
    EXPECT_EQ(CountStartingWith(failures, "the name \""), 3u);
    const std::string level2 = "the roads of the map's box at level of detail 2 (.lv0): ";
    ASSERT_EQ(CountStartingWith(failures, level2), 1u);
    const auto refused = std::find_if(failures.begin(), failures.end(),
                                      [&level2](const std::string& failure) { return failure.starts_with(level2); });
    EXPECT_NE(refused->find("deu: the level-0 road file (.lv0) "), std::string::npos) << *refused;
    EXPECT_EQ(CountStartingWith(failures, "road " + std::to_string(map.ferry) + " (way 2) at level of detail 2"), 0u);
    for (const std::string& failure : failures)
    {
        if (failure.starts_with("the name \""))
        {
            EXPECT_NE(failure.find(" of the name file (.nam): "), std::string::npos) << failure;
        }
    }
}
// The house numbers are read back as address ranges and address points: a map whose houses are not those the
// build was given fails both, naming the road and the house.
//
//   A-----------------B      "Rue Longue": 2 4 6 on its north side, 1 on its south side
TEST(MapVerifierTest, TheHouseNumbersAreReadBackAsAddressRangesAndPoints)
{
    const MorvaTest::BuiltMaps::PictureMap map = MorvaTest::BuiltMaps::BuildPictureMap({
        .picture = "A-----------------B",
        .names = {{"AB", "Rue Longue"}},
        .houses = {{"AB", "2", 0.2}, {"AB", "4", 0.4}, {"AB", "6", 0.6}, {"AB", "1", 0.3, /*left=*/false}},
    });
    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), map.build.folder);
    EXPECT_EQ(MapBuilder::VerifyMap(staged.DataRoot(), map.network, {}, {}, {}, map.build), std::vector<std::string>{});

    MapBuilder::RoadNetwork other = map.network;
    other.houses[2].number = "8";  // by road and along it: 2, 1, 4, 6; the build wrote 4 where 8 should stand
    const std::vector<std::string> failures = MapBuilder::VerifyMap(staged.DataRoot(), other, {}, {}, {}, map.build);
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_TRUE(failures[0].starts_with("the address ranges of road 0 (way 1) read back as \"left 2 to 6"))
        << failures[0];
    EXPECT_TRUE(failures[1].starts_with("the house number 8 at ")) << failures[1];
}

}  // namespace

namespace
{
// The buildings are read back from the 2D city file: a map whose buildings are not those the build was given (a
// height changed, a building more) fails, naming the way.
TEST(MapVerifierTest, TheBuildingsAreReadBackWithTheirPointsAndHeights)
{
    const MorvaTest::BuiltMaps::LongWaysMap roads = MorvaTest::BuiltMaps::BuildLongWaysMap();
    const MapBuilder::GeoPoint at = roads.network.roads.front().points.front();
    const auto square = [&at](int32_t dx, int64_t way, std::optional<uint32_t> height)
    {
        return MapBuilder::Building{way,
                                    9,
                                    height,
                                    {{at.x + dx, at.y + 20},
                                     {at.x + dx + 30, at.y + 20},
                                     {at.x + dx + 30, at.y + 50},
                                     {at.x + dx, at.y + 50},
                                     {at.x + dx, at.y + 20}}};
    };
    MapBuilder::Skipped skipped;
    const std::vector<MapBuilder::Footprint> buildings =
        MapBuilder::BuildFootprints({square(0, 7, 1200), square(100, 8, std::nullopt)}, skipped);
    ASSERT_EQ(buildings.size(), 2u);
    MapBuilder::MapBuild build = MapBuilder::BuildMap(roads.network, {}, {}, {}, {"deu", 2024, 1},
                                                      MapBuilder::EFileBlocks::Brotli, {}, {}, buildings);
    const MorvaTest::TempFolder storage;
    const MapBuilder::StagedMapFolder staged(storage.Path(), build.folder);
    const auto buildingFailures = [&]
    {
        std::vector<std::string> found;
        for (const std::string& failure : MapBuilder::VerifyMap(staged.DataRoot(), roads.network, {}, {}, {}, build))
            if (failure.starts_with("the buildings"))
                found.push_back(failure);
        return found;
    };
    EXPECT_EQ(buildingFailures(), std::vector<std::string>{});
    build.buildings[0].height = 900;
    EXPECT_EQ(buildingFailures(), std::vector<std::string>{"the buildings: way 7 reads back 1200 high, not 900"});
    build.buildings.push_back(MapBuilder::BuildFootprints({square(200, 9, std::nullopt)}, skipped).at(0));
    const std::vector<std::string> more = buildingFailures();
    ASSERT_EQ(more.size(), 2u);
    EXPECT_EQ(more[0], "the buildings: 2 read back (.2dc), 3 built");
}
}  // namespace
