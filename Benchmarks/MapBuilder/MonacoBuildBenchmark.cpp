// Building the Monaco map beside libosmium reading the same extract with an empty handler: the ratio of the two is
// what the builder adds to reading the extract (the CPU column is the whole process's: libosmium decodes on threads of
// its own). Both read the file from disk each time; the build makes every map
// file's bytes in memory (the writing of the folder is left out: it is the disk's time, not the builder's).

#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/PoiTree.h"
#include "MapBuilder/Output/RoadNames.h"

#include "Support/Samples/OsmBlobs.h"

#include <benchmark/benchmark.h>
#include <osmium/handler.hpp>
#include <osmium/io/pbf_input.hpp>
#include <osmium/visitor.hpp>

namespace
{
// Objects seen, so that the reading cannot be dropped.
struct CountingHandler : osmium::handler::Handler
{
    uint64_t objects = 0;
    void osm_object(const osmium::OSMObject&) { ++objects; }
};

void BM_OsmiumReadsTheExtract(benchmark::State& state)
{
    const std::string path = MorvaTest::OsmExtractPath();
    for (auto _ : state)
    {
        osmium::io::Reader reader(path);
        CountingHandler handler;
        osmium::apply(reader, handler);
        reader.close();
        benchmark::DoNotOptimize(handler.objects);
    }
}
BENCHMARK(BM_OsmiumReadsTheExtract)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_BuildTheMonacoMap(benchmark::State& state)
{
    const std::string path = MorvaTest::OsmExtractPath();
    for (auto _ : state)
    {
        MapBuilder::Extract extract = MapBuilder::ReadExtract(path);
        MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
        MapBuilder::KeepStorableNames(network, extract.cityCentres, extract.skipped);
        MapBuilder::KeepStorablePoiTexts(extract.pois, extract.skipped);
        const std::vector<MapBuilder::LandArea> areas = MapBuilder::BuildAreas(extract.landUse, extract.waterLines, extract.skipped);
        const MapBuilder::MapBuild map =
            MapBuilder::BuildMap(network, extract.cityCentres, areas, extract.pois, {"mco", 2016, 3});
        benchmark::DoNotOptimize(map.folder.files.files.size());
    }
}
BENCHMARK(BM_BuildTheMonacoMap)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}  // namespace
