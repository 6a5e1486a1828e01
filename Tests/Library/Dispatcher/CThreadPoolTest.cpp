/*
 * Runs real thread pools through start, posting, stop, renewal and failure, and checks which tasks
 * ran, which were dropped and what a caller sees. Countdowns park workers or posters at known
 * points, so a test can act while a task is surely running or surely queued. A pool takes tasks
 * only between a successful start and a stop; the stop destroys what still waits, and joining the
 * workers then needs the running task to end. That is why the tests release a parked worker before
 * they join its pool.
 */
#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/Async/Async.h"
#include "Library/Source/Dispatcher/CLockableThreadPool.h"
#include "Library/Source/Dispatcher/Internal/CThreadPoolImpl.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/IThreadPoolStats.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Threads/CCountdown.h"
#include "Support/Threads/CTaskProbe.h"
#include "Support/Threads/ScopedThreadStartRefusal.h"
#include "Support/Threads/WaitUntil.h"

#include "PAL/System/CLowThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using Library::CLockableThreadPool;
using Library::CThreadPool;
using Library::work_queue_done;

namespace
{
// Holds one worker of the pool until released, so that tasks posted meanwhile wait in the queue. The task
// shares the gates: it may still be leaving its wait when the holder is gone.
class CBlockedWorker
{
public:
    // Returns once a worker is inside the blocking task. With a pool of one worker, whatever is
    // posted next must therefore stay queued. The lambda copies both shared pointers, so the
    // countdowns outlive this object if the task is still using them.
    template <class POOL> explicit CBlockedWorker(POOL& pool)
    {
        pool.Post("Block", 0, 0,
                  [running = m_pRunning, release = m_pRelease]
                  {
                      running->CountDown();
                      release->WaitFor();
                  });
        EXPECT_TRUE(m_pRunning->WaitFor());
    }
    ~CBlockedWorker() { Release(); }
    // Runs a second time from the destructor when a test has released the worker early, so the
    // surplus count must stay harmless.
    void Release() { m_pRelease->CountDown(); }

private:
    std::shared_ptr<CCountdown> m_pRunning = std::make_shared<CCountdown>();
    std::shared_ptr<CCountdown> m_pRelease = std::make_shared<CCountdown>();
};

// The default queue, but a push first waits until the test lets it go on: the post is caught between its
// look at the pool and the queue, where a stop can overtake it.
class CHeldPushQueue : public Library::TaskQueue
{
public:
    struct THold
    {
        CCountdown arrived;
        CCountdown resume;
    };
    // Static because the pool builds its own queue and the test has no instance to reach. It is a
    // plain pointer: the test sets it before the posting thread starts and clears it after joining
    // that thread. While it is null, Push goes straight through.
    static inline THold* ms_pHold = nullptr;

    bool Push(std::shared_ptr<Library::ITask> task)
    {
        if (ms_pHold)
        {
            ms_pHold->arrived.CountDown();
            ms_pHold->resume.WaitFor();
        }
        return Library::TaskQueue::Push(std::move(task));
    }
};

// Posted as an ITask itself, not as a lambda, so its exception leaves Execute and meets the
// worker's own handling. The tag and the exception text both reappear in the log line that the
// test expects.
class CThrowingTask : public Library::ITask
{
public:
    void Execute() override { throw std::runtime_error("bad block"); }
    const char* GetTag() const override { return "ReadBlock"; }
    unsigned long GetId() const override { return 3; }
};
}  // namespace

TEST(CThreadPoolTest, WorkersAreNamedAfterThePoolAndStartOnce)
{
    // Declared before the pool, whose end joins the workers that use them.
    std::mutex mutex;
    std::vector<std::string> names;
    CCountdown all(4);
    CCountdown release;

    CThreadPool<> pool("Route compute thread pool", 4);
    ASSERT_TRUE(pool.TryCreate());
    // A second start of a running pool is refused and adds no workers: the size stays 4.
    EXPECT_FALSE(pool.TryCreate());
    EXPECT_EQ(4u, pool.Size());
    EXPECT_EQ(4u, pool.GetStats()->GetStatsData().m_nThreads);

    // Each task stays in its worker until all four have arrived, so no worker can take two of them
    // and four different names must come in.
    for (int i = 0; i < 4; ++i)
    {
        pool.Post("Name", 0, 0,
                  [&]
                  {
                      {
                          std::lock_guard lock(mutex);
                          names.emplace_back(CLowThread::GetThreadName());
                      }
                      all.CountDown();
                      release.WaitFor();
                  });
    }
    ASSERT_TRUE(all.WaitFor());
    release.CountDown();
    // The workers report in no fixed order; sorting makes the list comparable.
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::string>{"Route compute thread pool #0", "Route compute thread pool #1",
                                        "Route compute thread pool #2", "Route compute thread pool #3"}),
              names);
}

