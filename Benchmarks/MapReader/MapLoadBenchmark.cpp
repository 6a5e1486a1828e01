// Binding 20 map folders through the map manager (LoadOfflineMaps: the folder scan, then for each map its files
// bound and its header read and parsed), beside what that cannot beat: opening each level-2 file and reading the
// 460 bytes a header read takes; and beside two parts of the load measured alone: decoding the same headers from
// bytes in memory, and the stop and restart of the lockable worker pools that every load of maps makes, once
// however many maps it loads.

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Map/MapHeaderBytes.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/ScopedThreadPoolLock.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace
{
constexpr size_t kMaps = 20;
constexpr unsigned int kHeaderRead = 460;

// Twenty map folders "maa.x.2018.06" to "mat.x.2018.06" in the maps storage folder, and an initialised manager.
struct Storage
{
    Storage()
    {
        Library::Filesystem::FileInitialize("res", "app");
        for (size_t map = 0; map < kMaps; ++map)
        {
            const std::string code = std::string("ma") + static_cast<char>('a' + map);
            MapWriter::WriteMapFolder(roots.Writable("maps"), MorvaTest::CountryMapFolder(code));
            codes.emplace_back(code.c_str());
            level2Files.push_back("maps/" + code + ".x.2018.06/" + code + ".l2g");
            MapWriter::Bytes content = MorvaTest::CountryLevel2Content(MorvaTest::CountryMapHeader(code)).content;
            content.resize(std::min(content.size(), MapHeaderBytes::kReadSize));
            headers.push_back(std::move(content));
        }
        manager->Initialize();
    }
    ~Storage()
    {
        manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
    }

    MorvaTest::ScopedMorvaRoots roots;
    std::vector<Library::CIso> codes;
    std::vector<std::string> level2Files;
    std::vector<MapWriter::Bytes> headers;  // the first bytes of each level-2 file, decompressed
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
};

void BM_LoadOfflineMaps(benchmark::State& state)
{
    const Storage storage;
    for (auto _ : state)
    {
        if (!storage.manager->LoadOfflineMaps(Root::CFilePath("maps"), storage.codes))
            state.SkipWithError("the maps did not load");
        state.PauseTiming();
        storage.manager->UnloadMaps(storage.codes);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kMaps));
}
BENCHMARK(BM_LoadOfflineMaps)->Unit(benchmark::kMillisecond);

void BM_OpenAndReadHeaderBytes(benchmark::State& state)
{
    const Storage storage;
    std::array<char, kHeaderRead> bytes{};
    for (auto _ : state)
    {
        for (const std::string& path : storage.level2Files)
        {
            Library::CFile file;
            unsigned int read = 0;
            if (!file.Open(path.c_str(), Library::CFile::EAccessMode::Read).IsSuccess() ||
                !file.Read(bytes.data(), kHeaderRead, &read).IsSuccess())
                state.SkipWithError("a level-2 file did not read");
            benchmark::DoNotOptimize(bytes);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kMaps));
}
BENCHMARK(BM_OpenAndReadHeaderBytes)->Unit(benchmark::kMillisecond);

void BM_DecodeHeadersInMemory(benchmark::State& state)
{
    const Storage storage;
    for (auto _ : state)
    {
        for (const MapWriter::Bytes& bytes : storage.headers)
        {
            MapHeaderBytes::TDecoded decoded;
            if (MapHeaderBytes::Decode(bytes.data(), bytes.size(), MapHeaderBytes::EForm::File, decoded) !=
                EMapHeaderError::None)
                state.SkipWithError("a header did not decode");
            benchmark::DoNotOptimize(decoded);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kMaps));
}
BENCHMARK(BM_DecodeHeadersInMemory)->Unit(benchmark::kMillisecond);

void BM_StopAndRestartLockablePools(benchmark::State& state)
{
    const Storage storage;
    for (auto _ : state)
        const MapReader::CScopedThreadPoolLock pools;
}
BENCHMARK(BM_StopAndRestartLockablePools)->Unit(benchmark::kMillisecond);
}  // namespace
