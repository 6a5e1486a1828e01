#include "MonacoMapView.h"

#include "Renderer/Source/3D/Engine/CEngine.h"

#include <benchmark/benchmark.h>
#include <proj.h>

#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

// The map view's own costs beside what they stand on, on a 256 by 192 view of Monaco straight down at 2000 units:
// a frame of the empty view (its input, camera model, level of detail, render cameras and visible area, then the
// engine's frame) beside the renderer's bare frame (the engine's start, update of no group and finish, under the
// same camera); and the view's screen-to-map and map-to-screen conversions of 1,000 seeded points beside PROJ's
// conversions of the same points between longitude and latitude and Web Mercator metres (EPSG:4326 and EPSG:3857).
// The loops run on the engine's thread, so the times are the wall's.
namespace
{
constexpr Library::CSize kSize{256, 192};
constexpr int kPoints = 1000;
constexpr float kFrameSeconds = 1.0f / 30.0f;

std::vector<Library::Point2i> ScreenPoints()
{
    std::mt19937 random(82);
    std::uniform_int_distribution<int> x(0, kSize.cx - 1);
    std::uniform_int_distribution<int> y(0, kSize.cy - 1);
    std::vector<Library::Point2i> points;
    for (int k = 0; k < kPoints; ++k)
        points.emplace_back(x(random), y(random));
    return points;
}

// The map positions under the screen points.
std::vector<Library::LONGPOSITION> MapPoints(const MonacoMapView& map)
{
    std::vector<Library::LONGPOSITION> points;
    map.OnEngine(
        [&]
        {
            for (const Library::Point2i& screen : ScreenPoints())
                points.push_back(map.View().ScreenToGeo(screen).l());
        });
    return points;
}

void BM_EmptyMapViewFrame(benchmark::State& state)
{
    const MonacoMapView map(kSize);
    map.OnEngine(
        [&]
        {
            for (auto _ : state)
                map.Window().Update(kFrameSeconds);
        });
}

void BM_BareEngineFrame(benchmark::State& state)
{
    const MonacoMapView map(kSize);
    map.OnEngine(
        [&]
        {
            Renderer::CEngine& engine = *Renderer::CEngine::ms_pEngine;
            const Renderer::CCamera camera = map.View().GetCamera();
            const std::vector<std::unique_ptr<Renderer::CGeometryGroup>> none;
            for (auto _ : state)
            {
                engine.StartFrame({}, nullptr);
                engine.Update(kFrameSeconds, camera, none);
                engine.FinishFrame(nullptr);
            }
        });
}

void BM_ViewScreenToGeo(benchmark::State& state)
{
    const MonacoMapView map(kSize);
    const std::vector<Library::Point2i> points = ScreenPoints();
    map.OnEngine(
        [&]
        {
            for (auto _ : state)
                for (const Library::Point2i& screen : points)
                    benchmark::DoNotOptimize(map.View().ScreenToGeo(screen));
        });
    state.SetItemsProcessed(state.iterations() * kPoints);
}

void BM_ViewGeoToScreen(benchmark::State& state)
{
    const MonacoMapView map(kSize);
    const std::vector<Library::LONGPOSITION> points = MapPoints(map);
    map.OnEngine(
        [&]
        {
            Library::Point2 screen;
            for (auto _ : state)
                for (const Library::LONGPOSITION& position : points)
                    benchmark::DoNotOptimize(map.View().GeoToScreen(screen, position));
        });
    state.SetItemsProcessed(state.iterations() * kPoints);
}

// PROJ's conversion of the view's map points, forward to metres or back from them.
void BM_Proj(benchmark::State& state, PJ_DIRECTION direction)
{
    PJ_CONTEXT* context = proj_context_create();
    PJ* crs = proj_create_crs_to_crs(context, "EPSG:4326", "EPSG:3857", nullptr);
    PJ* mercator = crs != nullptr ? proj_normalize_for_visualization(context, crs) : nullptr;
    proj_destroy(crs);
    if (mercator == nullptr)
    {
        proj_context_destroy(context);
        state.SkipWithError("PROJ has no EPSG:3857");
        return;
    }
    std::vector<PJ_COORD> points;
    {
        const MonacoMapView map(kSize);
        for (const Library::LONGPOSITION& position : MapPoints(map))
        {
            const PJ_COORD degrees = proj_coord(position.lX * 1e-5, position.lY * 1e-5, 0, 0);
            points.push_back(direction == PJ_FWD ? degrees : proj_trans(mercator, PJ_FWD, degrees));
        }
    }
    for (auto _ : state)
        for (const PJ_COORD& point : points)
            benchmark::DoNotOptimize(proj_trans(mercator, direction, point));
    state.SetItemsProcessed(state.iterations() * kPoints);
    proj_destroy(mercator);
    proj_context_destroy(context);
}

void BM_ProjToMercator(benchmark::State& state)
{
    BM_Proj(state, PJ_FWD);
}

void BM_ProjFromMercator(benchmark::State& state)
{
    BM_Proj(state, PJ_INV);
}
}  // namespace

BENCHMARK(BM_EmptyMapViewFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareEngineFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewScreenToGeo)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewGeoToScreen)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjToMercator)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProjFromMercator)->Unit(benchmark::kMicrosecond);
