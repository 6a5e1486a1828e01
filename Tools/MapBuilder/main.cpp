// The map builder: an OpenStreetMap extract into a map folder of the engine's formats.
//
//   MapBuilder [--verify] [--code CODE] EXTRACT.osm.pbf OUTPUT_FOLDER
//
// OUTPUT_FOLDER is a maps storage folder: the map goes into its folder "{CODE}.osm.{YYYY}.{MM}" (CODE "osm" unless
// given; the version is that of the extract's newest way), replacing an older build of the same name; the
// extract's country and state borders go into the world map's folder "wcl" beside it. A CODE of five characters,
// a country's and two digits ("deu01"), makes a regional map of that country, in its folder
// "{COUNTRY}.osm.{YYYY}.{MM}/{CODE}.osm.{YYYY}.{MM}". Exit status 0 only when the folder is complete and, with
// --verify, read back through the engine's readers.

#include "Library/Source/Async/ErrorText.h"
#include "MapBuilder/Output/ExtractMap.h"
#include "MapBuilder/Output/SpeedCamFile.h"
#include "MapBuilder/Output/StagedMapFolder.h"
#include "MapBuilder/Report/Progress.h"
#include "MapBuilder/Report/Summary.h"
#include "MapBuilder/Verify/MapVerifier.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
struct Arguments
{
    bool verify = false;
    std::string code = "osm";
    std::string extract;
    std::string output;
};

bool Parse(int argc, char** argv, Arguments& arguments)
{
    int next = 1;
    for (; next < argc && std::string_view(argv[next]).starts_with("--"); ++next)
    {
        const std::string_view option = argv[next];
        if (option == "--verify")
            arguments.verify = true;
        else if (option == "--code" && next + 1 < argc)
            arguments.code = argv[++next];
        else
            return false;
    }
    const auto letterOrDigit = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const std::string_view code = arguments.code;
    const bool region = code.size() == 5 && std::all_of(code.begin() + 3, code.end(), digit);
    if (argc - next != 2 || (code.size() != 3 && !region) ||
        !std::all_of(code.begin(), code.begin() + 3, letterOrDigit))
        return false;
    arguments.extract = argv[next];
    arguments.output = argv[next + 1];
    return true;
}

// The country's three characters of a regional map's code; the code itself else.
std::string CountryOf(const std::string& code)
{
    return code.substr(0, 3);
}

// Where a regional map goes below the storage folder: its country's folder of the same version. Empty for any
// other map.
std::string FolderWithin(const MapWriter::MapFolder& folder)
{
    if (folder.code.size() != 5)
        return {};
    MapWriter::MapFolder country;
    country.code = CountryOf(folder.code);
    country.provider = folder.provider;
    country.year = folder.year;
    country.month = folder.month;
    return MapWriter::MapFolderName(country);
}
}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!Parse(argc, argv, arguments))
    {
        std::fprintf(stderr, "usage: MapBuilder [--verify] [--code CODE] EXTRACT.osm.pbf OUTPUT_FOLDER\n"
                             "  CODE: the map's code, three letters or digits (default osm), with two digits more\n"
                             "        for a regional map of that country (deu01)\n");
        return 2;
    }
    try
    {
        MapBuilder::Progress progress;
        const MapBuilder::ExtractMap built = MapBuilder::BuildExtractMap(arguments.extract, arguments.code, progress);
        const MapBuilder::Extract& extract = built.extract;
        const MapBuilder::MapBuild& map = built.map;
        MapBuilder::StagedMapFolder staged(arguments.output, map.folder,
                                           MapBuilder::SpeedCamRecordsOf(map.guidance.cameras), FolderWithin(map.folder));
        // The borders go into the world map beside it, which the engine reads them from.
        std::optional<MapBuilder::StagedMapFolder> stagedWorld;
        if (built.world)
            stagedWorld.emplace(arguments.output, *built.world);
        if (arguments.verify)
        {
            progress.Step("verifying the map through the engine's readers");
            std::vector<std::string> notes;
            const std::vector<std::string> failures = MapBuilder::VerifyMap(
                staged.DataRoot(), built.network, extract.cityCentres, built.areas, extract.pois, map, &notes);
            for (const std::string& note : notes)
                std::printf("verify:        %s\n", note.c_str());
            if (!failures.empty())
            {
                for (const std::string& failure : failures)
                    std::fprintf(stderr, "verify: %s\n", failure.c_str());
                std::fprintf(stderr, "MapBuilder: %zu checks of the map failed; nothing written\n", failures.size());
                return 1;
            }
        }
        const std::string published = staged.Publish().string();
        if (stagedWorld)
            stagedWorld->Publish();
        progress.Done();
        MapBuilder::PrintSummary(built.network, extract.cityCentres, built.areas, extract.pois, extract.skipped,
                                 built.guidance);
        std::printf("buildings:     %zu\n", built.buildings.size());
        std::printf("borders:       %zu lines%s\n", built.borders.size(),
                    stagedWorld ? ", in the world map \"wcl\"" : "");
        std::printf("landmarks:     %zu\n", built.landmarks.size());
        std::printf("driving side:  %s, %s\n", built.side.leftHand ? "left" : "right", built.side.reason.c_str());
        std::printf("map folder:    %s%s\n", published.c_str(), arguments.verify ? " (verified)" : "");
        return 0;
    }
    catch (...)
    {
        std::fprintf(stderr, "MapBuilder: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return 1;
    }
}
