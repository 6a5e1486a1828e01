#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include "CBatchCompletion.h"
#include "CSharedQueueBaseline.h"
#include "CorePinning.h"

#include <benchmark/benchmark.h>

#include <functional>

// Throughput of four workers fed by one or four posting threads: each poster queues a batch of small tasks and
// waits, blocked, until its batch has run. Every pool gets the same tasks, the same std::function made from the
// same lambda. Workers are pinned to the first four cores of the run and posters to the cores after them.
namespace
{
constexpr size_t kWorkers = 4;
constexpr int kBatch = 1000;

struct CLFPool
{
    Library::LFThreadPool m_pool{"Benchmark pool", kWorkers};
    CLFPool()
    {
        m_pool.TryCreate();
        BenchmarkCores::PinConsumers(kWorkers, [this](std::function<void()>&& work) { Post(std::move(work)); });
    }
    void Post(std::function<void()>&& work) { m_pool.Post(nullptr, 0, 0, std::move(work)); }
};

struct CQueuePool
{
    Library::CThreadPool<> m_pool{"Benchmark queue pool", kWorkers};
    CQueuePool()
    {
        m_pool.TryCreate();
        BenchmarkCores::PinConsumers(kWorkers, [this](std::function<void()>&& work) { Post(std::move(work)); });
    }
    void Post(std::function<void()>&& work) { m_pool.Post(nullptr, 0, 0, std::move(work)); }
};

struct CBaselinePool
{
    CSharedQueueBaseline m_pool{kWorkers};
    CBaselinePool()
    {
        BenchmarkCores::PinConsumers(kWorkers, [this](std::function<void()>&& work) { Post(std::move(work)); });
    }
    void Post(std::function<void()>&& work) { m_pool.Post(std::move(work)); }
};

template <class POOL> void PostAndRun(benchmark::State& state)
{
    BenchmarkCores::PinProducer(kWorkers, static_cast<size_t>(state.thread_index()));
    static POOL pool;
    CBatchCompletion batch;
    for (auto _ : state)
    {
        batch.Start(kBatch);
        for (int i = 0; i < kBatch; ++i)
        {
            pool.Post([&batch] { batch.TaskDone(); });
        }
        batch.Wait();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
}  // namespace

BENCHMARK_TEMPLATE(PostAndRun, CLFPool)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_TEMPLATE(PostAndRun, CQueuePool)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_TEMPLATE(PostAndRun, CBaselinePool)->Threads(1)->Threads(4)->UseRealTime();
