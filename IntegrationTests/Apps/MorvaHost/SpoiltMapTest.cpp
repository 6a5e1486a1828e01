#include "Apps/MorvaHost/HostRun.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

using AppsTest::HostRun;
using AppsTest::RunHost;

enum class ESpoil
{
    CutInHalf,
    BytesFlipped,  // every 61st byte from the middle on
    Removed,
};

const char* SpoilName(ESpoil spoil)
{
    switch (spoil)
    {
    case ESpoil::CutInHalf:
        return " cut in half";
    case ESpoil::BytesFlipped:
        return " bytes flipped";
    case ESpoil::Removed:
        return " removed";
    }
    return "";
}

void Spoil(const fs::path& file, ESpoil spoil)
{
    if (spoil == ESpoil::Removed)
    {
        fs::remove(file);
        return;
    }
    std::ifstream input(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(input)), std::istreambuf_iterator<char>());
    input.close();
    if (spoil == ESpoil::CutInHalf)
        bytes.resize(bytes.size() / 2);
    else
    {
        for (size_t at = bytes.size() / 2; at < bytes.size(); at += 61)
            bytes[at] = static_cast<char>(~bytes[at]);
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

size_t TimesSaid(const std::string& text, const std::string& said)
{
    size_t times = 0;
    for (size_t at = text.find(said); at != std::string::npos; at = text.find(said, at + said.size()))
        ++times;
    return times;
}

// A map file spoilt as a broken download or a bad disk leaves it: the engine fails the queries that read it, and
// the host names each failed query with the error's type and goes on to the next; it never aborts, and exits 1.
TEST(SpoiltMapTest, TheHostNamesEachFailedQueryAndExitsWithAFailure)
{
    const struct
    {
        const char* extension;
        ESpoil spoil;
        int status;
        std::vector<std::string> said;
        std::string saidOnce{};
    } cases[] = {
        {".nam",
         ESpoil::CutInHalf,
         1,
         {"maps: 2 loaded", "query failed: the city centres of the map: MapReader::map_error<",
          "touring around the centre of the roads", "query failed: the street name of the road from graph node "}},
        {".g0",
         ESpoil::CutInHalf,
         1,
         {"map mco: the level-0 graph file (.g0) has a header ", "touring around Monaco",
          "query failed: the roads around the centre: MapReader::map_error<MapReader::NoFileHandleCause>: mco: the "
          "level-0 graph file (.g0) has a header "}},
        {".cof",
         ESpoil::CutInHalf,
         1,
         {"query failed: the roads around the centre: MapReader::map_error<", "\nthe tour failed: 1 queries failed\n"}},
        // A file the search index points into, removed: the load says so, and once is enough.
        {".nam",
         ESpoil::Removed,
         1,
         {"map mco: no names file (.nam)\n", "query failed: the city centres of the map: "},
         "(Name Reader) No file handle: "},
        {".poi",
         ESpoil::Removed,
         1,
         {"map mco: no POI file (.poi)\n",
          "query failed: the POIs near the centre: "
          "MapReader::map_error<MapReader::NoFileHandleCause>: mco: no POI file (.poi)"}},
        {".anh", ESpoil::Removed, 0, {"map mco: no address-point file (.anh)\n", "maps: 2 loaded"}},
        {".poi",
         ESpoil::BytesFlipped,
         1,
         {"query failed: the POIs near the centre: Library::CFile::read_error: mco: read of ",
          " of the POI file (.poi) failed"}},
        // A road file the engine cannot open leaves no map to tour but the world map of the borders, and the load
        // says why.
        {".l2g",
         ESpoil::CutInHalf,
         1,
         {"map not loaded: mco: the level-2 road file (.l2g) has a header ", "maps: 1 loaded",
          "no country map is loaded"}},
        {".l2g",
         ESpoil::Removed,
         1,
         {"map not loaded: mco: there is no level-2 file ", "/mco.osm.2016.03/mco.l2g\n", "maps: 1 loaded",
          "no country map is loaded"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.extension) + SpoilName(c.spoil));
        const MorvaTest::TempFolder data;
        const fs::path maps = AppsTest::CopyDefaultMap(data);
        ASSERT_FALSE(maps.empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
        Spoil(maps / ("mco" + std::string(c.extension)), c.spoil);

        const HostRun run = RunHost(data);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.output;
        for (const std::string& said : c.said)
            EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
        if (!c.saidOnce.empty())
            EXPECT_EQ(TimesSaid(run.output, c.saidOnce), 1u) << c.saidOnce << "\n" << run.output;
    }
}
}  // namespace

namespace
{
// The map command over a map whose names file is missing: the label tiles that need names fail their reads, each
// told once and read no more after its third try, and the rest of the map is drawn.
TEST(SpoiltMapTest, AMapWithoutItsNamesFileIsDrawnEachFailedTileToldOnce)
{
    const MorvaTest::TempFolder data;
    const fs::path maps = AppsTest::CopyDefaultMap(data);
    ASSERT_FALSE(maps.empty()) << "no default map in " << MorvaTest::DefaultMapsFolder();
    Spoil(maps / "mco.nam", ESpoil::Removed);

    const HostRun run = RunHost(data, {"map", data.Path("map.png"), "--size", "256x192"});
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.output;
    EXPECT_NE(run.output.find("picture: " + data.Path("map.png")), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(data.Path("map.png")));
    // Each failure's text (what follows the level, time and thread) once.
    std::vector<std::string> failures;
    std::istringstream lines(run.output);
    for (std::string line; std::getline(lines, line);)
        if (const size_t at = line.find("Failed to load"); at != std::string::npos)
            failures.push_back(line.substr(at));
    EXPECT_FALSE(failures.empty()) << run.output;
    std::sort(failures.begin(), failures.end());
    EXPECT_EQ(std::adjacent_find(failures.begin(), failures.end()), failures.end()) << run.output;
}
}  // namespace
