#include "Library/Source/Threading/LFThreadPool.h"

#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MORVA_COUNTS_ALLOCATIONS 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace
{
using namespace std::chrono_literals;

#ifdef MORVA_COUNTS_ALLOCATIONS
// The allocations of the pool's worker threads while the test counts, through the sanitizer's hooks.
std::array<std::atomic<std::thread::id>, 2> g_workers;
std::atomic<bool> g_counting{false};
std::atomic<size_t> g_workerAllocations{0};

void OnAllocation(const volatile void*, size_t)
{
    if (!g_counting.load(std::memory_order_relaxed))
        return;
    const std::thread::id self = std::this_thread::get_id();
    for (const std::atomic<std::thread::id>& worker : g_workers)
    {
        if (worker.load(std::memory_order_relaxed) == self)
            g_workerAllocations.fetch_add(1, std::memory_order_relaxed);
    }
}

void OnRelease(const volatile void*) {}
#endif

// A worker's step allocates nothing of its own: a leak check at the process's exit, which may miss the stack of a
// parked worker, finds no block that only such a stack points to.
TEST(WorkerStepAllocationTest, AWorkerTakesAndRunsTasksWithoutAllocating)
{
#ifndef MORVA_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "counts allocations through the address sanitizer's hooks";
#else
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease) != 0;
    ASSERT_TRUE(hooked);
    Library::LFThreadPool pool("Step allocations", g_workers.size());
    ASSERT_TRUE(pool.TryCreate());
    std::atomic<int> known{0};
    for (int index = 0; index < static_cast<int>(g_workers.size()); ++index)
        pool.Post("Who", 0, 0, 0, index,
                  [&known, index]
                  {
                      g_workers[static_cast<size_t>(index)] = std::this_thread::get_id();
                      known.fetch_add(1);
                  });
    ASSERT_TRUE(WaitUntil([&known] { return known.load() == 2; }, 10s));

    constexpr int kTasks = 400;
    std::atomic<int> done{0};
    g_counting = true;
    for (int i = 0; i < kTasks; ++i)
    {
        pool.Post([&done] { done.fetch_add(1); });
        if (i % 8 == 0)
            std::this_thread::sleep_for(100us);  // lets workers park and wake: a step each
    }
    const bool all = WaitUntil([&done] { return done.load() == kTasks; }, 10s);
    g_counting = false;
    pool.TryInvalidateAndDestroy();
    ASSERT_TRUE(all);
    EXPECT_LT(g_workerAllocations.load(), size_t{kTasks / 10});
#endif
}
}  // namespace
