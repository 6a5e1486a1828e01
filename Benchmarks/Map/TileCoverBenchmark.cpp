#include "Map/Source/Map/Utils/Tiles/CTile.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

// The grid cells that cover a view of Monaco (0.09 degree east, 0.06 degree north, 1e-5 degree units) at three cell
// sizes, as the layers ask for them every frame; beside it a plain loop over the cells from the rectangle's corners
// in integer steps. Both report the cells found, which must agree.
namespace
{
const Library::LONGRECT kMonacoView(737000, 4376000, 746000, 4370000);

int32_t FloorDiv(int32_t value, int32_t step)
{
    return value / step - (value % step != 0 && value < 0 ? 1 : 0);
}

void EngineCover(const Library::LONGRECT& rect, const MapReader::Lod& lod, std::vector<Map::CTile>& tiles, int32_t step)
{
    Map::Detail::GetIntersectedTiles(rect, lod, tiles, static_cast<size_t>(step), static_cast<size_t>(step));
}

void PlainCover(const Library::LONGRECT& rect, const MapReader::Lod& lod, std::vector<Map::CTile>& tiles, int32_t step)
{
    for (int32_t y = -FloorDiv(-rect.lTop, step); y > FloorDiv(rect.lBottom, step); --y)
        for (int32_t x = FloorDiv(rect.lLeft, step); x < -FloorDiv(-rect.lRight, step); ++x)
            tiles.emplace_back(Library::LONGRECT(x * step, y * step, (x + 1) * step, (y - 1) * step), lod);
}

using Cover = void (*)(const Library::LONGRECT&, const MapReader::Lod&, std::vector<Map::CTile>&, int32_t);

// The cover timed, then checked against the other one.
template <Cover timed, Cover other> void BM_Cover(benchmark::State& state)
{
    const auto step = static_cast<int32_t>(state.range(0));
    const MapReader::Lod lod = MapReader::Lod::FromNew(2);
    std::vector<Map::CTile> tiles;
    for (auto _ : state)
    {
        tiles.clear();
        timed(kMonacoView, lod, tiles, step);
        benchmark::DoNotOptimize(tiles.data());
    }
    std::vector<Map::CTile> expected;
    other(kMonacoView, lod, expected, step);
    if (expected != tiles)
        state.SkipWithError("the grid cover and the plain loop found other cells");
    state.counters["cells"] = static_cast<double>(tiles.size());
}

void BM_GridCover(benchmark::State& state)
{
    BM_Cover<EngineCover, PlainCover>(state);
}

void BM_PlainCellLoop(benchmark::State& state)
{
    BM_Cover<PlainCover, EngineCover>(state);
}
}  // namespace

BENCHMARK(BM_GridCover)->Arg(250)->Arg(1000)->Arg(4000);
BENCHMARK(BM_PlainCellLoop)->Arg(250)->Arg(1000)->Arg(4000);
