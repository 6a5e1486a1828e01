// Moving a route trace far along a long route, beside a walk that sums the same geometry segment by segment.

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"

#include "Routing/Support/LineRoute.h"

#include "Library/Source/Geo/Geometry.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kElements = 1000;
constexpr int kPointsPerElement = 5;

// Elements of four segments each, in a gentle zig-zag eastwards from Monaco.
std::vector<RoutingTest::ElementPoints> ZigZag()
{
    std::vector<RoutingTest::ElementPoints> elements;
    Library::LONGPOSITION at(742000, 4373000);
    for (int e = 0; e < kElements; ++e)
    {
        RoutingTest::ElementPoints points{at};
        for (int p = 1; p < kPointsPerElement; ++p)
        {
            at = {at.lX + 20, at.lY + (p % 2 == 0 ? 7 : -7)};
            points.push_back(at);
        }
        elements.push_back(points);
    }
    return elements;
}

struct Fixture
{
    std::vector<RoutingTest::ElementPoints> elements = ZigZag();
    std::shared_ptr<RouteCompute::CRoute> route = RoutingTest::LineRoute({elements});
    double distance = 0.97 * route->Length();  // near the end: the far case
};

const Fixture& TheFixture()
{
    static const Fixture fixture;
    return fixture;
}

void BM_RouteTraceMoveByDist(benchmark::State& state)
{
    const Fixture& fixture = TheFixture();
    for (auto _ : state)
    {
        Routing::CRouteTrace trace(fixture.route, 0, 0);
        benchmark::DoNotOptimize(trace.MoveByDist(fixture.distance, false));
        benchmark::DoNotOptimize(trace.m_position);
    }
}
BENCHMARK(BM_RouteTraceMoveByDist);

// Baseline: the same place found by walking every segment from the start.
void BM_LinearGeometryWalk(benchmark::State& state)
{
    const Fixture& fixture = TheFixture();
    for (auto _ : state)
    {
        double left = fixture.distance;
        Library::DOUBLEPOSITION place;
        for (const RoutingTest::ElementPoints& points : fixture.elements)
        {
            for (size_t i = 1; i < points.size() && left >= 0.0; ++i)
            {
                const double step = Library::Geometry::HaversineDistance(points[i - 1], points[i]);
                if (step > left)
                {
                    const double f = left / step;
                    place = {points[i - 1].lX + f * (points[i].lX - points[i - 1].lX),
                             points[i - 1].lY + f * (points[i].lY - points[i - 1].lY)};
                }
                left -= step;
            }
            if (left < 0.0)
                break;
        }
        benchmark::DoNotOptimize(place);
    }
}
BENCHMARK(BM_LinearGeometryWalk);
}  // namespace
