// 100 names of a map's name file read as one batch (one batch read of the records, one future) beside the same
// 100 names read one by one (a read and a future each), half by record offset and half through the pointer table.

#include "Library/Source/File/CFile.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/NameResolution.h"
#include "MapWriter/Names/NameFile.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/MapFixtures/TestMapServices.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr size_t kNames = 100;
// Marks an offset as an index into the pointer table. Indices stay below kNames, so OR-ing one in
// leaves this bit alone: name 3 becomes 0x08000003.
constexpr int32_t kIndex = 0x08000000;

struct NameMap
{
    NameMap()
    {
        Library::Filesystem::FileInitialize("res", "app");
        MapWriter::NameFile names;
        MapWriter::NameLanguage english{"eng", 1, {}};
        for (size_t i = 0; i < kNames; ++i)
        {
            names.records.push_back({7, "Street number " + std::to_string(i)});
            // Entry i points at record i, so an index and a record offset made from the same i
            // lead to the same text.
            english.names.push_back(i);
        }
        names.languages = {english};
        // Gives both the bytes to store and the offset of each record in them; the direct offsets
        // below fit only a file written from this same result.
        const MapWriter::WrittenNameFile written = MapWriter::EncodeNameFile(names);
        roots.Folder().WriteFile("data/maps/deu.l2g", "level 2");
        roots.Folder().WriteFile("data/maps/deu.nam", std::string(written.content.begin(), written.content.end()));
        map = std::make_shared<MapReader::CMMFMap>(services);
        map->LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly);
        file = map->GetFileHandle(MfpNameFile);
        table = map->GetMultilangTableHeader(MfpNameFile).GetValue();
        // Even i takes the record offset and odd i the marked index, 50 of each, alternating so
        // that both benchmarks meet the two kinds in the same order.
        for (size_t i = 0; i < kNames; ++i)
            offsets.push_back(i % 2 == 0 ? static_cast<int32_t>(written.recordOffsets[i]) : kIndex | int32_t(i));
        pool.TryCreate();
    }
    ~NameMap()
    {
        // Runs before any member is destroyed, so the map, the file and the folder still exist
        // while the pool is shut down.
        pool.TryInvalidateAndDestroy();
        Library::Filesystem::FileInitialize("", "");
    }

    // Declared first and so destroyed last: the file and the map that use the folder are released
    // before it.
    MorvaTest::ScopedMorvaRoots roots;
    MorvaTest::TestMapServices services;
    std::shared_ptr<MapReader::CMMFMap> map;
    std::shared_ptr<Library::CFile> file;
    CMapLangTable::Ptr table;
    std::vector<int32_t> offsets;
    Library::LFThreadPool pool{Root::CString("Name benchmark pool"), 1};
};

// Takes the names out, as a caller would, or counts the failure.
template <class T> void Take(Library::CFuture<T>& read, size_t& failures)
{
    // One call adds at most one failure whatever T holds: a failed batch counts 1, while 100
    // failed single reads count 100.
    if (read.GetException())
        ++failures;
    else
        benchmark::DoNotOptimize(read.GetValue());
}

void BM_NameBatchOf100(benchmark::State& state)
{
    // Built before the loop, so writing and loading the map is not timed.
    NameMap names;
    const CMapLangTable& table = *names.table;
    size_t failures = 0;
    for (auto _ : state)
    {
        auto batch = MapReader::Name::Detail::MultiReadName(
            names.map, names.file, names.offsets, table.getMultilangOffset(), table.getMultilangDefaultOffset(),
            table.getMaxIndex(), table.getMultilangOffsetType(), /*wide=*/true, names.pool);
        Take(batch, failures);
    }
    state.counters["failures"] = static_cast<double>(failures);
    // Counts names, not batches, so that the rate compares directly with the single reads: 10
    // iterations give 1000 items.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kNames));
}
BENCHMARK(BM_NameBatchOf100);

void BM_100SingleNameReads(benchmark::State& state)
{
    NameMap names;
    const CMapLangTable& table = *names.table;
    size_t failures = 0;
    std::vector<Library::CFuture<MapReader::IName::Ptr>> reads;
    // Reserved once outside the timing; clear() keeps the capacity, so the loop never reallocates
    // the vector.
    reads.reserve(kNames);
    for (auto _ : state)
    {
        reads.clear();
        // Every read is started before the first result is taken, so the loop does not wait for
        // one name before asking for the next.
        for (const int32_t offset : names.offsets)
            reads.push_back(MapReader::Name::Detail::ReadName(
                names.map, names.file, table.getMultilangOffset(), table.getMultilangDefaultOffset(), table.getMaxIndex(),
                table.getMultilangOffsetType(), offset, /*wide=*/true, names.pool));
        for (Library::CFuture<MapReader::IName::Ptr>& read : reads)
            Take(read, failures);
    }
    state.counters["failures"] = static_cast<double>(failures);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kNames));
}
BENCHMARK(BM_100SingleNameReads);
}  // namespace
