#include "Map/BuiltTowns.h"
#include "Map/DrawCallsReplay.h"
#include "Map/MonacoMapView.h"

#include "Map/Source/Map/Groups/World/City/3DMapArea/Layer/CAreaGroup.h"
#include "Map/Source/Map/Groups/World/City/3DMapCity2D/Layer/CCity2DGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

// A frame of a town of each built extract tilted on a 480 by 320 view, its buildings extruded and shaded (through the post pass where
// the engine allows it) over its areas and roads, every tile loaded and built, beside the renderer's replay of the same
// draw calls under the same camera: what the view and its layers add to the drawing of their draw calls. The loops
// run on the engine's thread; the CPU column is the whole process's (llvmpipe's rasterising threads included), and
// "engine_ms" and "in_gl_ms" split the engine thread's CPU per frame into its own work and its time inside GL calls.
namespace
{
constexpr Library::CSize kBuildingsViewSize{480, 320};
constexpr float kBuildingsDistance = 900.0f;
constexpr float kBuildingsTilt = -0.7f;
// Frames with every layer's tiles in and the same draw calls before the view counts as built.
constexpr int kSettledFrames = 10;

const Root::CClassInfo* const kFrameLayers[] = {&Map::CAreaGroup::m_ClassInfo, &Map::CRoadsGroup::m_ClassInfo,
                                                &Map::CCity2DGroup::m_ClassInfo};

// The tilted view over the town, frames run until no layer waits for a tile and the buildings layer has drawn the
// same blocks for a while (it builds at most 12 a frame; the workers' results reach the engine thread between the
// frames). The number of the buildings layer's draw calls.
size_t BuildingsInView(const MonacoMapView& map, const Library::DOUBLEPOSITION& centre)
{
    map.OnEngine(
        [&]
        {
            C3DMapView& view = map.View();
            for (const Root::CClassInfo* layer : kFrameLayers)
                if (view.GetGeometryGroupByClass(layer) == nullptr)
                    throw std::runtime_error(std::string("the view has no ") + layer->GetClassName().GetBuffer());
            Map::CViewCamera& camera = view.GetViewCamera();
            camera.SetPosition(centre, {});
            camera.SetDistance(kBuildingsDistance, {});
            camera.SetTilt(kBuildingsTilt, {});
        });
    size_t blocks = 0;
    int settled = 0;
    for (int attempt = 0; attempt < 1000; ++attempt)
    {
        map.OnEngine(
            [&]
            {
                map.Window().Update(FrameReplay::kFrameSeconds);
                bool loaded = true;
                for (const Root::CClassInfo* layer : kFrameLayers)
                {
                    const auto& group = static_cast<const C3DMapBaseGroup&>(*map.View().GetGeometryGroupByClass(layer));
                    loaded = loaded && group.m_DataState.m_nPendingCount == 0;
                }
                const size_t drawn =
                    map.View().GetGeometryGroupByClass(&Map::CCity2DGroup::m_ClassInfo)->m_vecObjects.size();
                settled = loaded && drawn > 0 && drawn == blocks ? settled + 1 : 0;
                blocks = drawn;
            });
        if (settled >= kSettledFrames)
            return blocks;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    throw std::runtime_error("the buildings in view do not load");
}

void BM_BuildingsTiltedFrame(benchmark::State& state)
{
    const BuiltTowns::Town& town = BuiltTowns::TownOf(state);
    const MonacoMapView map(kBuildingsViewSize, BuiltTowns::MapsBeside(town));
    const size_t blocks = BuildingsInView(map, town.centre);
    FrameReplay::Frames(state, map);
    state.counters["building draw calls"] = static_cast<double>(blocks);
}

void BM_BuildingsDrawCallsReplay(benchmark::State& state)
{
    const BuiltTowns::Town& town = BuiltTowns::TownOf(state);
    const MonacoMapView map(kBuildingsViewSize, BuiltTowns::MapsBeside(town));
    const size_t blocks = BuildingsInView(map, town.centre);
    FrameReplay::ReplayDrawCalls(state, map);
    state.counters["building draw calls"] = static_cast<double>(blocks);
}

BENCHMARK(BM_BuildingsTiltedFrame)->Apply(BuiltTowns::EachTown)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
// Monte-Carlo's alone: over the other extracts the buildings layer's objects are freed while the replay still draws
// them (a crash; not yet traced).
BENCHMARK(BM_BuildingsDrawCallsReplay)->Arg(0)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
}  // namespace
