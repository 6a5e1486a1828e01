#include "Map/Source/Map/Utils/ObjModel/ObjModelLoader.h"

#include "Support/MapView/MapSkinFixture.h"
#include "Support/ObjModels/ObjModelWriter.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include "Root/Source/FileSystem/Filesystem.h"

#include <benchmark/benchmark.h>
#include <tiny_obj_loader.h>

#include <string>

// The OBJ model loader beside tinyobjloader, the parser it reads files with, parsing the same file alone: a square
// grid of triangles in one shape over shared positions, each corner with its normal and texture coordinate. What the
// loader adds is its own: the model fitted into its frame, a vertex for every corner and the Blinn-shaded objects.
namespace
{
// A grid of side x side squares, two triangles each.
MorvaTest::ObjModel Grid(int side)
{
    MorvaTest::ObjModel model;
    for (int y = 0; y <= side; ++y)
        for (int x = 0; x <= side; ++x)
        {
            model.positions.push_back(
                {static_cast<float>(x), 0.1f * static_cast<float>((x * y) % 7), static_cast<float>(y)});
            model.texcoords.push_back({static_cast<float>(x) / side, static_cast<float>(y) / side});
        }
    model.normals = {{0.0f, 1.0f, 0.0f}};
    MorvaTest::ObjShape shape{"grid", {}};
    const auto at = [side](int x, int y) { return 1 + y * (side + 1) + x; };
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
        {
            const int a = at(x, y), b = at(x + 1, y), c = at(x + 1, y + 1), d = at(x, y + 1);
            shape.faces.push_back({{{a, a, 1}, {b, b, 1}, {c, c, 1}}, ""});
            shape.faces.push_back({{{a, a, 1}, {c, c, 1}, {d, d, 1}}, ""});
        }
    model.shapes.push_back(std::move(shape));
    return model;
}

// The grid shipped under the bundle's "res/models" of fresh roots, the file layer over them.
class ShippedGrid
{
public:
    explicit ShippedGrid(int side)
    {
        MorvaTest::RegisterStyleClasses();
        Library::Filesystem::FileInitialize("res", "app");
        m_roots.Folder().WriteFile("bundle/res/models/grid.obj", MorvaTest::WriteObj(Grid(side)));
    }
    ~ShippedGrid() { Library::Filesystem::FileInitialize("", ""); }

    std::string OnDisk() const { return m_roots.Bundle("res/models/grid.obj"); }

private:
    MorvaTest::ScopedMorvaRoots m_roots;
};

void BM_ObjModelLoader(benchmark::State& state)
{
    const ShippedGrid grid(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        auto objects = Map::ObjModelLoader::LoadObjects(Root::CFilePath("res/models/grid.obj"));
        benchmark::DoNotOptimize(objects.data());
    }
    state.counters["triangles"] = static_cast<double>(2 * state.range(0) * state.range(0));
}
BENCHMARK(BM_ObjModelLoader)->Arg(32)->Arg(256)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_TinyObjLoaderAlone(benchmark::State& state)
{
    const ShippedGrid grid(static_cast<int>(state.range(0)));
    const std::string file = grid.OnDisk();
    for (auto _ : state)
    {
        tinyobj::attrib_t attrib;
        std::vector<tinyobj::shape_t> shapes;
        std::vector<tinyobj::material_t> materials;
        std::string warn;
        std::string err;
        benchmark::DoNotOptimize(tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, file.c_str()));
    }
    state.counters["triangles"] = static_cast<double>(2 * state.range(0) * state.range(0));
}
BENCHMARK(BM_TinyObjLoaderAlone)->Arg(32)->Arg(256)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
}  // namespace
