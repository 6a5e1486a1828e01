#include "Support/Environment/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// The map folder the build made from the Monaco extract.
fs::path DefaultMapFolder()
{
    for (const fs::directory_entry& entry : fs::directory_iterator(MORVA_DEFAULT_MAPS))
    {
        if (entry.is_directory() && entry.path().filename().string().starts_with("mco.osm."))
            return entry.path();
    }
    return {};
}

struct HostRun
{
    int status = -1;  // as waitpid gives it
    std::string output;
};

// The host on the data folder, stdout and stderr together; killed after five minutes.
HostRun RunHost(const MorvaTest::TempFolder& data)
{
    const std::string command =
        "timeout 300 '" + std::string(MORVA_HOST) + "' '" + data.Path("resources") + "' '" + data.Path() + "' 2>&1";
    HostRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buffer{};
    for (size_t read; (read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.output.append(buffer.data(), read);
    run.status = pclose(pipe);
    return run;
}

enum class ESpoil
{
    CutInHalf,
    BytesFlipped,  // every 61st byte from the middle on
};

void Spoil(const fs::path& file, ESpoil spoil)
{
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

// A map file spoilt as a broken download or a bad disk leaves it: the engine fails the queries that read it, and
// the host names each failed query with the error's type and goes on to the next; it never aborts.
TEST(SpoiltMapTest, TheHostNamesEachFailedQueryAndExitsNormally)
{
    const fs::path built = DefaultMapFolder();
    ASSERT_FALSE(built.empty()) << "no default map in " << MORVA_DEFAULT_MAPS;
    const struct
    {
        const char* extension;
        ESpoil spoil;
        int status;
        std::vector<std::string> said;
    } cases[] = {
        {".nam",
         ESpoil::CutInHalf,
         0,
         {"maps: 1 loaded", "query failed: the city centres of the map: MapReader::map_error<",
          "touring around the centre of the roads", "query failed: the street name of the road from graph node "}},
        {".g0",
         ESpoil::CutInHalf,
         0,
         {"touring around Monaco", "query failed: the roads around the centre: MapReader::RoadReader::no_data_file"}},
        {".cof", ESpoil::CutInHalf, 0, {"query failed: the roads around the centre: MapReader::map_error<"}},
        {".poi",
         ESpoil::BytesFlipped,
         0,
         {"query failed: the POIs near the centre: Library::CFile::read_error: mco: read of ",
          " of the POI file (.poi) failed"}},
        // A road file the engine cannot open leaves no map to tour.
        {".l2g", ESpoil::CutInHalf, 1, {"maps: 0 loaded"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.extension) + (c.spoil == ESpoil::CutInHalf ? " cut in half" : " bytes flipped"));
        const MorvaTest::TempFolder data;
        const fs::path maps = fs::path(data.Path()) / "maps" / built.filename();
        fs::create_directories(maps);
        fs::copy(built, maps, fs::copy_options::recursive);
        Spoil(maps / ("mco" + std::string(c.extension)), c.spoil);

        const HostRun run = RunHost(data);
        ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
        EXPECT_EQ(WEXITSTATUS(run.status), c.status) << run.output;
        for (const std::string& said : c.said)
            EXPECT_NE(run.output.find(said), std::string::npos) << said << "\n" << run.output;
    }
}
}  // namespace
