// The open set of a route search: every entry pushed, then every one taken out, smallest priority first, beside a
// std::priority_queue of the same entries ordered by the same key.

#include "Routing/Source/Routing/Common/PriorityFront/PriorityFrontFactory.h"

#include "Routing/Source/Routing/Common/Settings/CRoutingSettings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <queue>
#include <random>
#include <vector>

namespace
{
using RouteCompute::PriorityFrontEntries;
using RouteCompute::PriorityFrontEntry;
using RouteCompute::PriorityFrontFactory;

const Library::LONGPOSITION kStart(742000, 4374000);

// count entries of random priorities along a line east of the start, the same ones in every run.
struct Entries
{
    explicit Entries(size_t count);

    PriorityFrontEntries store;
    std::vector<PriorityFrontEntry*> all;
};

Entries::Entries(size_t count)
{
    std::mt19937 random(42);
    std::uniform_real_distribution<double> priorities(0.0, 100000.0);
    for (size_t i = 0; i < count; ++i)
    {
        CGraphElement element;
        element.m_nRoadOffset = uint32_t(i + 1);
        element.m_dLength = 1.0;
        element.SetFromPosition({kStart.lX + int32_t(i), kStart.lY, 0});
        element.SetToPosition({kStart.lX + int32_t(i) + 1, kStart.lY, 0});
        const double priority = priorities(random);
        all.push_back(PriorityFrontFactory::CreateRegularPriorityFrontEntry(
            store, priority, priority, element, nullptr, 0, 0, 0, 0.0, RouteCompute::PriorityFrontEntry::kNoRC4Stretch,
            {}, nullptr, nullptr));
    }
}

void BM_PriorityFrontPushPop(benchmark::State& state)
{
    const Entries entries(size_t(state.range(0)));
    std::vector<std::unique_ptr<RouteCompute::PriorityFront>> fronts;
    RouteCompute::PriorityFront* front = PriorityFrontFactory::CreatePriorityFront(
        fronts, PriorityFrontFactory::Plain, Library::LONGPOSITION::Invalid, Routing::CRoutingSettings(false));
    for (auto _ : state)
    {
        for (PriorityFrontEntry* entry : entries.all)
            front->Add(entry);
        while (PriorityFrontEntry* first = front->RemoveFirstEntry())
            benchmark::DoNotOptimize(first);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PriorityFrontPushPop)->Arg(1 << 10)->Arg(1 << 16);

// Baseline: the standard heap of the same entries by their priority.
void BM_StdPriorityQueuePushPop(benchmark::State& state)
{
    const Entries entries(size_t(state.range(0)));
    const auto later = [](const PriorityFrontEntry* a, const PriorityFrontEntry* b)
    { return a->GetNodePriority() > b->GetNodePriority(); };
    std::priority_queue<PriorityFrontEntry*, std::vector<PriorityFrontEntry*>, decltype(later)> queue(later);
    for (auto _ : state)
    {
        for (PriorityFrontEntry* entry : entries.all)
            queue.push(entry);
        while (!queue.empty())
        {
            benchmark::DoNotOptimize(queue.top());
            queue.pop();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StdPriorityQueuePushPop)->Arg(1 << 10)->Arg(1 << 16);
}  // namespace
