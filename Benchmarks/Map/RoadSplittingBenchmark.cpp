// The roads of Monaco's level-0 road tiles read from the built map (the road-list cache emptied before each round)
// and split into the ribbons of the 2500-unit render tiles they cover, beside the floor the splitting adds to, the
// same cold read alone. Both report the roads read; the splitting also the vertices it built.

#include "LoadedMonaco.h"

#include "Map/Source/Map/Groups/World/Roads/RoadTileSplitting.h"
#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
// The principality, from Fontvieille to Larvotto.
const Library::LONGRECT kMonacoBox(740000, 4375500, 744500, 4372000);
constexpr size_t kRenderTileSide = 2500;
constexpr auto kAllRoads = static_cast<MapReader::ERoadType>(0x7FF);

// Monaco's level-0 road tiles with the render tiles each covers.
struct MonacoRoadTiles
{
    struct RoadTile
    {
        MapReader::IRoadTile::Ptr tile;
        std::vector<Map::CTile> renderTiles;
    };

    MonacoRoadTiles()
    {
        auto found =
            Take(monaco.manager->Facade().GetRoads(kMonacoBox, MapReader::Lod(0), MapReader::TElementType::Railway));
        while (MapReader::IRoadTile::Ptr tile = found->GetNext())
        {
            RoadTile entry{tile, {}};
            Map::Detail::GetIntersectedTiles(tile->GetArea(), MapReader::Lod(0), entry.renderTiles, kRenderTileSide,
                                             kRenderTileSide);
            tiles.push_back(std::move(entry));
        }
    }

    LoadedMonaco monaco;
    std::vector<RoadTile> tiles;
};

template <bool split> void BM_MonacoRoadTiles(benchmark::State& state)
{
    const MonacoRoadTiles monaco;
    const Map::RoadGeometrySettings settings;
    size_t roads = 0;
    size_t vertices = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        monaco.monaco.manager->GetRoadsCache().Clear();
        roads = 0;
        vertices = 0;
        state.ResumeTiming();
        for (const MonacoRoadTiles::RoadTile& entry : monaco.tiles)
        {
            MapReader::RoadEnumerator read = Take(entry.tile->GetData(kAllRoads));
            roads += read->GetCount();
            if constexpr (split)
            {
                for (const Map::RoadGeometryTile& tile : Map::SplitRoadData(entry.renderTiles, read, settings))
                    for (const auto& [type, geometry] : tile.geometry.types)
                        vertices += geometry.vertices.size();
            }
        }
    }
    if (roads == 0 || (split && vertices == 0))
        state.SkipWithError("Monaco's road tiles gave no roads");
    state.counters["roads"] = static_cast<double>(roads);
    if (split)
        state.counters["vertices"] = static_cast<double>(vertices);
}

void BM_MonacoRoadTilesSplit(benchmark::State& state)
{
    BM_MonacoRoadTiles<true>(state);
}
BENCHMARK(BM_MonacoRoadTilesSplit)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MonacoRoadTilesReadOnly(benchmark::State& state)
{
    BM_MonacoRoadTiles<false>(state);
}
BENCHMARK(BM_MonacoRoadTilesReadOnly)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
