// One TMC location looked up in a map's traffic file of 4096 locations (a 4-byte read per probe of the sorted index,
// then the index record and the detail block, each step a future on the reader pool) beside the same lookup on the
// same bytes held in memory: a binary search over the index and the same record and detail parsers.

#include "TmcInMemory.h"

#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/Road/TrafficFileReader.h"
#include "MapWriter/Traffic/TrafficFile.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/MapFixtures/TestMapServices.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
namespace TrafficFileReader = MapReader::TrafficFileReader;

constexpr uint32_t kLocations = 4096;
constexpr uint32_t kLookups = 64;
const Library::CIso kIso("deu");

// Location i has the id 0x05280000 + 3 i, three roads and four points; the ids looked up are spread over the
// index, every fourth one absent.
struct TrafficMap
{
    TrafficMap()
    {
        Library::Filesystem::FileInitialize("res", "app");
        MapWriter::TrafficFile traffic;
        for (uint32_t i = 0; i < kLocations; ++i)
        {
            const auto x = static_cast<int32_t>(100000 + i);
            MapWriter::TrafficDetail detail{{x, 4100030, x + 30, 4100000},
                                            {MapWriter::TrafficRoadWord(16 * i, true),
                                             MapWriter::TrafficRoadWord(16 * i + 8, false),
                                             MapWriter::TrafficRoadWord(16 * i + 12, true)},
                                            {{x, 4100000}, {x + 10, 4100010}, {x + 20, 4100020}, {x + 30, 4100030}},
                                            {},
                                            {}};
            traffic.locations.push_back({IdOf(i), 0, 0, detail, {}, {}});
        }
        bytes = MapWriter::EncodeTrafficFile(traffic);
        roots.Folder().WriteFile("data/maps/deu.l2g", "level 2");
        roots.Folder().WriteFile("data/maps/deu.traffic0", std::string(bytes.begin(), bytes.end()));
        map = std::make_shared<MapReader::CMMFMap>(services);
        map->LoadMap("maps/deu.l2g", kIso, CMapFile::ELoadFilter::OfflineOnly);
        file = map->GetFileHandle(MfpTrafficFile);
        for (uint32_t k = 0; k < kLookups; ++k)
            ids.push_back(IdOf(k * (kLocations / kLookups) + 7) + (k % 4 == 3 ? 1 : 0));
        pool.TryCreate();
    }
    ~TrafficMap()
    {
        pool.TryInvalidateAndDestroy();
        Library::Filesystem::FileInitialize("", "");
    }

    static uint32_t IdOf(uint32_t index) { return 0x05280000 + 3 * index; }

    MorvaTest::ScopedMorvaRoots roots;
    MorvaTest::TestMapServices services;
    MapWriter::Bytes bytes;
    std::shared_ptr<MapReader::CMMFMap> map;
    std::shared_ptr<Library::CFile> file;
    std::vector<uint32_t> ids;
    Library::LFThreadPool pool{Root::CString("TMC benchmark pool"), 1};
};

// What a caller keeps of a location: found or not, or a failure.
struct TOutcome
{
    size_t found = 0;
    size_t failures = 0;

    void Take(const MapReader::CTrafficElement::Ptr& element)
    {
        benchmark::DoNotOptimize(element);
        found += element ? 1 : 0;
    }
    void Report(benchmark::State& state) const
    {
        state.counters["found"] = static_cast<double>(found);
        state.counters["failures"] = static_cast<double>(failures);
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    }
};

void BM_TmcLocationFromTrafficFile(benchmark::State& state)
{
    TrafficMap traffic;
    TOutcome outcome;
    size_t next = 0;
    for (auto _ : state)
    {
        auto read = TrafficFileReader::GetElement(kIso, traffic.file, traffic.ids[next++ % kLookups], traffic.pool);
        if (read.GetException())
            ++outcome.failures;
        else
            outcome.Take(read.GetValue());
    }
    outcome.Report(state);
}
BENCHMARK(BM_TmcLocationFromTrafficFile);

void BM_TmcLocationInMemoryBaseline(benchmark::State& state)
{
    TrafficMap traffic;
    TOutcome outcome;
    size_t next = 0;
    for (auto _ : state)
        outcome.Take(TmcInMemory::Location(traffic.bytes, kIso, traffic.ids[next++ % kLookups]));
    outcome.Report(state);
}
BENCHMARK(BM_TmcLocationInMemoryBaseline);
}  // namespace
