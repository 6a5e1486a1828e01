// Binding 20 map folders through the map manager (LoadOfflineMaps: the folder scan, then for each map its files
// bound and its header read and parsed), beside what that cannot beat: opening each level-2 file and reading the
// 460 bytes a header read takes.

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/CountryMapFolder.h"

#include <benchmark/benchmark.h>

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
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::SharedPrivateInstance();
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
}  // namespace
