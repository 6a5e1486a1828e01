#include "BuiltTowns.h"
#include "DrawCallsReplay.h"
#include "Library/CLatencySamples.h"
#include "MonacoMapView.h"

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A frame of the roads of a town of each built extract (Monte-Carlo, Andorra la Vella, Krems, Neudrossenfeld) at zoom
// 11, 12, 13 (the globe's first level, where the roads of a whole region are in view), 15, 16 and 17 on a 480 by 320
// view straight down, its road tiles loaded and uploaded: a frame at zoom 11 to 13 costs no more than twice one at
// zoom 16 of the same town, since only the road types a person sees from there are drawn; and at zoom 15 and 17 beside
// the renderer's replay of the same draw calls under the same camera: what the view and its roads layer add to the
// engine's drawing of their draw calls. The loops run on the engine's thread; the CPU column is the whole process's (llvmpipe's rasterising threads
// included), and "engine_ms" and "in_gl_ms" split the engine thread's CPU per frame into its own work and its time
// inside GL calls. And a pan across each town over road tiles never loaded, frame by frame: its worst frame beside its
// median.
namespace
{
using BuiltTowns::MapsBeside;
using BuiltTowns::Town;
using BuiltTowns::TownOf;

constexpr Library::CSize kSize{480, 320};

constexpr int kPanFrames = 240;
// The frames either side of a pan's frame whose median is the cost of drawing that stretch of the town.
constexpr size_t kStretchFrames = 15;

// The worst frame against the median of the frames around it: what loading adds to a frame beyond the drawing of its
// stretch of the town, which costs more where the roads are denser (the median of the whole pan does not tell the two
// apart).
double WorstOverStretchMedian(const std::vector<int64_t>& frames)
{
    double worst = 0.0;
    for (size_t i = 0; i < frames.size(); ++i)
    {
        std::vector<int64_t> around;
        for (size_t j = i > kStretchFrames ? i - kStretchFrames : 0;
             j < std::min(frames.size(), i + kStretchFrames + 1); ++j)
            if (j != i)
                around.push_back(frames[j]);
        if (around.empty())
            continue;
        std::nth_element(around.begin(), around.begin() + static_cast<long>(around.size() / 2), around.end());
        worst = std::max(worst, static_cast<double>(frames[i]) / std::max<double>(1.0, around[around.size() / 2]));
    }
    return worst;
}

// The view at the zoom over the centre with its roads layer, frames run until every visible road tile is loaded
// (the workers' results reach the engine thread between the frames).
Map::CRoadsGroup& RoadsAtZoom(const MonacoMapView& map, const Library::DOUBLEPOSITION& centre, float zoom)
{
    Map::CRoadsGroup* roads = nullptr;
    map.OnEngine(
        [&]
        {
            C3DMapView& view = map.View();
            roads = static_cast<Map::CRoadsGroup*>(view.GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
            if (roads == nullptr)
                roads = static_cast<Map::CRoadsGroup*>(view.CreateGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
            // The roads alone: the buildings the program links draw Andorra's blocks from objects of one frame,
            // which a replay cannot draw again.
            for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
            {
                const auto group = static_cast<Map::EGeometryGroup>(kind);
                view.ToggleGeometryGroup(group, group == Map::EGeometryGroup::Roads);
            }
            Map::CViewCamera& camera = view.GetViewCamera();
            camera.SetPosition(centre, {});
            camera.SetDistance(view.ConvertZoomLevelToDistance(zoom), {});
        });
    if (roads == nullptr)
        throw std::runtime_error("the roads layer is not made");
    for (int attempt = 0; attempt < 500; ++attempt)
    {
        bool loaded = false;
        map.OnEngine(
            [&]
            {
                map.Window().Update(FrameReplay::kFrameSeconds);
                const MapReader::Lod lod = MapReader::Lod::FromNew(map.View().GetLod());
                loaded = roads->GetGeometryCoverage(lod) == 1.0f && !roads->m_vecObjects.empty();
            });
        if (loaded)
            return *roads;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("the road tiles in view do not load");
}

void TownsAndZooms(benchmark::internal::Benchmark* benchmark)
{
    for (int64_t town = 0; town < static_cast<int64_t>(std::size(BuiltTowns::kTowns)); ++town)
        for (int64_t zoom : {15, 17})
            benchmark->Args({town, zoom});
}

// Zooming out from the streets to the region: the zooms a frame's cost is compared across.
void TownsAndEveryZoom(benchmark::internal::Benchmark* benchmark)
{
    for (int64_t town = 0; town < static_cast<int64_t>(std::size(BuiltTowns::kTowns)); ++town)
        for (int64_t zoom : {11, 12, 13, 15, 16, 17})
            benchmark->Args({town, zoom});
}

void BM_RoadsFrame(benchmark::State& state)
{
    const Town& town = TownOf(state);
    const MonacoMapView map(kSize, MapsBeside(town));
    const Map::CRoadsGroup& roads = RoadsAtZoom(map, town.centre, static_cast<float>(state.range(1)));
    FrameReplay::Frames(state, map);
    state.counters["draw calls"] = static_cast<double>(roads.m_vecObjects.size());
}

// One frame an iteration at 30 frames a second of the wall, the roads alone, the camera at zoom 17 moved a 240th of
// the town's pan before each, so that new road tiles are read on the workers and committed on the engine thread within
// its budget. A sample is the engine thread's CPU in the frame, its GL calls included; "worst_over_median" is the
// goal's measure, and "worst_over_stretch" the worst frame against the frames around it.
void BM_RoadsPanAcrossUnloadedTiles(benchmark::State& state)
{
    const Town& town = TownOf(state);
    const Library::DOUBLEPOSITION& start = town.panStart;
    const Library::DOUBLEPOSITION& end = town.panEnd;
    const MonacoMapView map(kSize, MapsBeside(town));
    // The pan's first view loaded before it: the roads' shaders and mask textures are made once, on their first draw,
    // which is no frame of the pan's.
    RoadsAtZoom(map, start, 17.0f);
    CLatencySamples samples;
    std::vector<int64_t> inOrder;
    int frame = 0;
    for (auto _ : state)
    {
        const auto due = std::chrono::steady_clock::now() + std::chrono::milliseconds(33);
        const double along = static_cast<double>(frame++) / (kPanFrames - 1);
        int64_t spent = 0;
        map.OnEngine(
            [&]
            {
                map.View().GetViewCamera().SetPosition(
                    {start.lX + (end.lX - start.lX) * along, start.lY + (end.lY - start.lY) * along}, {});
                const int64_t before = FrameReplay::ThreadCpuNanoseconds();
                map.Window().Update(FrameReplay::kFrameSeconds);
                spent = FrameReplay::ThreadCpuNanoseconds() - before;
            });
        samples.Record(spent);
        inOrder.push_back(spent);
        std::this_thread::sleep_until(due);
    }
    samples.Report(state);
    state.counters["worst_over_median"] = state.counters["max_ns"] / std::max(1.0, double(state.counters["p50_ns"]));
    state.counters["worst_over_stretch"] = WorstOverStretchMedian(inOrder);
}

void BM_RoadsDrawCallsReplay(benchmark::State& state)
{
    const Town& town = TownOf(state);
    const MonacoMapView map(kSize, MapsBeside(town));
    const Map::CRoadsGroup& roads = RoadsAtZoom(map, town.centre, static_cast<float>(state.range(1)));
    FrameReplay::ReplayDrawCalls(state, map);
    state.counters["draw calls"] = static_cast<double>(roads.m_vecObjects.size());
}

BENCHMARK(BM_RoadsFrame)->Apply(TownsAndEveryZoom)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoadsPanAcrossUnloadedTiles)->Apply(BuiltTowns::EachTown)->Iterations(kPanFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoadsDrawCallsReplay)
    ->Apply(TownsAndZooms)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
}  // namespace