TEST(CThreadPoolTest, OneWorkerRunsTasksInArrivalOrder)
{
    CThreadPool<> pool("Audio decoding thread pool", 1);
    pool.TryCreate();
    // Needs no lock: only the single worker appends, and the test reads it after the last task has
    // counted down.
    std::vector<int> order;
    CCountdown done;
    {
        CBlockedWorker blocked(pool);
        for (int i = 0; i < 5; ++i)
            pool.Post("Step", i, 0, [&order, i] { order.push_back(i); });
        pool.Post([&] { done.CountDown(); });
        // Five steps and the closing task make 6; the blocking task has left the queue and is not
        // counted.
        EXPECT_EQ(6u, pool.GetPendingTasks());
        EXPECT_FALSE(pool.IsEmpty());
    }
    ASSERT_TRUE(done.WaitFor());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), order);
    EXPECT_TRUE(pool.IsEmpty());
}

TEST(CThreadPoolTest, FailingTasksDoNotStopTheirWorker)
{
    CLogCapture log;
    CThreadPool<> pool("Failing", 1);
    pool.TryCreate();
    CCountdown done;
    pool.Post("Throws", 0, 0, [] { throw std::logic_error("dropped"); });
    pool.Post(std::make_shared<CThrowingTask>());
    // Queued last on the only worker, so its running proves that the worker survived both
    // exceptions.
    pool.Post([&] { done.CountDown(); });
    ASSERT_TRUE(done.WaitFor());
    // One line for two failures: the exception from the posted lambda leaves no trace in the log,
    // the one from the ITask is reported.
    EXPECT_EQ((std::vector<std::string>{"E Task ReadBlock of threadpool Failing failed: bad block"}), log.Lines());
}

TEST(CThreadPoolTest, PoolThatDoesNotRunRefusesTasks)
{
    CThreadPool<> created("Created", 2);
    // A pool that was never started throws on a post and keeps nothing of the task, as the two
    // checks below show.
    EXPECT_THROW(created.Post([] {}), work_queue_done);
    EXPECT_TRUE(created.IsEmpty());
    EXPECT_EQ(0u, created.GetPendingTasks());

    // Without workers the pool starts, takes tasks and never runs them.
    CThreadPool<> idle("Idle", 0);
    EXPECT_TRUE(idle.TryCreate());
    CTaskProbe probe;
    idle.Post("Never", 0, 0, probe.MakeTask());
    EXPECT_EQ(1u, idle.GetPendingTasks());
    // Stopping destroys the waiting task without running it, so the probe counts one destruction
    // and no run.
    idle.InvalidateWorkContainer();
    EXPECT_EQ(0, probe.Ran());
    EXPECT_EQ(1, probe.Destroyed());
    EXPECT_THROW(idle.Post([] {}), work_queue_done);
}

TEST(CThreadPoolTest, StoppingDropsWaitingTasksAndLetsTheRunningOneFinish)
{
    CLockableThreadPool<> pool("Stopping test pool", 1);  // not the online map cache's own
    ASSERT_TRUE(pool.TryCreate());
    CTaskProbe probe;
    auto blocked = std::make_unique<CBlockedWorker>(pool);
    pool.Post("Queued", 0, 0, probe.MakeTask());
    pool.Post("Queued", 0, 0, probe.MakeTask());

    EXPECT_TRUE(pool.TryInvalidateWorkContainer());
    // Both queued tasks are already destroyed here, while the worker is still held in its blocking
    // task: dropping them does not wait for the running one.
    EXPECT_EQ(2, probe.Destroyed());
    EXPECT_THROW(pool.Post([] {}), work_queue_done);
    // On a pool already stopped, this form throws where the Try form returns false.
    EXPECT_THROW(pool.InvalidateWorkContainer(), work_queue_done);
    // Has to come before TryDestroy, which joins the worker and would otherwise wait for the
    // blocked task.
    blocked->Release();
    EXPECT_TRUE(pool.TryDestroy());
    blocked.reset();
    EXPECT_FALSE(pool.TryInvalidateWorkContainer());
    EXPECT_FALSE(pool.TryDestroy());
    EXPECT_THROW(pool.Destroy(), Library::threads_joined);
    EXPECT_EQ(0, probe.Ran());

    // A destroyed pool can be started again, and it takes and runs tasks as before.
    ASSERT_TRUE(pool.Renew());
    CCountdown ran;
    pool.Post([&] { ran.CountDown(); });
    EXPECT_TRUE(ran.WaitFor());
}

TEST(CThreadPoolTest, DestroyingARunningPoolWaitsForItsRunningTask)
{
    CTaskProbe probe;
    // Lives outside the pool's scope. The plain bool can be read afterwards because the pool's end
    // has joined the worker that writes it.
    bool bFinished = false;
    {
        CThreadPool<> pool("Short lived", 1);
        pool.TryCreate();
        CCountdown running;
        pool.Post("Slow", 0, 0,
                  [&]
                  {
                      running.CountDown();
                      // Keeps the task running while the scope ends, so the pool's destructor
                      // meets a busy worker and a queued task.
                      CLowThread::ThreadSleep(20);
                      bFinished = true;
                  });
        ASSERT_TRUE(running.WaitFor());
        pool.Post("Queued", 0, 0, probe.MakeTask());
    }
    EXPECT_TRUE(bFinished);
    EXPECT_EQ(0, probe.Ran());
    EXPECT_EQ(1, probe.Destroyed());
}

