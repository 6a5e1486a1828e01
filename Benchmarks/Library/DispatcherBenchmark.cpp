#include "CBareQueue.h"
#include "CBatchCompletion.h"
#include "CDispatcherSession.h"
#include "CLatencySamples.h"
#include "CorePinning.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>

// The engine dispatcher beside a bare mutex + condition variable queue with one consumer thread. Both take the same
// std::function made from the same lambda. The consumer runs on the first core of the run, the posting threads on
// the cores after it.
namespace
{
struct CEngineDispatcher
{
    static void Post(std::function<void()>&& work)
    {
        CDispatcherSession::Dispatcher().Post("Benchmark", 0, 0, std::move(work));
    }
};

struct CBaseline
{
    static void Post(std::function<void()>&& work) { Queue().Post(std::move(work)); }

private:
    static CBareQueue& Queue()
    {
        static CBareQueue queue;
        [[maybe_unused]] static const bool pinned =
            (BenchmarkCores::PinConsumers(1, [](std::function<void()>&& work) { queue.Post(std::move(work)); }),
             true);
        return queue;
    }
};

int64_t NowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Long enough for the consumer to go back to sleep on its empty queue after the handler before.
constexpr auto kParkingTime = std::chrono::microseconds(200);

// Post-to-run latency with the consumer asleep on an empty queue, as for a setter called from the user interface:
// the time from the post to the start of the handler, wake-up included. The poster waits for the handler on its
// own core.
template <class QUEUE> void PostToRunParked(benchmark::State& state)
{
    BenchmarkCores::PinProducer(1, 0);
    CLatencySamples latencies;
    for (auto _ : state)
    {
        std::this_thread::sleep_for(kParkingTime);
        std::atomic<int64_t> startedAt{0};
        const int64_t postedAt = NowNs();
        QUEUE::Post([&startedAt] { startedAt.store(NowNs(), std::memory_order_release); });
        int64_t started = 0;
        while ((started = startedAt.load(std::memory_order_acquire)) == 0)
        {
        }
        latencies.Add(state, started - postedAt);
    }
    latencies.Report(state);
}

// Post-to-run latency with the consumer awake: the handler is posted while the consumer runs the one before it,
// which returns only once the post is done. The time from the end of that handler to the start of the posted one
// is what the queue adds between two handlers of a busy consumer.
template <class QUEUE> void PostToRunAwake(benchmark::State& state)
{
    BenchmarkCores::PinProducer(1, 0);
    CLatencySamples latencies;
    for (auto _ : state)
    {
        std::atomic<bool> busy{false};
        std::atomic<bool> posted{false};
        std::atomic<int64_t> busyEndedAt{0};
        std::atomic<int64_t> startedAt{0};
        QUEUE::Post(
            [&]
            {
                busy.store(true, std::memory_order_release);
                while (!posted.load(std::memory_order_acquire))
                {
                }
                busyEndedAt.store(NowNs(), std::memory_order_release);
            });
        while (!busy.load(std::memory_order_acquire))
        {
        }
        QUEUE::Post([&startedAt] { startedAt.store(NowNs(), std::memory_order_release); });
        posted.store(true, std::memory_order_release);
        int64_t started = 0;
        while ((started = startedAt.load(std::memory_order_acquire)) == 0)
        {
        }
        latencies.Add(state, started - busyEndedAt.load(std::memory_order_acquire));
    }
    latencies.Report(state);
}

// Batches of small handlers from every benchmark thread, each batch waited for, blocked, to the end.
template <class QUEUE> void Throughput(benchmark::State& state)
{
    constexpr int kBatch = 1000;
    BenchmarkCores::PinProducer(1, static_cast<size_t>(state.thread_index()));
    CBatchCompletion batch;
    for (auto _ : state)
    {
        batch.Start(kBatch);
        for (int i = 0; i < kBatch; ++i)
            QUEUE::Post([&batch] { batch.TaskDone(); });
        batch.Wait();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
}  // namespace

BENCHMARK_TEMPLATE(PostToRunParked, CEngineDispatcher)->UseManualTime();
BENCHMARK_TEMPLATE(PostToRunParked, CBaseline)->UseManualTime();
BENCHMARK_TEMPLATE(PostToRunAwake, CEngineDispatcher)->UseManualTime();
BENCHMARK_TEMPLATE(PostToRunAwake, CBaseline)->UseManualTime();
BENCHMARK_TEMPLATE(Throughput, CEngineDispatcher)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK_TEMPLATE(Throughput, CBaseline)->Threads(1)->Threads(4)->UseRealTime();
