// The land-use areas of the built Monaco and Andorra at level 0, read once, meshed tile by tile as the area layer's
// tile objects build them (each rectangle's geometries gathered into one vertex buffer, placed on the flat map, lifted
// onto the terrain and uploaded, the tile's meshes let go after it), beside the floor the meshing adds to: the same
// triangles copied once, their vertices and indices into plain vectors. Both report the triangles, the rate is
// triangles a second.

#include "Map/LoadedMonaco.h"
#include "Map/MonacoMapView.h"

#include "Map/Source/Map/Groups/World/City/3DMapArea/Tiles/AreaRectMesh.h"

#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// The principality, from Fontvieille to Larvotto, and Andorra's valleys.
const Library::LONGRECT kMeshedMonaco(740000, 4375500, 744500, 4372000);
const Library::LONGRECT kMeshedAndorra(140000, 4266000, 179000, 4242000);

using Geometries = std::vector<std::shared_ptr<MapReader::IAreaGeometry>>;

struct AreaRect
{
    Library::LONGPOSITION origin;  // the south-west corner
    Geometries geometries;
};

// The area tiles of the box with the geometries of their rectangles, read on the view's engine before the timing.
struct AreaTiles
{
    explicit AreaTiles(const Library::LONGRECT& box)
    {
        auto found = Take(map.Reader().GetAreas(box, MapReader::Lod(0)));
        for (auto tile = found->GetNext(); tile; tile = found->GetNext())
        {
            std::vector<AreaRect> rects;
            auto read = Take(tile->GetAreaRects());
            for (auto rect = read->GetNext(); rect; rect = read->GetNext())
            {
                MapReader::AreaGeometries geometries = Take(rect->GetGeometries(~EAreaType{0}));
                const Library::LONGRECT& area = rect->GetArea();
                if (geometries && !geometries->empty())
                    rects.push_back({Library::LONGPOSITION(area.lLeft, area.lBottom), std::move(*geometries)});
            }
            if (!rects.empty())
                tiles.push_back(std::move(rects));
        }
    }

    const MonacoMapView map{Library::CSize{64, 64}, {{"andorra", "and"}}};
    std::vector<std::vector<AreaRect>> tiles;
};

void Report(benchmark::State& state, const AreaTiles& areas, size_t triangles)
{
    if (triangles == 0)
        state.SkipWithError("the box's area tiles gave no triangles");
    size_t rects = 0;
    for (const std::vector<AreaRect>& tile : areas.tiles)
        rects += tile.size();
    state.counters["tiles"] = static_cast<double>(areas.tiles.size());
    state.counters["rects"] = static_cast<double>(rects);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * triangles));
}

void BM_AreaTilesMeshed(benchmark::State& state, const Library::LONGRECT& box)
{
    const AreaTiles areas(box);
    size_t triangles = 0;
    areas.map.OnEngine(
        [&]
        {
            C3DMapView& view = areas.map.View();
            for (auto _ : state)
            {
                triangles = 0;
                for (const std::vector<AreaRect>& tile : areas.tiles)
                {
                    std::vector<std::unique_ptr<Renderer::CGeometryObject>> meshes;
                    for (const AreaRect& rect : tile)
                        if (auto mesh = Map::MakeAreaRectMesh(rect.origin, rect.geometries, view))
                        {
                            triangles += mesh->GetVertexBufferPointer()
                                             ->GetIndicesStreamSafe(false, false, 0)
                                             ->GetElementCount() /
                                         3;
                            meshes.push_back(std::move(mesh));
                        }
                }
            }
        });
    Report(state, areas, triangles);
}
BENCHMARK_CAPTURE(BM_AreaTilesMeshed, monaco, kMeshedMonaco)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AreaTilesMeshed, andorra, kMeshedAndorra)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AreaTrianglesCopied(benchmark::State& state, const Library::LONGRECT& box)
{
    const AreaTiles areas(box);
    size_t triangles = 0;
    for (auto _ : state)
    {
        triangles = 0;
        for (const std::vector<AreaRect>& tile : areas.tiles)
        {
            for (const AreaRect& rect : tile)
            {
                std::vector<Library::LONGPOSITION> vertices;
                std::vector<uint16_t> indices;
                for (const auto& geometry : rect.geometries)
                {
                    const auto base = static_cast<uint16_t>(vertices.size());
                    vertices.insert(vertices.end(), geometry->GetVertices().begin(), geometry->GetVertices().end());
                    for (const uint16_t index : geometry->GetIndices())
                        indices.push_back(static_cast<uint16_t>(base + index));
                }
                triangles += indices.size() / 3;
                benchmark::DoNotOptimize(vertices.data());
                benchmark::DoNotOptimize(indices.data());
            }
        }
    }
    Report(state, areas, triangles);
}
BENCHMARK_CAPTURE(BM_AreaTrianglesCopied, monaco, kMeshedMonaco)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_AreaTrianglesCopied, andorra, kMeshedAndorra)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
