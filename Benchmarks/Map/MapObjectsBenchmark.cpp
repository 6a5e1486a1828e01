#include "DrawCallsReplay.h"
#include "MonacoMapView.h"

#include "Map/Source/Map/Groups/World/MapObjects/CMapObjectsGroup.h"
#include "Map/Source/Map/MapModel/CSDKMapModel.h"

#include "Renderer/Source/3D/Resources/CImage.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>
#include <random>
#include <vector>

// The map objects' costs beside what they stand on: 10,000 marker records added to a map model (each under the
// model lock, given its id) beside the same records pushed onto a plain vector; and a frame of a 512 by 384 view of
// Monaco with the 10,000 markers of one cluster layer (projected, sorted, placed against each other and drawn)
// beside the renderer's replay of the same frame's draw calls under the same camera: what the view, its layers and
// the clustering add to the drawing. The frames run on the engine's thread; their CPU column is the whole process's
// (llvmpipe's rasterising threads included), and "engine_ms" and "in_gl_ms" split the engine thread's CPU per frame
// into its own work and its time inside GL calls.
namespace
{
constexpr Library::CSize kSize{512, 384};
constexpr int kMarkers = 10000;
const Library::LONGPOSITION kHarbour(742460, 4373840);

std::shared_ptr<Library::CImage> MarkerImage()
{
    const std::vector<uint8_t> pixels(12 * 12 * 4, 0xC0);
    auto image = std::make_shared<Library::CImage>();
    image->Create(Library::C3DTypes::PfRGBA8888, 12, 12, pixels.data(), 1, true);
    return image;
}

// Seeded markers over the view's area around the harbour.
std::vector<Map::CMapMarker> MarkerRecords()
{
    std::mt19937 random(87);
    std::uniform_int_distribution<int32_t> x(-1500, 1500);
    std::uniform_int_distribution<int32_t> y(-1100, 1100);
    const std::shared_ptr<Library::CImage> image = MarkerImage();
    std::vector<Map::CMapMarker> records(kMarkers);
    for (Map::CMapMarker& marker : records)
    {
        marker.m_position = Library::DOUBLEPOSITION(kHarbour.lX + x(random), kHarbour.lY + y(random));
        marker.m_image = image;
        marker.m_imageAnchor = Library::Point2(0.5f, 1.0f);
        marker.m_imageCollision = true;
    }
    return records;
}

void BM_AddMarkersToTheModel(benchmark::State& state)
{
    const std::vector<Map::CMapMarker> records = MarkerRecords();
    for (auto _ : state)
    {
        const std::shared_ptr<Map::ISDKMapModel> model = Map::CSDKMapModel::Create();
        for (Map::CMapMarker marker : records)
        {
            const std::lock_guard lock(model->m_lock);
            model->AddObjectImpl(marker);
        }
        benchmark::DoNotOptimize(model->GetObjects(Map::CMapMarker::Tag{}).data());
    }
}

void BM_PushMarkersOntoAVector(benchmark::State& state)
{
    const std::vector<Map::CMapMarker> records = MarkerRecords();
    for (auto _ : state)
    {
        std::vector<Map::CMapMarker> held;
        for (const Map::CMapMarker& marker : records)
            held.push_back(marker);
        benchmark::DoNotOptimize(held.data());
    }
}

// The view with the markers in one cluster layer, after the frames that made their drawables.
void ShowClusteredMarkers(const MonacoMapView& map)
{
    map.OnEngine(
        [&]
        {
            Map::CClusterLayer cluster;
            const std::lock_guard lock(map.Model().m_lock);
            for (Map::CMapMarker marker : MarkerRecords())
            {
                map.Model().AddObjectImpl(marker);
                cluster.m_markerIds.push_back(marker.GetId());
            }
            map.Model().AddObjectImpl(cluster);
        });
    map.OnEngine(
        [&]
        {
            for (int frame = 0; frame < 3; ++frame)
                map.Window().Update(FrameReplay::kFrameSeconds);
        });
}

void BM_FrameWithClusteredMarkers(benchmark::State& state)
{
    const MonacoMapView map(kSize);
    ShowClusteredMarkers(map);
    size_t drawn = 0;
    map.OnEngine(
        [&]
        {
            FrameReplay::MeasuredFrames(state, [&] { map.Window().Update(FrameReplay::kFrameSeconds); });
            drawn = static_cast<Map::CMapObjectsGroup*>(
                        map.View().GetGeometryGroupByClass(&Map::CMapObjectsGroup::m_ClassInfo))
                        ->GetMarkerDraws()
                        .size();
        });
    state.counters["projected"] = static_cast<double>(drawn);
}

void BM_ClusteredMarkersDrawCallsReplay(benchmark::State& state)
{
    const MonacoMapView map(kSize);
    ShowClusteredMarkers(map);
    FrameReplay::ReplayDrawCalls(state, map);
}
}  // namespace

BENCHMARK(BM_AddMarkersToTheModel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushMarkersOntoAVector)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithClusteredMarkers)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClusteredMarkersDrawCallsReplay)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);
