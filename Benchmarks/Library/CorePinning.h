#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <latch>
#include <memory>

// Where the threads of the queue benchmarks run. The cores are those the benchmark was started on (taskset -c):
// consumers (pool workers, the dispatcher thread and the baselines' threads) take them from the first one on,
// producers (the benchmark threads that post) take the ones after the consumers, so that a poster never runs on
// a consumer's core. With fewer cores than threads the list wraps around and threads share cores.
namespace BenchmarkCores
{
void PinConsumer(size_t index);
void PinProducer(size_t consumers, size_t index);

// Pins the consumers of a queue, engine or baseline alike, through the queue itself: post queues one task per
// consumer, and each task holds its consumer until every consumer has one, so that none takes two.
inline void PinConsumers(size_t consumers, const std::function<void(std::function<void()>&&)>& post)
{
    struct TRendezvous
    {
        explicit TRendezvous(size_t count) : m_allIn(static_cast<std::ptrdiff_t>(count)) {}
        std::latch m_allIn;
        std::atomic<size_t> m_nNext{0};
    };
    auto rendezvous = std::make_shared<TRendezvous>(consumers);
    for (size_t i = 0; i < consumers; ++i)
    {
        post(
            [rendezvous]
            {
                PinConsumer(rendezvous->m_nNext.fetch_add(1));
                rendezvous->m_allIn.arrive_and_wait();
            });
    }
    rendezvous->m_allIn.wait();
}
}  // namespace BenchmarkCores
