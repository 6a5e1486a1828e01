// A warm level-header lookup of a bound map: the header has been read once, so a lookup is a check of the cache
// slot and a ready future. Beside it what that cannot beat: an atomic load and a ready future of a pointer.

#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"
#include "MapWriter/Rectangles/RectangleFiles.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/MapFixtures/TestMapServices.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>

namespace
{
struct BoundMap
{
    BoundMap()
    {
        Library::Filesystem::FileInitialize("res", "app");
        const MapWriter::Bytes level = MapWriter::EncodeLevelFile(MapWriter::LevelFile()).content;
        roots.Folder().WriteFile("data/maps/deu.l2g", std::string(level.begin(), level.end()));
        map = std::make_shared<MapReader::CMMFMap>(services);
        map->LoadMap("maps/deu.l2g", Library::CIso("deu"), CMapFile::ELoadFilter::OfflineOnly);
        map->GetMapFileInfo()->GetLvlHeader(MapReader::Lod(0)).GetValue();
    }
    ~BoundMap() { Library::Filesystem::FileInitialize("", ""); }

    MorvaTest::ScopedMorvaRoots roots;
    MorvaTest::TestMapServices services;
    std::shared_ptr<MapReader::CMMFMap> map;
};

void BM_WarmLevelHeader(benchmark::State& state)
{
    const BoundMap bound;
    CMapFileInfo& info = *bound.map->GetMapFileInfo();
    for (auto _ : state)
        benchmark::DoNotOptimize(info.GetLvlHeader(MapReader::Lod(0)).GetValue());
}
BENCHMARK(BM_WarmLevelHeader);

void BM_AtomicLoadAndReadyFuture(benchmark::State& state)
{
    const auto header = std::make_shared<const CMapFileInfo::LevelHeader>();
    std::atomic<uint32_t> done{2};
    for (auto _ : state)
    {
        if (done.load(std::memory_order_acquire) == 2)
            benchmark::DoNotOptimize(Library::MakeReadyFuture(header).GetValue());
    }
}
BENCHMARK(BM_AtomicLoadAndReadyFuture);
}  // namespace
