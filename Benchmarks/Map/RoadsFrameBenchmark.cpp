#include "DrawCallsReplay.h"
#include "MonacoMapView.h"

#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <thread>

// A frame of the roads of Monte-Carlo at zoom 15 and 17 on a 480 by 320 view straight down, its road tiles loaded
// and uploaded, beside the renderer's replay of the same draw calls under the same camera: what the view and its
// roads layer add to the engine's drawing of their draw calls. The loops run on the engine's thread, so the times
// are the wall's, GL's rasterising included in both.
namespace
{
constexpr Library::CSize kSize{480, 320};
constexpr Library::DOUBLEPOSITION kMonteCarlo{742460.0, 4374180.0};

// The view at the zoom over Monte-Carlo with its roads layer, frames run until every visible road tile is loaded
// (the workers' results reach the engine thread between the frames).
Map::CRoadsGroup& RoadsAtZoom(const MonacoMapView& map, float zoom)
{
    Map::CRoadsGroup* roads = nullptr;
    map.OnEngine(
        [&]
        {
            C3DMapView& view = map.View();
            roads = static_cast<Map::CRoadsGroup*>(view.GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
            if (roads == nullptr)
                roads = static_cast<Map::CRoadsGroup*>(view.CreateGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
            Map::CViewCamera& camera = view.GetViewCamera();
            camera.SetPosition(kMonteCarlo, {});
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
    throw std::runtime_error("Monte-Carlo's road tiles do not load");
}

void BM_RoadsFrame(benchmark::State& state)
{
    const MonacoMapView map(kSize);
    const Map::CRoadsGroup& roads = RoadsAtZoom(map, static_cast<float>(state.range(0)));
    FrameReplay::Frames(state, map);
    state.counters["draw calls"] = static_cast<double>(roads.m_vecObjects.size());
}

void BM_RoadsDrawCallsReplay(benchmark::State& state)
{
    const MonacoMapView map(kSize);
    const Map::CRoadsGroup& roads = RoadsAtZoom(map, static_cast<float>(state.range(0)));
    FrameReplay::ReplayDrawCalls(state, map);
    state.counters["draw calls"] = static_cast<double>(roads.m_vecObjects.size());
}

BENCHMARK(BM_RoadsFrame)->Arg(15)->Arg(17)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoadsDrawCallsReplay)->Arg(15)->Arg(17)->UseRealTime()->Unit(benchmark::kMicrosecond);
}  // namespace
