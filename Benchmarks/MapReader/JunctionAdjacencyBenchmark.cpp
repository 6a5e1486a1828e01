// Junction adjacency through the graph reader, cold (every junction read from its graph file and its roads
// decoded) and warm (answered by the junction cache), beside what neither can beat: decoding the same records from
// bytes in memory.

#include "MapReader/Source/MapReader/Graph/AdjacencyRecordBytes.h"
#include "MapReader/Source/MapReader/Graph/GraphReader.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapWriter/Graph/GraphFile.h"
#include "MapWriter/Graph/GraphHeader.h"
#include "MapWriter/Graph/JunctionRecord.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/MapFixtures/FakeGraphElements.h"
#include "Support/MapFixtures/TestMapServices.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// The warm run relies on this bound: a cache holding fewer junctions could drop one before the
// loop comes round to it again, and misses would be timed as hits.
constexpr uint32_t kJunctions = 1000;  // fewer than the cache holds

// A map whose level-0 graph holds kJunctions junctions of four roads in compact form.
struct GraphMap
{
    GraphMap()
    {
        Library::Filesystem::FileInitialize("res", "app");
        MapWriter::GraphHeader header;
        header.levels.resize(5);
        MapWriter::GraphFile g0(MapWriter::EncodeGraphHeader(header));
        for (uint32_t i = 0; i < kJunctions; ++i)
        {
            MapWriter::JunctionRecord junction;
            junction.compact = true;
            // Each junction takes four consecutive road ids, so no two junctions share a road:
            // junction 0 has 100 to 103, junction 1 has 104 to 107.
            junction.roads = {{100 + 4 * i, false}, {101 + 4 * i, true}, {102 + 4 * i, false}, {103 + 4 * i, true}};
            const MapWriter::Bytes record = MapWriter::EncodeJunctionRecord(junction);
            offsets.push_back(g0.Append(record));
            // Filled in step with offsets, so one index names the same junction in the file and in
            // memory.
            records.push_back(record);
        }
        roots.Folder().WriteFile("data/maps/deu.g0", std::string(g0.Content().begin(), g0.Content().end()));
        // Placeholder text: the map gets bound through these files, but they hold no header or
        // road data that a query could decode.
        roots.Folder().WriteFile("data/maps/deu.l2g", "roads");
        roots.Folder().WriteFile("data/maps/deu.cof", "side data");
        auto map = std::make_shared<MapReader::CMMFMap>(services);
        map->LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly);
        services.m_maps["deu"] = map;
        reader.Initialize(services, signals, std::make_shared<MorvaTest::FakeGraphElements>());
    }
    ~GraphMap() { Library::Filesystem::FileInitialize("", ""); }

    // Wraps round, so callers may count up without end: i = 999 gives the last junction, i = 1000
    // the first again.
    MapReader::CAdjacentBufferStart Key(uint32_t i) const
    {
        MapReader::CAdjacentBufferStart key;
        key.m_iso = Library::CIso("deu");
        key.m_nOffset = static_cast<int32_t>(offsets[i % kJunctions]);
        return key;
    }

    // Members are destroyed in reverse order, so the reader goes before the services and signals
    // it was initialised with, and the folder on disk goes last.
    MorvaTest::ScopedMorvaRoots roots;
    MorvaTest::TestMapServices services;
    MapReader::MapSignals signals;
    MapReader::CGraphReader reader;
    std::vector<uint32_t> offsets;
    std::vector<MapWriter::Bytes> records;
};

// Bypass makes every pass read the file again, also after the first 1000 keys. Only the junction
// cache is avoided; the operating system may still serve the file from memory.
void BM_JunctionCold(benchmark::State& state)
{
    GraphMap graph;
    uint32_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            graph.reader.GetAdjacentElements(graph.Key(i++), MapReader::CGraphReader::ECache::Bypass).GetValue());
}
BENCHMARK(BM_JunctionCold);

void BM_JunctionWarm(benchmark::State& state)
{
    GraphMap graph;
    // Asks for each junction once before timing starts; otherwise the first 1000 timed lookups
    // would include the reads.
    for (uint32_t i = 0; i < kJunctions; ++i)
        graph.reader.GetAdjacentElements(graph.Key(i)).GetValue();
    uint32_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(graph.reader.GetAdjacentElements(graph.Key(i++)).GetValue());
}
BENCHMARK(BM_JunctionWarm);

void BM_JunctionRecordFromMemory(benchmark::State& state)
{
    GraphMap graph;
    // Kept outside the loop, so that constructing it is not timed.
    AdjacencyRecordBytes::TRecord record;
    uint32_t i = 0;
    for (auto _ : state)
    {
        // The position record comes first on level 0.
        const MapWriter::Bytes& bytes = graph.records[i++ % kJunctions];
        // Pointer and length move by the same 8 bytes, so the decoder's range still ends where the
        // record does.
        benchmark::DoNotOptimize(AdjacencyRecordBytes::Decode(bytes.data() + 8, bytes.size() - 8, 0, record));
    }
}
BENCHMARK(BM_JunctionRecordFromMemory);
}  // namespace