TEST(CThreadPoolTest, PoolManagerLocksAndRenewsLockablePools)
{
    auto& manager = Root::CSingleton<Library::CThreadPoolManager>::ref();
    CLockableThreadPool<> analyzers("ANALYZERS", 4);
    CLockableThreadPool<> audio("Audio decoding thread pool", 1);
    audio.TryCreate();
    EXPECT_THROW(analyzers.Post([] {}), work_queue_done) << "no workers before the first unlock";

    CTaskProbe probe;
    auto blocked = std::make_unique<CBlockedWorker>(audio);
    audio.Post("Decode", 0, 0, probe.MakeTask());
    // Needs a thread of its own: the call returns only when the audio worker has ended, and this
    // thread has to release that worker.
    std::thread locker([&] { manager.LockThreadPools(); });
    // The lock joins the workers: the blocked task may end once the queue has stopped taking work.
    const bool bStopped = WaitUntil(
        [&]
        {
            try
            {
                // Probes for the stop by posting: a post that is still accepted only adds an empty
                // task to the queue, one that throws shows that the stop has happened.
                audio.Post([] {});
                return false;
            }
            catch (const work_queue_done&)
            {
                return true;
            }
        });
    blocked->Release();
    // Checked only after the release and without leaving the test: a return before the join would
    // destroy a joinable std::thread, which terminates the process.
    EXPECT_TRUE(bStopped);
    locker.join();
    blocked.reset();
    EXPECT_TRUE(manager.IsTPsLocked());
    EXPECT_EQ(0, probe.Ran());
    EXPECT_EQ(1, probe.Destroyed());

    // Starts both pools, the one that the lock had stopped and the one that never had workers.
    manager.UnlockThreadPools();
    CCountdown both(2);
    analyzers.Post([&] { both.CountDown(); });
    audio.Post([&] { both.CountDown(); });
    EXPECT_TRUE(both.WaitFor());
}

TEST(CThreadPoolTest, FuturesContinueOnThePoolAndBreakWhenItsWorkIsDropped)
{
    CLockableThreadPool<> pool("Futures", 1);
    pool.TryCreate();
    Library::CFuture<std::string> name =
        Library::Async("Name", pool, [] { return std::string(CLowThread::GetThreadName()); });
    ASSERT_TRUE(ResolvesInTime(name));
    EXPECT_EQ("Futures #0", name.GetValue());

    Library::CFuture<int> dropped;
    {
        CBlockedWorker blocked(pool);
        dropped = Library::Async("Dropped", pool, [] { return 1; });
        pool.TryInvalidateWorkContainer();
    }
    // The stop destroyed the task before it could set a value, so the future reports a broken
    // promise instead of waiting for ever.
    EXPECT_THROW(dropped.GetValue(), Library::CFutureError);
    EXPECT_THROW(Library::Async("Refused", pool, [] { return 1; }).GetValue(), work_queue_done);
}

TEST(CThreadPoolTest, PostOvertakenByAStopIsRefusedAndFailsItsFuture)
{
    CHeldPushQueue::THold hold;
    CThreadPool<CHeldPushQueue> pool("Held pushes", 1);
    ASSERT_TRUE(pool.TryCreate());
    CHeldPushQueue::ms_pHold = &hold;
    Library::CFuture<int> late;
    std::thread poster([&] { late = Library::Async("Late", pool, [] { return 1; }); });
    EXPECT_TRUE(hold.arrived.WaitFor());
    // The poster is now past the pool's own check and stands before the queue. Stopping here and
    // resuming it afterwards forces the order in which the queue itself must refuse the task.
    pool.InvalidateWorkContainer();
    hold.resume.CountDown();
    poster.join();
    CHeldPushQueue::ms_pHold = nullptr;

    ASSERT_TRUE(ResolvesInTime(late, std::chrono::seconds(5))) << "the task waits in a stopped queue";
    // The refusal travels in the future. Had Async thrown it, the exception would have left the
    // poster's thread function and ended the process.
    EXPECT_THROW(late.GetValue(), work_queue_done);
}

TEST(CThreadPoolTest, WorkerThatCannotStartLeavesThePoolStopped)
{
    CLogCapture log;
    CCountdown ran;
    CThreadPool<> pool("Refused start", 3);
    {
        // Worker #0 starts and #1 is refused, so the start fails half done and the pool has to
        // take back the worker it already has.
        MorvaTest::ScopedThreadStartRefusal refusal("Refused start #1");
        EXPECT_THROW(pool.TryCreate(), std::system_error);
    }
    EXPECT_EQ((std::vector<std::string>{"E Worker can not be added to threadpool Refused start"}), log.Lines());
    EXPECT_THROW(pool.Post([] {}), work_queue_done);

    // The refusal ended with its scope; the same pool object can be started after a failed
    // attempt.
    ASSERT_TRUE(pool.TryCreate());
    pool.Post([&] { ran.CountDown(); });
    EXPECT_TRUE(ran.WaitFor());
}
