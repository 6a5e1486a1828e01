#include "Map/DrawCallsReplay.h"
#include "Map/MonacoMapView.h"

#include "Map/Source/Map/Groups/World/City/CAddressPointGroup.h"
#include "Map/Source/Map/Groups/World/City/CCityCenterGroup.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/Pois/CPoisGroup.h"
#include "Map/Source/Map/Groups/World/SpeedCams/CSpeedCamsGroup.h"

#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CFontDrawer.h"
#include "Renderer/Source/3D/Objects/Fonts/Collector/CStringsCollector.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>

// A frame of Monte-Carlo with every point layer at zoom 16 and 18 on a 480 by 320 view straight down, the layers'
// tiles loaded and their labels faded in, beside the renderer's replay of the same draw calls under the same camera:
// what the point layers and the label collections add to the drawing of their draw calls. The loops run on the
// engine's thread; the CPU column is the whole process's (the map reader's workers and Mesa's threads included),
// per frame, and the medians of five runs are reported.
namespace
{
constexpr Library::CSize kViewSize{480, 320};
constexpr Library::DOUBLEPOSITION kMonteCarloCasino{742460.0, 4374180.0};
// Frames run once the tiles are in, so that every label has faded in.
constexpr int kFadeInFrames = 30;

const Root::CClassInfo* const kPointLayers[] = {
    &Map::CCityCenterGroup::m_ClassInfo, &Map::CPoisGroup::m_ClassInfo, &Map::CAddressPointGroup::m_ClassInfo,
    &Map::CSpeedCamsGroup::m_ClassInfo, &Map::CCollectionsGroup::m_ClassInfo};

// The view at the zoom over Monte-Carlo, frames run until no point layer waits for a tile and then until the labels
// have faded in (the workers' results reach the engine thread between the frames).
void PointLayersAtZoom(const MonacoMapView& map, float zoom)
{
    map.OnEngine(
        [&]
        {
            C3DMapView& view = map.View();
            for (const Root::CClassInfo* layer : kPointLayers)
                if (view.GetGeometryGroupByClass(layer) == nullptr)
                    throw std::runtime_error(std::string("the view has no ") + layer->GetClassName().GetBuffer());
            Map::CViewCamera& camera = view.GetViewCamera();
            camera.SetPosition(kMonteCarloCasino, {});
            camera.SetDistance(view.ConvertZoomLevelToDistance(zoom), {});
        });
    for (int attempt = 0; attempt < 500; ++attempt)
    {
        bool loaded = true;
        map.OnEngine(
            [&]
            {
                map.Window().Update(FrameReplay::kFrameSeconds);
                for (const Root::CClassInfo* layer : kPointLayers)
                {
                    const auto& group = static_cast<const C3DMapBaseGroup&>(*map.View().GetGeometryGroupByClass(layer));
                    loaded = loaded && group.m_DataState.m_nPendingCount == 0;
                }
            });
        if (loaded)
        {
            map.OnEngine(
                [&]
                {
                    for (int frame = 0; frame < kFadeInFrames; ++frame)
                        map.Window().Update(FrameReplay::kFrameSeconds);
                });
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("Monte-Carlo's point tiles do not load");
}

// The counts of the view's last frame: the label requests its layers handed to the collections, the labels placed that
// a tap picks (names, POIs and cameras; house numbers are not picked), and the string collector's draw calls.
void CountFrame(benchmark::State& state, const MonacoMapView& map)
{
    map.OnEngine(
        [&]
        {
            const Renderer::CStringsCollector* texts = Renderer::CEngine::ms_pEngine->GetFontDrawer().GetCollector();
            state.counters["text draw calls"] =
                texts != nullptr ? static_cast<double>(texts->GetDrawCalls().size()) : 0.0;
            const auto& collections = static_cast<const Map::CCollectionsGroup&>(
                *map.View().GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
            uint32_t requests = 0;
            for (const auto& group : collections.GetStats().Collections())
                requests += group.m_nAll;
            state.counters["label requests"] = static_cast<double>(requests);
            state.counters["tappable labels"] = static_cast<double>(map.View().GetScreenLabels().Labels().size());
        });
}

void BM_PointLayersFrame(benchmark::State& state)
{
    const MonacoMapView map(kViewSize);
    PointLayersAtZoom(map, static_cast<float>(state.range(0)));
    FrameReplay::Frames(state, map);
    CountFrame(state, map);
}

void BM_PointLayersDrawCallsReplay(benchmark::State& state)
{
    const MonacoMapView map(kViewSize);
    PointLayersAtZoom(map, static_cast<float>(state.range(0)));
    FrameReplay::ReplayDrawCalls(state, map);
    CountFrame(state, map);
}

// Zoom 16 and 18, the process's CPU and the wall's time per frame, the medians of five runs.
void AtBothZooms(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(16)
        ->Arg(18)
        ->MeasureProcessCPUTime()
        ->UseRealTime()
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_PointLayersFrame)->Apply(AtBothZooms);
BENCHMARK(BM_PointLayersDrawCallsReplay)->Apply(AtBothZooms);
}  // namespace
