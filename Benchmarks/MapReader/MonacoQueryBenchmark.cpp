// The map queries on the built Monaco (the builder's map of the OpenStreetMap extract in Data/osm, its files
// block-compressed as the engine's maps are), loaded by the map manager, warm: the POIs of a box through the
// facade beside a scan of every POI record of the map in memory; and a TMC location of the builder's synthetic
// table looked up by the reader beside the same search over the file's bytes in memory.

#include "TmcInMemory.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/File/IStream.h"
#include "MapBuilder/Network/AreaBuilder.h"
#include "MapBuilder/Network/NetworkBuilder.h"
#include "MapBuilder/Osm/ExtractReader.h"
#include "MapBuilder/Output/MapBuild.h"
#include "MapBuilder/Output/PoiTree.h"
#include "MapBuilder/Output/RoadNames.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Map/ReadExactly.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/Poi/PoiRecord.h"
#include "MapReader/Source/MapReader/Road/TrafficFileReader.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/Samples/OsmBlobs.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
const Library::CIso kMonaco("mco");
// The middle of the principality, from La Condamine to Monte-Carlo (about 1.4 km by 1.4 km).
const Library::LONGRECT kBox(741800, 4374400, 743200, 4373000);
constexpr uint32_t kLookups = 64;

// Built once for every benchmark of the run: the whole map, as the builder's command line writes it.
const MapBuilder::MapBuild& Monaco()
{
    static const MapBuilder::MapBuild build = []
    {
        MapBuilder::Extract extract = MapBuilder::ReadExtract(MorvaTest::OsmExtractPath());
        MapBuilder::RoadNetwork network = MapBuilder::BuildNetwork(extract);
        MapBuilder::KeepStorableNames(network, extract.cityCentres, extract.skipped);
        MapBuilder::KeepStorablePoiTexts(extract.pois, extract.skipped);
        const std::vector<MapBuilder::LandArea> areas = MapBuilder::BuildAreas(extract.landUse, extract.waterLines, extract.skipped);
        return MapBuilder::BuildMap(network, extract.cityCentres, areas, extract.pois, {"mco", 2016, 3});
    }();
    return build;
}

template <class T> T Take(Library::CFuture<T> future)
{
    if (future.WaitFor(std::chrono::seconds(10)) != Library::EFutureStatus::Ready)
        throw std::runtime_error("a query did not answer in time");
    return future.GetValue();
}

// A file of the loaded map, read whole through the engine: its bytes as the readers see them.
std::vector<uint8_t> Decoded(EMapFileType kind)
{
    const std::shared_ptr<const MapReader::CMMFMap> map = MapReader::CSDKMapReader::Services()->FindMap(kMonaco);
    const std::shared_ptr<Library::CFile> file = map ? map->GetFileHandle(kind) : nullptr;
    if (!file)
        throw std::runtime_error("the map lacks a file");
    return Take(MapReader::ReadExactly(file, 0, file->GetLength()));
}

struct LoadedMonaco
{
    LoadedMonaco()
    {
        Library::Filesystem::FileInitialize("res", "app");
        MapWriter::WriteMapFolder(roots.Writable("maps"), Monaco().folder);
        manager->Initialize();
        if (!manager->LoadOfflineMaps(Root::CFilePath("maps"), {kMonaco}))
            throw std::runtime_error("Monaco did not load");
    }
    LoadedMonaco(const LoadedMonaco&) = delete;
    LoadedMonaco& operator=(const LoadedMonaco&) = delete;
    ~LoadedMonaco()
    {
        manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
    }

    MorvaTest::ScopedMorvaRoots roots;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
};

