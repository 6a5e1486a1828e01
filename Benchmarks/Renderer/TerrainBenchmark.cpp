// Terrain heights of a map's height map (a plane of 8 × 8 cells of 64 samples, written by the map writer): the
// terrain's cached queries beside their baseline, the direct cell reads a caller without the cache would make (the
// map reader facade's read of the cell holding each point, then the same interpolation), for heights at seeded
// points and for the minimum and maximum over a rectangle of 3 × 3 cells.

#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Renderer/Source/Terrain/CHeightmapManager.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongRect.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Support/Roots/ScopedMorvaRoots.h"
#include "Support/WriterFixtures/TerrainMaps.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace
{
// Both origins are multiples of 15360, the step between cells, so the cell corners lie on a grid
// that starts at zero. DirectHeight relies on that when it rounds a coordinate down to its cell.
const MorvaTest::PlaneTerrain kPlane{"aut", 64, 10 * 15360, 275 * 15360, 8, 8};

// Sets up files, engine and height cache in its constructor and returns only with the whole plane
// cached, so the timed loops never include loading.
struct Terrain
{
    Terrain()
    {
        Library::Filesystem::FileInitialize("res", "app");
        MapWriter::WriteMapFolder(roots.Writable("maps"), MorvaTest::PlaneTerrainFolder(kPlane));
        Context::EngineOptions maps;
        maps.modules = {};
        engine.emplace(maps);
        engine->Maps().LoadOfflineMaps(Root::CFilePath(), {Library::CIso("aut")});
        cells = std::make_unique<CHeightmapManager>(engine->CommonPool());
        heights = std::make_unique<C3DMapHeightmap>(*cells, engine->MapReader(), engine->Maps().m_signals);
        // Y grows upwards, so the top is the larger value. The right and bottom edges are drawn in
        // by one because they belong to the next cells, which lie outside the plane.
        const Library::LONGRECT all(kPlane.left, kPlane.Top() - 1, kPlane.Right() - 1, kPlane.bottom + 1);
        // Polls until the query reports the whole plane as cached, with a Sync and a short sleep
        // in each round.
        while (!heights->IsHeightmapCached(all))
        {
            cells->Sync();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Users go before what they use: the heights refer to the cell manager and the engine's reader
    // and signals, and the manager was given the engine's pool. The explicit resets also bring all
    // three down before the file layer is set to empty paths.
    ~Terrain()
    {
        heights.reset();
        cells.reset();
        engine.reset();
        Library::Filesystem::FileInitialize("", "");
    }

    // Declared first, so it exists when the constructor body writes the map and is destroyed last.
    MorvaTest::ScopedMorvaRoots roots;
    // Made once the file layer is set up.
    std::optional<Context::CEngineContext> engine;
    std::unique_ptr<CHeightmapManager> cells;
    std::unique_ptr<C3DMapHeightmap> heights;
};

// The fixed seed gives both height benchmarks the same 1024 points. X may be the left edge but not
// the right, y the top edge but not the bottom, which matches the rounding in DirectHeight.
std::vector<std::pair<int32_t, int32_t>> SeededPoints()
{
    std::mt19937 random(31108);
    std::uniform_int_distribution<int32_t> xs(kPlane.left, kPlane.Right() - 1);
    std::uniform_int_distribution<int32_t> ys(kPlane.bottom + 1, kPlane.Top());
    std::vector<std::pair<int32_t, int32_t>> points(1024);
    for (auto& point : points)
        point = {xs(random), ys(random)};
    return points;
}

// A cell read into a buffer of its own, as the facade hands it.
struct DirectCell : MapReader::IHeightmapCell
{
    // The pointer holds until the next call. Later reads of the same size reuse the vector's
    // storage, so a kept cell allocates only once.
    int16_t* CreateBuffer(int side) override
    {
        m_nSide = side;
        m_vecHeights.assign(static_cast<size_t>(side) * side, 0);
        return m_vecHeights.data();
    }
    void SetData(int minimum, int maximum, const Library::CIso&, int samples) override
    {
        m_nMinimum = minimum;
        m_nMaximum = maximum;
        m_nSamples = samples;
    }
    // Skips one border row and one border column: Z(0, 0) is element m_nSide + 1.
    float Z(int i, int j) const { return m_vecHeights[(j + 1) * m_nSide + i + 1]; }

    std::vector<int16_t> m_vecHeights;
    int m_nSide = 0;
    int m_nSamples = 0;
    int m_nMinimum = 0;
    int m_nMaximum = 0;
};

// Rows count downwards from the cell's top edge. With an extent of 15360 and 64 samples, a step is
// 240 units: a point 600 units right of the cell's left edge gives fx 2.5, so ix 2 and dx 0.5.
float DirectHeight(MapReader::ISDKMapReader& reader, DirectCell& cell, int32_t x, int32_t y)
{
    const int32_t extent = kPlane.Extent();
    const int32_t cellX = (x / extent) * extent;
    // The minus one puts a point on a cell's top edge into that cell: y = 276 * 15360 gives row
    // 275, not 276.
    const int32_t cellY = ((y - 1) / extent) * extent;
    reader.LoadHeightmapCell(0, cellX, cellY, cell);
    const float fx = static_cast<float>(x - cellX) / extent * kPlane.samples;
    const float fy = static_cast<float>(cellY + extent - y) / extent * kPlane.samples;
    // The neighbour ix + 1 must stay within the samples. Past the last sample the final interval
    // is extended: fx 63.5 gives ix 62 and dx 1.5.
    const int ix = std::min(static_cast<int>(fx), kPlane.samples - 2);
    const int iy = std::min(static_cast<int>(fy), kPlane.samples - 2);
    const float dx = fx - ix;
    const float dy = fy - iy;
    const float z00 = cell.Z(ix, iy);
    // The plane through three samples; the diagonal one is not used. With z00 100, right 110,
    // below 96, dx 0.5 and dy 0.25 the height is 100 + 5 - 1 = 104.
    return z00 - dx * (z00 - cell.Z(ix + 1, iy)) - dy * (z00 - cell.Z(ix, iy + 1));
}

void BM_TerrainHeightsCached(benchmark::State& state)
{
    Terrain terrain;
    const auto points = SeededPoints();
    for (auto _ : state)
        for (const auto& [x, y] : points)
            benchmark::DoNotOptimize(terrain.heights->GetHeight(x, y));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_TerrainHeightsCached);

void BM_TerrainHeightsDirectCellReads(benchmark::State& state)
{
    Terrain terrain;
    MapReader::ISDKMapReader& reader = terrain.engine->MapReader();
    const auto points = SeededPoints();
    DirectCell cell;
    for (auto _ : state)
        for (const auto& [x, y] : points)
            benchmark::DoNotOptimize(DirectHeight(reader, cell, x, y));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_TerrainHeightsDirectCellReads);

// The inset of 100 units keeps the rectangle inside columns and rows 2 to 4, the same nine cells
// the direct loop reads. Change both together.
const Library::LONGRECT kNineCells(kPlane.left + 2 * 15360 + 100, kPlane.bottom + 5 * 15360 - 100,
                                   kPlane.left + 5 * 15360 - 100, kPlane.bottom + 2 * 15360 + 100);

void BM_TerrainMinMaxCached(benchmark::State& state)
{
    Terrain terrain;
    float minimum = 0;
    float maximum = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(terrain.heights->GetMinMaxHeight(kNineCells, minimum, maximum));
}
BENCHMARK(BM_TerrainMinMaxCached);

void BM_TerrainMinMaxDirectCellReads(benchmark::State& state)
{
    Terrain terrain;
    MapReader::ISDKMapReader& reader = terrain.engine->MapReader();
    DirectCell cell;
    for (auto _ : state)
    {
        int minimum = INT32_MAX;
        int maximum = INT32_MIN;
        for (int32_t row = 2; row < 5; ++row)
            for (int32_t column = 2; column < 5; ++column)
            {
                reader.LoadHeightmapCell(0, kPlane.left + column * 15360, kPlane.bottom + row * 15360, cell);
                // The reader delivers each cell's extremes through SetData, so no samples are
                // scanned here.
                minimum = std::min(minimum, cell.m_nMinimum);
                maximum = std::max(maximum, cell.m_nMaximum);
            }
        benchmark::DoNotOptimize(minimum + maximum);
    }
}
BENCHMARK(BM_TerrainMinMaxDirectCellReads);
}  // namespace
