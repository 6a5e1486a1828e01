#include "Library/Source/Threading/LFThreadPool.h"

#include "CSharedQueueBaseline.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <functional>
#include <thread>

// Many small tasks posted from one or four threads to four workers; each benchmark thread waits until its
// own batch has run.
namespace
{
constexpr size_t kWorkers = 4;
constexpr int kBatch = 1000;

struct CLFPool
{
    Library::LFThreadPool m_pool{"Benchmark pool", kWorkers};
    CLFPool() { m_pool.TryCreate(); }
    void Post(std::function<void()>&& work) { m_pool.Post(nullptr, 0, 0, std::move(work)); }
};

struct CBaselinePool
{
    CSharedQueueBaseline m_pool{kWorkers};
    void Post(std::function<void()>&& work) { m_pool.Post(std::move(work)); }
};

template <class POOL> void BM_PostAndRun(benchmark::State& state)
{
    static POOL pool;
    std::atomic<int> done{0};
    for (auto _ : state)
    {
        done = 0;
        for (int i = 0; i < kBatch; ++i)
        {
            pool.Post([&done] { done.fetch_add(1, std::memory_order_relaxed); });
        }
        while (done.load(std::memory_order_relaxed) != kBatch)
        {
            std::this_thread::yield();
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
}  // namespace

BENCHMARK_TEMPLATE(BM_PostAndRun, CLFPool)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_TEMPLATE(BM_PostAndRun, CBaselinePool)->Threads(1)->Threads(4)->UseRealTime();
