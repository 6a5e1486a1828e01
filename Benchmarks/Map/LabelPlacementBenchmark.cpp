#include "Map/Source/Map/Views/Canvas/CCanvasView.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

// A frame's labels placed through the label region, each taken only when it covers none taken before, from 100 to
// 10,000 labels on a 1920 x 1080 screen; beside it the brute-force test of every pair of the same rectangles for
// overlap, the work that the region's test of each label against those taken stays under.
namespace
{
using Rect = Library::TRect<float>;

// Seeded labels of street-name and POI sizes anywhere on the screen.
std::vector<Rect> Labels(size_t count)
{
    std::mt19937 random(20270101);
    std::uniform_real_distribution<float> x(0.0f, 1920.0f);
    std::uniform_real_distribution<float> y(0.0f, 1080.0f);
    std::uniform_real_distribution<float> width(24.0f, 160.0f);
    std::uniform_real_distribution<float> height(12.0f, 28.0f);
    std::vector<Rect> labels;
    for (size_t i = 0; i < count; ++i)
    {
        const float left = x(random);
        const float top = y(random);
        labels.push_back({left, top, left + width(random), top + height(random)});
    }
    return labels;
}

void BM_RegionPlacesLabels(benchmark::State& state)
{
    const std::vector<Rect> labels = Labels(static_cast<size_t>(state.range(0)));
    size_t placed = 0;
    for (auto _ : state)
    {
        Map::CCollectionRegion region;
        region.m_Bounds = {0.0f, 0.0f, 1920.0f, 1080.0f};
        for (const Rect& label : labels)
            region.TryPlace(label);
        placed = region.m_vecRects.size();
        benchmark::DoNotOptimize(region.m_vecRects.data());
    }
    state.counters["placed"] = static_cast<double>(placed);
    state.counters["labels/s"] =
        benchmark::Counter(static_cast<double>(labels.size()), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_AllPairsOverlapTest(benchmark::State& state)
{
    const std::vector<Rect> labels = Labels(static_cast<size_t>(state.range(0)));
    size_t overlapping = 0;
    for (auto _ : state)
    {
        overlapping = 0;
        for (size_t i = 0; i < labels.size(); ++i)
            for (size_t j = i + 1; j < labels.size(); ++j)
                overlapping += labels[i].Overlaps(labels[j]) ? 1 : 0;
        benchmark::DoNotOptimize(overlapping);
    }
    state.counters["overlapping pairs"] = static_cast<double>(overlapping);
    state.counters["labels/s"] =
        benchmark::Counter(static_cast<double>(labels.size()), benchmark::Counter::kIsIterationInvariantRate);
}
}  // namespace

BENCHMARK(BM_RegionPlacesLabels)->RangeMultiplier(10)->Range(100, 10000);
BENCHMARK(BM_AllPairsOverlapTest)->RangeMultiplier(10)->Range(100, 10000);
