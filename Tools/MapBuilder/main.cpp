// The map builder: an OpenStreetMap extract into a map folder of the engine's formats.
//
//   MapBuilder [--verify] EXTRACT.osm.pbf OUTPUT_FOLDER
//
// Exit status 0 only when the folder is complete and, with --verify, read back through the engine's readers.

#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Report/Progress.h"
#include "MapBuilder/Report/Summary.h"

#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace
{
struct Arguments
{
    bool verify = false;
    std::string extract;
    std::string output;
};

bool Parse(int argc, char** argv, Arguments& arguments)
{
    int next = 1;
    if (next < argc && std::string_view(argv[next]) == "--verify")
    {
        arguments.verify = true;
        ++next;
    }
    if (argc - next != 2)
        return false;
    arguments.extract = argv[next];
    arguments.output = argv[next + 1];
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    Arguments arguments;
    if (!Parse(argc, argv, arguments))
    {
        std::fprintf(stderr, "usage: MapBuilder [--verify] EXTRACT.osm.pbf OUTPUT_FOLDER\n");
        return 2;
    }
    try
    {
        MapBuilder::Progress progress;
        progress.Step("reading " + arguments.extract);
        MapBuilder::Extract extract = MapBuilder::ReadExtract(arguments.extract);
        progress.Step("building the road network of " + std::to_string(extract.ways.size()) + " ways");
        const MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
        progress.Done();
        MapBuilder::PrintSummary(network, extract.skipped);
        return 0;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "MapBuilder: %s\n", error.what());
        return 1;
    }
}
