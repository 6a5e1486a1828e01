// The ribbon of a 48 km route on the built Monaco (computed from the A8 west of Monaco to Avenue Paul Doumer in
// Roquebrune and back, 24 km, and driven twice: it ends where it starts), built in one piece by the path ribbon
// builder, beside the floor it adds to: the same number of vertices written from the route's points. Both report
// the route's kilometres and points and the vertices written.

#include "Map/Source/Map/Groups/World/Route/RoutePartPoints.h"
#include "Map/Source/Map/Utils/Path/CPathGeometryInput.h"
#include "Map/Source/Map/Utils/PathRibbon/CPathGeometryCollector.h"
#include "Map/Source/Map/Utils/PathRibbon/PathRibbon.h"

#include "DriveReplay/DriveRun.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

namespace
{
const Library::LONGPOSITION kA8West(734906, 4374413);
const Library::LONGPOSITION kPaulDoumerEast(747433, 4375724);
// Map units of latitude: the route's ribbon about 6 pixels wide seen from 1 km.
constexpr float kWidth = 20.0f;

// The loop's points, leg after leg and then the loop once more, each joint kept once.
std::vector<CPathPoint> RoutePoints()
{
    MorvaTest::ScopedMorvaRoots roots;
    Library::Filesystem::FileInitialize("res", "app");
    std::filesystem::copy(MorvaTest::DefaultMapsFolder(), roots.Writable("maps"),
                          std::filesystem::copy_options::recursive);
    DriveReplay::CDriveRun run({});
    const std::shared_ptr<Routing::IRoute> route = run.ComputeRoute({kA8West, kPaulDoumerEast, kA8West});
    Library::Filesystem::FileInitialize("", "");
    if (route == nullptr)
        throw std::runtime_error("no route: " + run.Log().Text());
    std::vector<CPathPoint> points;
    for (int round = 0; round < 2; ++round)
    {
        for (size_t k = 0; k < route->PartCount(); ++k)
        {
            std::vector<CPathPoint> leg = Map::RoutePartPoints(*route->At(k), 0.0);
            const bool joint = !points.empty() && !leg.empty() && points.back().position == leg.front().position;
            const double offset = points.empty() ? 0.0 : points.back().distance;
            for (CPathPoint& point : leg)
                point.distance += offset;
            points.insert(points.end(), leg.begin() + (joint ? 1 : 0), leg.end());
        }
    }
    return points;
}

const std::vector<CPathPoint>& Points()
{
    static const std::vector<CPathPoint> points = RoutePoints();
    return points;
}

CPathGeometryInput PreparedInput()
{
    CPathGeometryInput input(Points());
    input.SetWidth(kWidth);
    input.PrepareInput();
    return input;
}

void Report(benchmark::State& state, size_t vertices)
{
    state.counters["points"] = static_cast<double>(Points().size());
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["km"] = Points().back().distance / 1000.0;
}

void BM_RouteRibbon(benchmark::State& state)
{
    const CPathGeometryInput input = PreparedInput();
    std::vector<CPathGeometryCollector::TVertex> vertices;
    std::vector<uint16_t> indices;
    for (auto _ : state)
    {
        vertices.clear();
        indices.clear();
        CPathGeometryCollector strip(vertices, indices);
        BuildPathRibbon(input, 1.0f, strip);
        benchmark::DoNotOptimize(vertices.data());
    }
    Report(state, vertices.size());
}

// As many vertices as the ribbon has, each from a point of the route: what writing them costs at the least.
void BM_RouteRibbonVertexFloor(benchmark::State& state)
{
    const CPathGeometryInput input = PreparedInput();
    std::vector<CPathGeometryCollector::TVertex> ribbon;
    std::vector<uint16_t> ribbonIndices;
    CPathGeometryCollector built(ribbon, ribbonIndices);
    BuildPathRibbon(input, 1.0f, built);
    const size_t count = ribbon.size();
    std::vector<CPathGeometryCollector::TVertex> vertices;
    std::vector<uint16_t> indices;
    for (auto _ : state)
    {
        vertices.clear();
        indices.clear();
        for (size_t k = 0; k < count; ++k)
        {
            const CPathPoint& point = input.GetPoint(static_cast<int>(k % static_cast<size_t>(input.GetSize())));
            vertices.emplace_back(
                Library::Point3(static_cast<float>(point.position.lX), 0.0f, static_cast<float>(point.position.lY)),
                Library::Point2(0.0f, static_cast<float>(point.distance)));
            indices.push_back(static_cast<uint16_t>(k));
        }
        benchmark::DoNotOptimize(vertices.data());
    }
    Report(state, vertices.size());
}
}  // namespace

BENCHMARK(BM_RouteRibbon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RouteRibbonVertexFloor)->Unit(benchmark::kMicrosecond);