// Through the facade: the POIs of the box, of every category.
size_t PoisInBox(MapReader::ISDKMapReader& reader)
{
    size_t inside = 0;
    MapReader::ISDKMapReader::PoiTiles tiles = Take(reader.GetPois(kBox, MapReader::Lod(0)));
    for (auto tile = tiles->GetNext(); tile; tile = tiles->GetNext())
    {
        Root::Enumerator<MapReader::IPoi::Ptr> pois = Take(tile->GetData({MapReader::EPoiType::Unknown}));
        for (auto poi = pois->GetNext(); poi; poi = pois->GetNext())
            inside += kBox.IsPointInside(poi->GetPosition().lX, poi->GetPosition().lY) ? 1 : 0;
    }
    return inside;
}

void BM_MonacoPoisInBox(benchmark::State& state)
{
    const LoadedMonaco monaco;
    size_t pois = PoisInBox(monaco.manager->Facade());
    for (auto _ : state)
        benchmark::DoNotOptimize(pois = PoisInBox(monaco.manager->Facade()));
    state.counters["pois"] = static_cast<double>(pois);
}
BENCHMARK(BM_MonacoPoisInBox)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MonacoScanPoiRecordsInMemory(benchmark::State& state)
{
    const LoadedMonaco monaco;
    const std::vector<uint8_t> bytes = Decoded(MfpPoiTreeFile);
    const std::vector<uint32_t>& records = Monaco().poiOffsets;
    size_t pois = 0;
    for (auto _ : state)
    {
        pois = 0;
        for (const uint32_t offset : records)
        {
            Library::IStream<unsigned char> stream(bytes.data() + offset, MapReader::TPoiRecord::kSize);
            const Library::LONGPOSITION at = MapReader::PoiPlacesOf(MapReader::ReadPoiRecord(stream), false).position;
            pois += kBox.IsPointInside(at.lX, at.lY) ? 1 : 0;
        }
        benchmark::DoNotOptimize(pois);
    }
    state.counters["pois"] = static_cast<double>(pois);
    state.counters["records"] = static_cast<double>(records.size());
}
BENCHMARK(BM_MonacoScanPoiRecordsInMemory)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The ids looked up: spread over the index, every fourth one absent.
std::vector<uint32_t> LookedUp(const std::vector<uint8_t>& bytes)
{
    const uint32_t count = TmcInMemory::LocationCount(bytes);
    std::vector<uint32_t> ids;
    for (uint32_t k = 0; count > 0 && k < kLookups; ++k)
        ids.push_back(TmcInMemory::LocationIdAt(bytes, k * count / kLookups) + (k % 4 == 3 ? 1 : 0));
    return ids;
}

void BM_MonacoTmcLocation(benchmark::State& state)
{
    const LoadedMonaco monaco;
    const std::vector<uint32_t> ids = LookedUp(Decoded(MfpTrafficFile));
    const MapReader::MapServicesPtr services = MapReader::CSDKMapReader::Services();
    const std::shared_ptr<Library::CFile> file = services->FindMap(kMonaco)->GetFileHandle(MfpTrafficFile);
    size_t found = 0;
    size_t next = 0;
    for (auto _ : state)
    {
        const MapReader::CTrafficElement::Ptr element = Take(MapReader::TrafficFileReader::GetElement(
            kMonaco, file, ids[next++ % ids.size()], services->GetReaderPool()));
        found += element ? 1 : 0;
    }
    state.counters["found"] = static_cast<double>(found);
    state.counters["locations"] = static_cast<double>(ids.size());
}
BENCHMARK(BM_MonacoTmcLocation);

void BM_MonacoTmcLocationInMemory(benchmark::State& state)
{
    const LoadedMonaco monaco;
    const std::vector<uint8_t> bytes = Decoded(MfpTrafficFile);
    const std::vector<uint32_t> ids = LookedUp(bytes);
    size_t found = 0;
    size_t next = 0;
    for (auto _ : state)
    {
        const MapReader::CTrafficElement::Ptr element =
            TmcInMemory::Location(bytes, kMonaco, ids[next++ % ids.size()]);
        benchmark::DoNotOptimize(element);
        found += element ? 1 : 0;
    }
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_MonacoTmcLocationInMemory);
}  // namespace
