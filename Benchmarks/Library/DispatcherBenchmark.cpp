#include "CBareQueue.h"
#include "CDispatcherSession.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>

// The engine dispatcher beside a bare mutex + condition variable queue with one consumer thread.
namespace
{
struct CEngineDispatcher
{
    static void Post(std::function<void()> work)
    {
        CDispatcherSession::Dispatcher().Post("Benchmark", 0, 0, std::move(work));
    }
};

struct CBaseline
{
    static void Post(std::function<void()> work)
    {
        static CBareQueue queue;
        queue.Post(std::move(work));
    }
};

int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Returns once everything this thread posted before has run.
template <class QUEUE> void Flush()
{
    std::promise<void> done;
    QUEUE::Post([&done] { done.set_value(); });
    done.get_future().wait();
}

std::atomic<uint64_t> g_ran{0};

// One handler at a time: each post finds the consumer idle or about to sleep, as a setter from the user
// interface does. The counter is the time from the post to the start of the handler.
template <class QUEUE> void PostToRunLatency(benchmark::State& state)
{
    int64_t totalNs = 0;
    for (auto _ : state)
    {
        std::atomic<int64_t> ranAt{0};
        const int64_t postedAt = NowNs();
        QUEUE::Post([&ranAt] { ranAt.store(NowNs(), std::memory_order_release); });
        int64_t ran = 0;
        while ((ran = ranAt.load(std::memory_order_acquire)) == 0)
        {
        }
        totalNs += ran - postedAt;
    }
    state.counters["post_to_run_ns"] =
        benchmark::Counter(static_cast<double>(totalNs), benchmark::Counter::kAvgIterations);
}

// Batches of small handlers from every benchmark thread, each batch waited for to the end.
template <class QUEUE> void Throughput(benchmark::State& state)
{
    constexpr int kBatch = 1000;
    for (auto _ : state)
    {
        for (int i = 0; i < kBatch; ++i)
            QUEUE::Post([] { g_ran.fetch_add(1, std::memory_order_relaxed); });
        Flush<QUEUE>();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
}  // namespace

BENCHMARK_TEMPLATE(PostToRunLatency, CEngineDispatcher);
BENCHMARK_TEMPLATE(PostToRunLatency, CBaseline);
BENCHMARK_TEMPLATE(Throughput, CEngineDispatcher)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_TEMPLATE(Throughput, CBaseline)->Threads(1)->Threads(4)->UseRealTime();
