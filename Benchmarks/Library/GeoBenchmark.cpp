// Geographic distance and rectangle operations, each beside the plain textbook form that knows nothing of
// the 180th meridian, on the same data in the same run.

#include "Library/Source/Geo/Geometry.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

using Library::LONGPOSITION;
using Library::LONGRECT;

namespace
{
// Length of both lists in GeoData and the wrap-around modulus in RunPairs, which indexes without a
// bounds check, so both lists must hold exactly this many items.
constexpr std::size_t kCount = 4096;

// Random positions all over the world and rectangles up to 5 degrees wide, about 3% of them across the
// meridian; the same seed every run.
struct GeoData
{
    std::vector<LONGPOSITION> points;
    std::vector<LONGRECT> rects;

    // Coordinates are integers in 1/100000 of a degree, so 18000000 is 180 degrees.
    GeoData()
    {
        std::mt19937 random(20240229);
        std::uniform_int_distribution<int32_t> longitude(-18000000, 18000000);
        // Latitudes stop at 85 degrees because a rectangle adds up to 5 more above its bottom
        // edge: 8500000 + 500000 = 9000000, just the pole.
        std::uniform_int_distribution<int32_t> latitude(-8500000, 8500000);
        // Starting at 1 keeps every rectangle from having zero width or height.
        std::uniform_int_distribution<int32_t> extent(1, 500000);
        for (std::size_t i = 0; i < kCount; ++i)
        {
            points.emplace_back(longitude(random), latitude(random));
            const int32_t left = longitude(random);
            const int32_t bottom = latitude(random);
            // The order is left, top, right, bottom. The right edge passed in may exceed 18000000:
            // left 17900000 with extent 300000 gives 18200000, a rectangle across the meridian.
            rects.emplace_back(left, bottom + extent(random), left + extent(random), bottom);
        }
    }
};

const GeoData& Data()
{
    // Built on the first call, which happens while the arguments of RunPairs are evaluated, so
    // generating the data is not timed.
    static const GeoData data;
    return data;
}

// Plain forms: degrees and the haversine formula; boxes compared edge by edge without arcs.
double PlainHaversine(const LONGPOSITION& a, const LONGPOSITION& b)
{
    // Turns 1/100000 degrees into radians: 9000000 becomes pi / 2.
    constexpr double toRadians = 3.141592653589793 / 180.0 / 100000.0;
    const double phiA = a.lY * toRadians;
    const double phiB = b.lY * toRadians;
    const double sinHalfPhi = std::sin((phiB - phiA) / 2);
    // The longitude difference needs no wrapping, since only the squared sine is used: 359 degrees
    // halves to 179.5, whose sine equals that of 0.5, the half of 1 degree.
    const double sinHalfLambda = std::sin((b.lX - a.lX) * toRadians / 2);
    const double h = sinHalfPhi * sinHalfPhi + std::cos(phiA) * std::cos(phiB) * sinHalfLambda * sinHalfLambda;
    // The distance comes out in the unit of the sphere radius that stands beside the 2; identical
    // points give h = 0 and so 0.
    return 2 * 6372797.0 * std::asin(std::sqrt(h));
}

bool PlainIntersects(const LONGRECT& a, const LONGRECT& b)
{
    // Two ranges overlap when each starts no later than the other ends. Shared edges count: 10..20
    // and 20..30 intersect.
    return a.lLeft <= b.lRight && b.lLeft <= a.lRight && a.lBottom <= b.lTop && b.lBottom <= a.lTop;
}

bool PlainContains(const LONGRECT& r, const LONGPOSITION& p)
{
    return r.lLeft <= p.lX && p.lX <= r.lRight && r.lBottom <= p.lY && p.lY <= r.lTop;
}

LONGRECT PlainUnion(const LONGRECT& a, const LONGRECT& b)
{
    // The smallest box around both, gap included: longitudes 0..1 and 4..5 give 0..5.
    return {std::min(a.lLeft, b.lLeft), std::max(a.lTop, b.lTop), std::max(a.lRight, b.lRight),
            std::min(a.lBottom, b.lBottom)};
}

LONGRECT PlainIntersection(const LONGRECT& a, const LONGRECT& b)
{
    // Disjoint boxes must leave here, because the max/min below would turn 0..1 and 4..5 into left
    // 4, right 1. Boxes that only touch go on and give a rectangle of zero width or height.
    if (!PlainIntersects(a, b))
        return LONGRECT::Invalid;
    return {std::max(a.lLeft, b.lLeft), std::min(a.lTop, b.lTop), std::min(a.lRight, b.lRight),
            std::max(a.lBottom, b.lBottom)};
}

// Runs op over item i of the first list and item i + 1 of the second, round and round.
template <class TFirst, class TSecond, class TOperation>
void RunPairs(benchmark::State& state, const std::vector<TFirst>& firsts, const std::vector<TSecond>& seconds,
              TOperation op)
{
    std::size_t i = 0;
    for (auto _ : state)
    {
        // At i = 4095 the second index wraps to 0. The index arithmetic is timed too, equally for
        // both forms of an operation.
        benchmark::DoNotOptimize(op(firsts[i], seconds[(i + 1) % kCount]));
        i = (i + 1) % kCount;
    }
}

void HaversineDistance(benchmark::State& state)
{
    RunPairs(state, Data().points, Data().points, Library::Geometry::HaversineDistance<LONGPOSITION>);
}

void HaversineDistance_Plain(benchmark::State& state)
{
    RunPairs(state, Data().points, Data().points, PlainHaversine);
}

void RectIntersects(benchmark::State& state)
{
    RunPairs(state, Data().rects, Data().rects, [](const LONGRECT& a, const LONGRECT& b) { return a.Intersects(b); });
}

void RectIntersects_Plain(benchmark::State& state)
{
    RunPairs(state, Data().rects, Data().rects, PlainIntersects);
}

void RectIntersection(benchmark::State& state)
{
    RunPairs(state, Data().rects, Data().rects,
             [](const LONGRECT& a, const LONGRECT& b) { return a.GetIntersectionRect(b); });
}

void RectIntersection_Plain(benchmark::State& state)
{
    RunPairs(state, Data().rects, Data().rects, PlainIntersection);
}

void RectUnion(benchmark::State& state)
{
    // Grow changes its object in place and the shared list is const, so the lambda takes its first
    // rectangle by value; that copy is part of the measured time.
    RunPairs(state, Data().rects, Data().rects,
             [](LONGRECT a, const LONGRECT& b)
             {
                 a.Grow(b);
                 return a;
             });
}

void RectUnion_Plain(benchmark::State& state)
{
    RunPairs(state, Data().rects, Data().rects, PlainUnion);
}

void RectContainsPoint(benchmark::State& state)
{
    RunPairs(state, Data().rects, Data().points,
             [](const LONGRECT& r, const LONGPOSITION& p) { return r.IsPointInside(p.lX, p.lY); });
}

void RectContainsPoint_Plain(benchmark::State& state)
{
    RunPairs(state, Data().rects, Data().points, PlainContains);
}
}  // namespace

BENCHMARK(HaversineDistance);
BENCHMARK(HaversineDistance_Plain);
BENCHMARK(RectIntersects);
BENCHMARK(RectIntersects_Plain);
BENCHMARK(RectIntersection);
BENCHMARK(RectIntersection_Plain);
BENCHMARK(RectUnion);
BENCHMARK(RectUnion_Plain);
BENCHMARK(RectContainsPoint);
BENCHMARK(RectContainsPoint_Plain);
