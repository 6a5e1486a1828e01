// The roads of a dense level-0 tile (2000 roads of 8 points, united rectangles) through the facade and its road
// tile: a cold read (the road-list cache emptied before each) beside a cache hit, and beside what the cold read
// cannot beat, decoding the same block from a byte vector into road objects without futures or file reads.

#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReader/Road/Level0RoadRecord.h"
#include "MapReader/Source/MapReader/Road/Road.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/RoadMaps.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
constexpr int kRoads = 2000;
constexpr auto kAllRoads = static_cast<MapReader::ERoadType>(0x7FF);

MapWriter::Level0Block DenseBlock()
{
    MapWriter::Level0Block block;
    block.positions = MorvaTest::RoadMaps::AttributePositions();
    for (int32_t i = 0; i < kRoads; ++i)
    {
        MapWriter::Level0Road road;
        road.first = {100000 + i * 100, 4100000 + i * 100};
        for (int32_t p = 1; p <= 7; ++p)
            road.points.push_back({road.first.x + p * 10, road.first.y + p * 5});
        block.roads.push_back(road);
    }
    return block;
}

// The map "deu" with the dense tile, loaded by the map manager, and the tile.
struct DenseTile
{
    DenseTile()
    {
        Library::Filesystem::FileInitialize("res", "app");
        MorvaTest::RoadMaps::RoadMap map;
        map.level0[0] = block;
        MapWriter::WriteMapFolder(roots.Writable("maps"), MorvaTest::RoadMaps::Folder(map, /*compressed=*/true));
        manager->Initialize();
        manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")});
        auto tiles =
            manager->Facade()
                .GetRoads({0, 5000000, 1000000, 4000000}, MapReader::Lod(0), MapReader::TElementType::RoadClass0)
                .GetValue();
        tile = tiles->GetNext();
    }
    ~DenseTile()
    {
        manager->Deinitialize();
        Library::Filesystem::FileInitialize("", "");
    }

    size_t Read() const { return tile->GetData(kAllRoads).GetValue()->GetCount(); }

    const MapWriter::Level0Block block = DenseBlock();
    MorvaTest::ScopedMorvaRoots roots;
    const std::shared_ptr<MapReader::MapManagerImpl> manager = MapReader::MapManagerImpl::Create();
    MapReader::IRoadTile::Ptr tile;
};

void BM_RoadTileColdRead(benchmark::State& state)
{
    const DenseTile dense;
    for (auto _ : state)
    {
        state.PauseTiming();
        dense.manager->GetRoadsCache().Clear();
        state.ResumeTiming();
        if (dense.Read() != kRoads)
            state.SkipWithError("the tile did not read");
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRoads));
}
BENCHMARK(BM_RoadTileColdRead)->UseRealTime();

void BM_RoadTileCacheHit(benchmark::State& state)
{
    const DenseTile dense;
    dense.Read();
    for (auto _ : state)
        benchmark::DoNotOptimize(dense.Read());
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRoads));
}
BENCHMARK(BM_RoadTileCacheHit)->UseRealTime();

void BM_SameRecordsDecodedFromBytes(benchmark::State& state)
{
    const MapWriter::Level0Block block = DenseBlock();
    const MapWriter::Bytes bytes = MapWriter::EncodeLevel0Block(block);
    MapReader::RoadReader::Level0Context context;
    context.m_bUnitedRectangles = true;
    context.m_mask = MapReader::CAttributeMask::defNewRoadAttributeMask;
    context.m_elementType = MapReader::TElementType::RoadClass0;
    const Library::CIso iso("deu");
    // Each road keeps the services it was made with, as the reader's roads do: those of a map manager of its own,
    // not one that another benchmark may have left, or not, in whatever order they run.
    const DenseTile dense;
    const MapReader::MapServicesPtr services = MapReader::CSDKMapReader::Services();
    std::vector<std::shared_ptr<MapReader::CRoad>> previous;
    for (auto _ : state)
    {
        std::vector<std::shared_ptr<MapReader::CRoad>> roads;
        roads.reserve(kRoads);
        for (auto& record : MapReader::RoadReader::ReadLevel0Block(bytes.data(), bytes.size(), 4096, context))
            roads.push_back(std::make_shared<MapReader::CRoad>(services, iso, MapReader::Lod(0), std::move(record),
                                                               uint8_t{0x30}, MapReader::CityNameOffsets{}));
        benchmark::DoNotOptimize(roads.data());
        // Freed untimed, as the cold read's list is freed with the cache; the older list goes, which lies below
        // the new one, so that the heap is not given back to the system and grown again in the next round.
        state.PauseTiming();
        previous = std::move(roads);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * kRoads));
}
BENCHMARK(BM_SameRecordsDecodedFromBytes)->UseRealTime();
}  // namespace
