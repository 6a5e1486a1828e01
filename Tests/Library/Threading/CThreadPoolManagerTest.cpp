/*
 * Checks how one process-wide manager stops and restarts thread pools together, keeps their
 * statistics by pool name and runs the common pool. The tests reach it through a singleton, so its
 * locked state and its registry carry over from one test to the next, and a test that locks must
 * also unlock. Locking drops queued work and joins the workers; unlocking starts again just the
 * pools that the lock had stopped.
 */
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/IThreadPoolStats.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Threads/CCountdown.h"
#include "Support/Threads/CGate.h"
#include "Support/Threads/CTaskProbe.h"
#include "Support/Threads/WaitUntil.h"

#include "Root/Source/Base/CSingleton.h"

#include "PAL/System/CLowThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

using Library::CThreadPoolManager;
using Library::LFThreadPool;

namespace
{
CThreadPoolManager& Manager()
{
    return Root::CSingleton<CThreadPoolManager>::ref();
}
}  // namespace

TEST(CThreadPoolManagerTest, LockDropsQueuedTasksAndUnlockRestartsThePools)
{
    CGate gate;  // outlives the pool, whose workers may still be leaving Wait
    LFThreadPool first("Lock first", 2);
    LFThreadPool second("Lock second", 1);
    first.TryCreate();
    second.TryCreate();

    // Work queued behind a busy worker when the lock comes is dropped.
    CCountdown entered;
    // Index 1 pins this task and the two queued ones to worker 1. Unpinned, the queued ones could
    // be taken by the idle worker 0 and run before the lock.
    first.Post("Block", 0, 0, 0, 1,
               [&]
               {
                   entered.CountDown();
                   gate.Wait();
               });
    ASSERT_TRUE(entered.WaitFor());
    CTaskProbe probe;
    first.Post("Queued", 0, 0, 0, 1, probe.MakeTask());
    first.Post("Queued", 0, 0, 0, 1, probe.MakeTask());

    // The lock joins the workers, so this thread cannot open the gate itself while worker 1 waits
    // in it. Opening it before the queue has stopped would let the queued tasks run.
    std::thread opener(
        [&]
        {
            // Lets the blocked task finish once the lock has told the pools to stop.
            EXPECT_TRUE(WaitUntil([&] { return first.QueueDone(); }));
            gate.Open();
        });
    Manager().LockThreadPools();
    opener.join();

    EXPECT_TRUE(Manager().IsTPsLocked());
    EXPECT_EQ(2, probe.Destroyed());
    EXPECT_EQ(0, probe.Ran());
    for (LFThreadPool* pool : {&first, &second})
    {
        EXPECT_EQ(0u, pool->Size());
        EXPECT_THROW(pool->Post("Locked", 0, 0, [] {}), Library::work_queue_done);
    }

    Manager().UnlockThreadPools();
    EXPECT_FALSE(Manager().IsTPsLocked());
    EXPECT_EQ(2u, first.Size());
    EXPECT_EQ(1u, second.Size());
    EXPECT_TRUE(first.IsEmpty());
    auto ran = std::make_shared<CCountdown>();
    first.Post("Again", 0, 0, 0, 1, [ran] { ran->CountDown(); });
    EXPECT_TRUE(ran->WaitFor());
}

TEST(CThreadPoolManagerTest, UnlockLeavesAPoolStoppedBeforeTheLockStopped)
{
    LFThreadPool running("Lock running", 1);
    LFThreadPool stopped("Lock stopped for good", 1);
    running.TryCreate();
    stopped.TryCreate();
    stopped.TryInvalidateAndDestroy();  // as its owner's shut-down does

    // Twice, so that a lock taken while locked does not lose what the first one stopped.
    Manager().LockThreadPools();
    Manager().LockThreadPools();
    // Locks do not nest: one unlock ends both.
    Manager().UnlockThreadPools();

    EXPECT_EQ(1u, running.Size());
    EXPECT_EQ(0u, stopped.Size());
    EXPECT_TRUE(stopped.ThreadsJoined());
    EXPECT_THROW(stopped.Post("Stopped", 0, 0, [] {}), Library::work_queue_done);
}

TEST(CThreadPoolManagerTest, RegistryIsKeyedByPoolName)
{
    // Held by pointer so that the older pool can be destroyed after the newer one, at a chosen
    // point.
    auto older = std::make_unique<LFThreadPool>("Same name", 1);
    {
        LFThreadPool newer("Same name", 2);
        const CThreadPoolManager::StatsRegistry stats = Manager().GetThreadPoolsStats();
        ASSERT_EQ(1u, stats.count("Same name"));
        EXPECT_EQ(newer.GetStats(), stats.at("Same name"));
    }
    // Destroying either pool of the name erases the one entry.
    EXPECT_EQ(0u, Manager().GetThreadPoolsStats().count("Same name"));
    older.reset();
    EXPECT_EQ(0u, Manager().GetThreadPoolsStats().count("Same name"));
}

TEST(CThreadPoolManagerTest, CommonThreadPoolStartsAndStopsWithTheEngine)
{
    LFThreadPool& common = CThreadPoolManager::CommonThreadPool();
    EXPECT_EQ("Common threadpool", common.GetName());
    EXPECT_EQ(1u, Manager().GetThreadPoolsStats().count("Common threadpool"));

    CThreadPoolManager::Initialize();
    // Two cores give 4 workers and sixteen give 16; a core count that is unknown, reported as 0,
    // also gives 4.
    EXPECT_EQ(std::max<size_t>(4, std::thread::hardware_concurrency()), common.Size());

    // A continuation given the common pool runs on one of its workers.
    Library::CFuture<std::string> ranOn = Library::MakeReadyFuture(1).Then(
        "Where", [](Library::CFuture<int>) { return std::string(CLowThread::GetThreadName()); }, common);
    ASSERT_TRUE(ResolvesInTime(ranOn));
    // Searching backwards from position 0 can match only at the start, so 0 means the worker's
    // name has this prefix and any other name gives npos.
    EXPECT_EQ(0u, ranOn.GetValue().rfind("Common threadpool #", 0));

    CThreadPoolManager::Deinitialize();
    EXPECT_TRUE(common.ThreadsJoined());
    // Stopping a pool that is already joined must do no harm.
    CThreadPoolManager::Deinitialize();
}
