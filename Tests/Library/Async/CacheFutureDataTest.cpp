/*
 * Checks a cache slot that turns many requests into one load: the first Get calls its creator, and
 * later ones wait for that load or take the stored value. Several tests complete the load by hand
 * through a promise, so they can look at the futures while it is pending. A failed or rejected
 * slot can be loaded again by the next request. The last two tests let many threads ask while the
 * load completes, and check how long a shared slot lives.
 */
#include "Library/Source/Async/CacheFutureData.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Threads/CCountdown.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using Library::CacheFutureData;
using Library::CacheFutureDataHolderGeneric;
using Library::CacheFutureDataHolderProvidePtr;
using Library::CacheFutureDataShared;
using Library::CacheReadDataError;
using Library::CFuture;
using Library::CPromise;

namespace
{
using CHeaderCache = CacheFutureData<std::string, CacheFutureDataHolderProvidePtr<std::string>>;

// A creator whose load the test completes by hand, counting how often it was asked to load.
struct CManualLoad
{
    CFuture<std::string> operator()()
    {
        ++m_nCalls;
        // Each call makes a new promise, so after a retry this member completes the newest load.
        m_pPromise = std::make_shared<CPromise<std::string>>();
        return m_pPromise->GetFuture();
    }

    int m_nCalls = 0;
    std::shared_ptr<CPromise<std::string>> m_pPromise;
};
}  // namespace

TEST(CacheFutureDataTest, RequestsDuringALoadShareItsOneCreatorCall)
{
    CHeaderCache cache;
    CManualLoad load;
    // Passed by reference, because a copied creator would keep the count and the promise to
    // itself.
    CFuture<const std::string*> first = cache.Get(std::ref(load));
    CFuture<const std::string*> second = cache.Get(std::ref(load));
    EXPECT_FALSE(first.IsReady());
    EXPECT_FALSE(second.IsReady());

    load.m_pPromise->SetValue("LEV2");
    ASSERT_TRUE(first.IsReady() && second.IsReady());
    const std::string* fromFirst = first.GetValue();
    // Compares addresses, not text: both requests must point at one stored string.
    EXPECT_EQ(fromFirst, second.GetValue());
    EXPECT_EQ("LEV2", *fromFirst);

    CFuture<const std::string*> later = cache.Get(std::ref(load));
    ASSERT_TRUE(later.IsReady());
    EXPECT_EQ(fromFirst, later.GetValue());
    EXPECT_EQ(1, load.m_nCalls);
}

TEST(CacheFutureDataTest, FailedLoadFailsWaitersWithReadDataErrorAndLoadsAgainNextTime)
{
    CHeaderCache cache;
    CManualLoad load;
    CFuture<const std::string*> starter = cache.Get(std::ref(load));
    CFuture<const std::string*> waiter = cache.Get(std::ref(load));

    // The two requests fail differently: the one that called the creator sees the original
    // read_error, the one that only waited gets the cache's own ReadDataError.
    load.m_pPromise->SetException(ReadError("short read"));
    ASSERT_TRUE(starter.IsReady() && waiter.IsReady());
    EXPECT_THROW(starter.GetValue(), read_error);
    EXPECT_THROW(waiter.GetValue(), CHeaderCache::ReadDataError);

    CFuture<const std::string*> retry = cache.Get(std::ref(load));
    EXPECT_EQ(2, load.m_nCalls);
    load.m_pPromise->SetValue("again");
    EXPECT_EQ("again", *retry.GetValue());
}

TEST(CacheFutureDataTest, CreatorThatCompletesAtOnceOrThrowsIsHandledInsideTheCall)
{
    CacheFutureData<int> cache;
    int calls = 0;
    // The creator throws before it has a future to return; Get must turn that into a failed future
    // and not let the exception out.
    CFuture<int> thrown = cache.Get([&]() -> CFuture<int> { ++calls; throw read_error("no file"); });
    ASSERT_TRUE(thrown.IsReady());
    EXPECT_THROW(thrown.GetValue(), read_error);
    CFuture<int> failed = cache.Get([&] { ++calls; return Library::MakeExceptionalFuture<int>(ReadError("bad")); });
    ASSERT_TRUE(failed.IsReady());
    EXPECT_THROW(failed.GetValue(), read_error);

    CFuture<int> loaded = cache.Get([&] { ++calls; return Library::MakeReadyFuture(42); });
    ASSERT_TRUE(loaded.IsReady());
    EXPECT_EQ(42, loaded.GetValue());
    // This creator would give 0, so 42 shows that it was not asked. The 3 calls are the throw, the
    // failed future and the load.
    CFuture<int> cached = cache.Get([&] { ++calls; return Library::MakeReadyFuture(0); });
    ASSERT_TRUE(cached.IsReady());
    EXPECT_EQ(42, cached.GetValue());
    EXPECT_EQ(3, calls);
}

