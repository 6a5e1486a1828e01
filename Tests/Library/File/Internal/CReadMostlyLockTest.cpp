#include "Library/Source/File/Internal/CReadMostlyLock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <thread>
#include <vector>

namespace
{
// Writers change two fields one after the other while they hold the lock; a reader holding it must never see
// them apart, and no write may be lost.
TEST(CReadMostlyLock, ReadersNeverSeeAWriteHalfDoneAndNoWriteIsLost)
{
    Library::Detail::CReadMostlyLock lock;
    // Plain fields on purpose: only the lock orders them.
    int first = 0;
    int second = 0;
    std::atomic<int> torn{0};
    constexpr int kWritesPerWriter = 2000;

    std::vector<std::thread> threads;
    for (int reader = 0; reader < 4; ++reader)
        threads.emplace_back(
            [&]
            {
                for (int read = 0; read < 20000; ++read)
                {
                    std::shared_lock shared(lock);
                    torn += first != second;
                }
            });
    for (int writer = 0; writer < 2; ++writer)
        threads.emplace_back(
            [&]
            {
                for (int write = 0; write < kWritesPerWriter; ++write)
                {
                    std::lock_guard exclusive(lock);
                    ++first;
                    std::this_thread::yield();
                    ++second;
                }
            });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(torn, 0);
    EXPECT_EQ(first, 2 * kWritesPerWriter);
    EXPECT_EQ(second, 2 * kWritesPerWriter);
}
}  // namespace
