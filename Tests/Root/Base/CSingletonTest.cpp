/*
 * Checks that Root::CSingleton builds one instance, and hands it out only when finished, if
 * several threads ask for it first at the same moment.
 */
#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace
{
// Slow to construct, so that the first callers really meet inside the construction.
struct CSlowToBuild
{
    CSlowToBuild()
    {
        // Counted before the pause and marked ready after it, so both a second construction and an
        // early handover would show.
        ++ms_nConstructions;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        m_bReady = true;
    }

    static inline std::atomic<int> ms_nConstructions = 0;
    bool m_bReady = false;
};
}  // namespace

TEST(CSingleton, ConcurrentFirstCallersShareOneFinishedInstance)
{
    constexpr int kThreads = 8;
    std::atomic<int> waiting = kThreads;
    std::vector<CSlowToBuild*> seen(kThreads, nullptr);
    std::vector<char> ready(kThreads, 0);  // not vector<bool>: each thread writes its own element
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                // The last thread to arrive brings the count to 0 and releases all eight together.
                --waiting;
                while (waiting > 0)
                {
                }
                CSlowToBuild& instance = Root::CSingleton<CSlowToBuild>::ref();
                seen[i] = &instance;
                ready[i] = instance.m_bReady;
            });
    }
    for (std::thread& thread : threads)
    {
        // The joins make the threads' plain writes to seen and ready visible to the checks.
        thread.join();
    }

    EXPECT_EQ(CSlowToBuild::ms_nConstructions, 1);
    for (int i = 0; i < kThreads; ++i)
    {
        EXPECT_EQ(seen[i], &Root::CSingleton<CSlowToBuild>::ref());
        EXPECT_TRUE(ready[i]);
    }
}
