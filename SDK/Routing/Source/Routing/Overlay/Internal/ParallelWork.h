#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace RouteCompute::Overlay
{
// The customization's workers: a metric is customized once for many queries, on the thread that first asks for it,
// which waits; its cells (and its nodes' turns) are independent. At most two: each worker reads the maps through a
// provider of its own, whose junctions it keeps.
inline size_t CustomizationWorkers()
{
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 2);
}

// Runs work(worker, item) for every item below count on the workers, items taken in turn; the first exception of a
// worker is thrown here once all have stopped.
template <class Work> void ForEachOnWorkers(size_t count, size_t workers, const Work& work)
{
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const auto run = [&](size_t worker)
    {
        try
        {
            for (size_t item = next++; item < count; item = next++)
                work(worker, item);
        }
        catch (...)
        {
            const std::lock_guard lock(failureMutex);
            if (!failure)
                failure = std::current_exception();
            next = count;
        }
    };
    std::vector<std::thread> threads;
    for (size_t worker = 1; worker < workers; ++worker)
        threads.emplace_back(run, worker);
    run(0);
    for (std::thread& thread : threads)
        thread.join();
    if (failure)
        std::rethrow_exception(failure);
}
}  // namespace RouteCompute::Overlay
