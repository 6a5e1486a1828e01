// The buildings of Monaco's 2D city tiles, read once from the built map, extruded block by block into walls and roofs
// as the 2D city layer builds its tile objects, beside the floor of the same work: the same vertices and indices
// written plainly (five vertices of each outline point at the wall's foot and top, a wall quad of each edge, the
// roof's triangles as the record gives them), without the shading of each wall, the checks of the record, the
// terrain's heights or the block's box. Both report the buildings, points and vertices; time per building is the
// items' rate.

#include "LoadedMonaco.h"

#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Tiles/BuildingExtrusion.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// The principality, from Fontvieille to Larvotto.
const Library::LONGRECT kMonacoBox(740000, 4375500, 744500, 4372000);

struct Tile
{
    Library::LONGRECT area;
    std::vector<std::shared_ptr<MapReader::I2DCity>> buildings;
};

struct MonacoBuildings
{
    MonacoBuildings()
    {
        auto found = Take(monaco.manager->Facade().Get2DCity(kMonacoBox, MapReader::Lod(0)));
        for (auto tile = found->GetNext(); tile; tile = found->GetNext())
        {
            Tile entry{tile->GetArea(), {}};
            auto read = Take(tile->GetData());
            for (auto building = read->GetNext(); building; building = read->GetNext())
                entry.buildings.push_back(building);
            tiles.push_back(std::move(entry));
        }
    }

    LoadedMonaco monaco;
    std::vector<Tile> tiles;
};

float FlatGround(int32_t /*x*/, int32_t /*y*/)
{
    return 0.0f;
}

void Report(benchmark::State& state, size_t buildings, size_t points)
{
    if (buildings == 0)
        state.SkipWithError("Monaco's 2D city tiles gave no buildings");
    state.counters["buildings"] = static_cast<double>(buildings);
    state.counters["points"] = static_cast<double>(points);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * buildings));
}

void BM_MonacoBuildingExtrusion(benchmark::State& state)
{
    const MonacoBuildings monaco;
    const Map::City2DBlocks::TerrainAt ground = FlatGround;
    size_t buildings = 0;
    size_t points = 0;
    size_t vertices = 0;
    for (auto _ : state)
    {
        buildings = 0;
        vertices = 0;
        Map::City2DBuildingCounter numbers;
        for (const Tile& tile : monaco.tiles)
        {
            Map::City2DBlocks blocks;
            for (const auto& building : tile.buildings)
                buildings += blocks.Append(*building, numbers.Next(), tile.area, ground, 0.0f) ? 1 : 0;
            vertices += blocks.vertices.size();
            benchmark::DoNotOptimize(blocks.indices.data());
        }
    }
    points = vertices / 5;
    Report(state, buildings, points);
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_MonacoBuildingExtrusion)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MonacoBuildingVerticesWritten(benchmark::State& state)
{
    const MonacoBuildings monaco;
    size_t buildings = 0;
    size_t points = 0;
    size_t vertices = 0;
    for (auto _ : state)
    {
        buildings = 0;
        points = 0;
        vertices = 0;
        for (const Tile& tile : monaco.tiles)
        {
            Map::City2DBlocks blocks;
            for (const auto& building : tile.buildings)
            {
                const size_t first = blocks.vertices.size();
                const float top = building->GetTop() == -1 ? 20.75f : static_cast<float>(building->GetTop()) / 100.0f;
                for (const auto& ring : building->GetPolygons())
                {
                    const size_t start = blocks.vertices.size();
                    for (size_t i = 0; i < ring.size(); ++i)
                    {
                        const Library::Point3 low(static_cast<float>(ring[i].lX), 0.75f,
                                                  -static_cast<float>(ring[i].lY));
                        const Library::Point3 high(low.x, top, low.z);
                        const size_t k = blocks.vertices.size();
                        for (const Library::Point3& at : {low, high, low, high, high})
                            blocks.vertices.push_back({at, {}, {}, {}});
                        const size_t m = start + 5 * ((i + 1) % ring.size());
                        for (const size_t index : {k + 3, m + 1, k + 2, m + 1, m, k + 2})
                            blocks.indices.push_back(static_cast<uint16_t>(index));
                    }
                    points += ring.size();
                }
                for (const uint16_t index : building->GetRoofInds())
                    blocks.indices.push_back(static_cast<uint16_t>(first + 4 + 5 * index));
                ++buildings;
            }
            vertices += blocks.vertices.size();
            benchmark::DoNotOptimize(blocks.indices.data());
        }
    }
    Report(state, buildings, points);
    state.counters["vertices"] = static_cast<double>(vertices);
}
BENCHMARK(BM_MonacoBuildingVerticesWritten)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
