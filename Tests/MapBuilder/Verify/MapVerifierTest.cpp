#include "MapBuilder/Verify/MapVerifier.h"
#include "MapBuilder/Output/StagedMapFolder.h"

#include "Support/BuiltMaps/LongWays.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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
}  // namespace