TEST(CacheFutureDataTest, RejectFailsWaitersWithTheGivenErrorAndKeepsHandedOutValues)
{
    CHeaderCache cache;
    // The future that gave this pointer is gone after this statement, yet the string must stay
    // readable through both rejects and the second load.
    const std::string* kept = cache.Get([] { return Library::MakeReadyFuture(std::string("first")); }).GetValue();

    // No load is pending, so this drops the stored value and makes the next Get call its creator.
    cache.Reject(ReadError("unloaded"));
    CManualLoad load;
    CFuture<const std::string*> starter = cache.Get(std::ref(load));
    CFuture<const std::string*> waiter = cache.Get(std::ref(load));
    // Now a load is pending. The waiter fails at once with exactly this error, while the starter
    // stays tied to its load and still receives "second".
    cache.Reject(ReadError("unloaded again"));
    ASSERT_TRUE(waiter.IsReady());
    EXPECT_EQ("unloaded again", MessageOf(waiter.GetException()));
    EXPECT_EQ("first", *kept);

    load.m_pPromise->SetValue("second");
    EXPECT_EQ("second", *starter.GetValue());
    EXPECT_EQ("first", *kept);
}

TEST(CacheFutureDataTest, ConcurrentRequestsWhileTheLoadCompletesShareIt)
{
    CacheFutureData<std::shared_ptr<const int>> cache;
    std::atomic<int> calls{0};
    CPromise<std::shared_ptr<const int>> promise;
    const CFuture<std::shared_ptr<const int>> load = promise.GetFuture();
    constexpr int kThreads = 8;
    constexpr int kRequests = 200;
    // One list per thread, sized before the threads start, so each appends to its own without a
    // lock.
    std::vector<std::vector<CFuture<std::shared_ptr<const int>>>> results(kThreads);
    CCountdown started(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
    {
        threads.emplace_back(
            [&, i]
            {
                for (int request = 0; request < kRequests; ++request)
                {
                    // A second creator call would return the same load and the same value, so it
                    // is the counter that would reveal it.
                    results[i].push_back(cache.Get([&] { ++calls; return load; }));
                    // Counted after the first request, so the promise is fulfilled only once each
                    // of the 8 threads has asked at least once.
                    if (request == 0)
                        started.CountDown();
                }
            });
    }
    // Completes while the requests go on: some wait for the load, some find it done.
    ASSERT_TRUE(started.WaitFor());
    promise.SetValue(std::make_shared<const int>(7));
    for (std::thread& thread : threads)
    {
        thread.join();
    }

    const int* shared = nullptr;
    for (auto& futures : results)
    {
        for (CFuture<std::shared_ptr<const int>>& result : futures)
        {
            // Waits with a deadline first, so that a lost completion fails the test and does not
            // hang it in GetValue.
            ASSERT_TRUE(ResolvesInTime(result));
            const std::shared_ptr<const int> value = result.GetValue();
            ASSERT_EQ(7, *value);
            EXPECT_TRUE(shared == nullptr || shared == value.get());
            shared = value.get();
        }
    }
    EXPECT_EQ(1, calls.load());
}

TEST(CacheFutureDataSharedTest, LoadInFlightKeepsTheSlotAliveAndFailureLeavesItReusable)
{
    auto slot = CacheFutureDataShared<std::vector<int>>::Create();
    CPromise<std::vector<int>> failing;
    CFuture<std::vector<int>> starter = slot->Get([&] { return failing.GetFuture(); });
    // This creator would succeed with an empty vector; the failure of the waiter shows that the
    // pending load was used instead.
    CFuture<std::vector<int>> waiter = slot->Get([] { return Library::MakeReadyFuture(std::vector<int>{}); });
    failing.SetException(ReadError("tile"));
    ASSERT_TRUE(starter.IsReady() && waiter.IsReady());
    EXPECT_THROW(starter.GetValue(), read_error);
    EXPECT_THROW(waiter.GetValue(), CacheReadDataError);

    CPromise<std::vector<int>> loading;
    CFuture<std::vector<int>> roads = slot->Get([&] { return loading.GetFuture(); });
    const std::weak_ptr<CacheFutureDataShared<std::vector<int>>> watch = slot;
    // Gives up the test's only owning pointer, as watch is weak. Until the load completes, the
    // load itself has to hold the slot.
    slot.reset();
    EXPECT_FALSE(watch.expired());
    loading.SetValue({1, 2, 3});
    EXPECT_EQ((std::vector<int>{1, 2, 3}), roads.GetValue());
    // With the load done nothing may own the slot any more; a reference left behind would leak it.
    EXPECT_TRUE(watch.expired());
}
