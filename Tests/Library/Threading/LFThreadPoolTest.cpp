#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Library/Source/Threading/ThreadPoolErrors.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Threads/CCountdown.h"
#include "Support/Threads/CGate.h"
#include "Support/Threads/CTaskProbe.h"
#include "Support/Threads/ScopedThreadStartRefusal.h"
#include "Support/Threads/SpinGaps.h"
#include "Support/Threads/WaitUntil.h"

#include "PAL/System/CLowThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

using Library::LFThreadPool;

namespace
{
// Occupies one worker until the gate opens; returns once the worker is inside.
void BlockWorker(LFThreadPool& pool, CGate& gate, int threadIndex)
{
    auto entered = std::make_shared<CCountdown>();
    pool.Post("Block", 0, 0, 0, threadIndex,
              [&gate, entered]
              {
                  entered->CountDown();
                  gate.Wait();
              });
    EXPECT_TRUE(entered->WaitFor());
}

// Records the order in which tasks run and on which worker.
class CRunLog
{
public:
    std::function<void()> Task(std::string label)
    {
        return [this, label]
        {
            std::lock_guard lock(m_mutex);
            m_vecLabels.push_back(label);
            m_vecThreads.push_back(CLowThread::GetThreadName());
        };
    }

    std::vector<std::string> Labels()
    {
        std::lock_guard lock(m_mutex);
        return m_vecLabels;
    }

    std::vector<std::string> Threads()
    {
        std::lock_guard lock(m_mutex);
        return m_vecThreads;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_vecLabels;
    std::vector<std::string> m_vecThreads;
};

// Waits until every task posted so far has run; only for pools of one worker. False when they did not in time.
bool Drain(LFThreadPool& pool)
{
    auto done = std::make_shared<CCountdown>();
    pool.Post("Drain", 0, 0, -1000, [done] { done->CountDown(); });
    return done->WaitFor();
}
}  // namespace

TEST(LFThreadPoolTest, LifecycleStatesAndTheirErrors)
{
    LFThreadPool pool("Lifecycle pool", 2);
    EXPECT_EQ(0u, pool.Size());
    EXPECT_TRUE(pool.IsEmpty());
    EXPECT_TRUE(pool.ThreadsJoined());
    EXPECT_THROW(pool.Post("Early", 0, 0, [] {}), Library::work_queue_done);

    EXPECT_TRUE(pool.TryCreate());
    EXPECT_FALSE(pool.TryCreate());
    EXPECT_EQ(2u, pool.Size());

    pool.InvalidateWorkContainer();
    EXPECT_THROW(pool.Post("Late", 0, 0, [] {}), Library::work_queue_done);
    EXPECT_THROW(pool.InvalidateWorkContainer(), Library::work_queue_done);
    EXPECT_FALSE(pool.TryInvalidateWorkContainer());

    pool.Destroy();
    EXPECT_EQ(0u, pool.Size());
    EXPECT_THROW(pool.Destroy(), Library::threads_joined);
    // Both say which pool, and what state refused the call, in words of their own.
    const auto failureOf = [](const auto& call) -> std::string
    {
        try
        {
            call();
        }
        catch (const std::exception& error)
        {
            return error.what();
        }
        return "no failure";
    };
    EXPECT_EQ(failureOf([&] { pool.Destroy(); }), "the workers of the pool \"Lifecycle pool\" are already joined");
    EXPECT_EQ(failureOf([&] { pool.Post("Joined", 0, 0, [] {}); }),
              "the work queue of the pool \"Lifecycle pool\" is stopped: it takes no work");
    EXPECT_FALSE(pool.TryDestroy());
    EXPECT_THROW(pool.Post("Joined", 0, 0, [] {}), Library::work_queue_done);

    EXPECT_TRUE(pool.Renew());
    EXPECT_EQ(2u, pool.Size());
    auto ran = std::make_shared<CCountdown>();
    pool.Post("Again", 0, 0, [ran] { ran->CountDown(); });
    EXPECT_TRUE(ran->WaitFor());
}

TEST(LFThreadPoolTest, WorkersAreNamedAfterThePool)
{
    LFThreadPool pool("Names", 3);
    pool.TryCreate();
    CRunLog log;
    auto done = std::make_shared<CCountdown>(2);
    for (int index : {1, 2})
    {
        pool.Post(nullptr, 0, 0, 0, index,
                  [done, task = log.Task("pinned")]
                  {
                      task();
                      done->CountDown();
                  });
    }
    ASSERT_TRUE(done->WaitFor());
    std::vector<std::string> threads = log.Threads();
    std::sort(threads.begin(), threads.end());
    EXPECT_EQ((std::vector<std::string>{"Names #1", "Names #2"}), threads);

    LFThreadPool single("Single", 1);
    single.TryCreate();
    CRunLog singleLog;
    single.Post(nullptr, 0, 0, singleLog.Task("any"));
    ASSERT_TRUE(Drain(single));
    EXPECT_EQ(std::vector<std::string>{"Single #0"}, singleLog.Threads());
}

TEST(LFThreadPoolTest, PinnedTasksRunOnTheirWorkerByPriority)
{
    CGate gate;  // outlives the pool, whose workers may still be leaving Wait
    LFThreadPool pool("Pinned", 2);
    pool.TryCreate();
    BlockWorker(pool, gate, 1);

    CRunLog log;
    auto done = std::make_shared<CCountdown>(3);
    const auto counted = [done](std::function<void()> task)
    {
        return [done, task]
        {
            task();
            done->CountDown();
        };
    };
    pool.Post("A", 0, 0, 5, 1, counted(log.Task("first 5")));
    pool.Post("B", 0, 0, 1, 1, counted(log.Task("1")));
    pool.Post("C", 0, 0, 5, 1, counted(log.Task("second 5")));
    // Worker 0 is idle all along and must take none of them.
    EXPECT_EQ(3u + 0u, pool.GetPendingTasks());
    gate.Open();
    ASSERT_TRUE(done->WaitFor());

    EXPECT_EQ((std::vector<std::string>{"first 5", "second 5", "1"}), log.Labels());
    EXPECT_EQ(std::vector<std::string>(3, "Pinned #1"), log.Threads());
}

TEST(LFThreadPoolTest, SharedTasksRunByPriorityThenPostingOrder)
{
    CGate gate;  // outlives the pool, whose workers may still be leaving Wait
    LFThreadPool pool("Priorities", 1);
    pool.TryCreate();
    BlockWorker(pool, gate, -1);

    CRunLog log;
    struct TPost
    {
        const char* label;
        int priority;
    };
    for (const TPost& post : {TPost{"low", -2}, TPost{"high a", 3}, TPost{"normal", 0}, TPost{"high b", 3}})
    {
        pool.Post(post.label, 0, 0, post.priority, log.Task(post.label));
    }
    EXPECT_EQ(4u, pool.GetPendingTasks());
    gate.Open();
    ASSERT_TRUE(Drain(pool));
    EXPECT_EQ((std::vector<std::string>{"high a", "high b", "normal", "low"}), log.Labels());
}

TEST(LFThreadPoolTest, IndexZeroAndOutOfRangeAreNotPinned)
{
    CGate gate;  // outlives the pool, whose workers may still be leaving Wait
    LFThreadPool pool("Unpinned", 2);
    pool.TryCreate();
    BlockWorker(pool, gate, 1);

    // With worker 1 held, these can only finish when worker 0 may take them.
    auto done = std::make_shared<CCountdown>(2);
    pool.Post(nullptr, 0, 0, 0, 0, [done] { done->CountDown(); });
    pool.Post(nullptr, 0, 0, 0, 2, [done] { done->CountDown(); });
    const bool bBothRan = done->WaitFor();
    gate.Open();
    EXPECT_TRUE(bBothRan) << "a task waits for the held worker";
}

TEST(LFThreadPoolTest, StoppingDropsQueuedTasksUnrun)
{
    CGate gate;  // outlives the pool, whose workers may still be leaving Wait
    LFThreadPool pool("Dropping", 2);
    pool.TryCreate();
    std::atomic<bool> blockerFinished{false};
    CCountdown entered;
    pool.Post("Block", 0, 0, 0, 1,
              [&]
              {
                  entered.CountDown();
                  gate.Wait();
                  blockerFinished = true;
              });
    ASSERT_TRUE(entered.WaitFor());

    CTaskProbe probe;
    constexpr int kQueued = 5;
    for (int i = 0; i < kQueued; ++i)
    {
        pool.Post("Queued", 0, 0, 0, 1, probe.MakeTask());
    }
    pool.InvalidateWorkContainer();
    EXPECT_EQ(kQueued, probe.Destroyed());
    EXPECT_EQ(0u, pool.GetPendingTasks());

    gate.Open();
    pool.Destroy();
    EXPECT_TRUE(blockerFinished);
    EXPECT_EQ(0, probe.Ran());
}

TEST(LFThreadPoolTest, DestroyStopsARunningQueueFirst)
{
    LFThreadPool pool("Destroy running", 2);
    pool.TryCreate();
    pool.Destroy();
    EXPECT_TRUE(pool.QueueDone());
    EXPECT_TRUE(pool.ThreadsJoined());
}

TEST(LFThreadPoolTest, DestroyFromItsOwnWorkerIsRefused)
{
    LFThreadPool pool("Self join", 1);
    pool.TryCreate();
    std::string error;
    pool.Post("Self", 0, 0,
              [&pool, &error]
              {
                  try
                  {
                      pool.Destroy();
                  }
                  catch (const std::logic_error& e)
                  {
                      error = e.what();
                  }
              });
    ASSERT_TRUE(Drain(pool));
    EXPECT_EQ("LFThreadPool Self join joined from its own worker", error);
}

TEST(LFThreadPoolTest, TaskThatThrowsDoesNotStopItsWorker)
{
    CLogCapture log;
    LFThreadPool pool("Throwing", 1);
    pool.TryCreate();
    pool.Post("Throws", 0, 0, [] { throw std::runtime_error("task failed"); });
    auto next = std::make_shared<CCountdown>();
    pool.Post("Next", 0, 0, [next] { next->CountDown(); });
    ASSERT_TRUE(next->WaitFor());
    EXPECT_EQ(std::vector<std::string>{"E Task Throws of Throwing threw: task failed"}, log.Lines());
}

TEST(LFThreadPoolTest, CollectAllOutLockVisitsEveryWorkerOnItsOwnThread)
{
    LFThreadPool pool("Collect", 3);
    pool.TryCreate();
    std::mutex mutex;
    std::vector<std::string> visited(3);
    pool.CollectAllOutLock(
        [&](int index, LFThreadPool::ThreadState&)
        {
            std::lock_guard lock(mutex);
            visited[index] = CLowThread::GetThreadName();
        });
    EXPECT_EQ((std::vector<std::string>{"Collect #0", "Collect #1", "Collect #2"}), visited);
}

// Posters race with stops and restarts; every accepted task either runs or is destroyed unrun, and
// nothing else happens to it.
namespace
{
// Three threads post without a pause and one reads the pool's size and queues, while each of the rounds restarts
// the running pool (stops it, joins it and starts it again): every post runs or is dropped, once.
void PostWhileRestarting(LFThreadPool& pool, int rounds, const std::function<void(int)>& restart)
{
    CTaskProbe probe;
    std::atomic<int> accepted{0};
    std::atomic<int> refused{0};
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int p = 0; p < 3; ++p)
    {
        threads.emplace_back(
            [&, p]
            {
                for (int i = 0; !stop; ++i)
                {
                    try
                    {
                        pool.Post("Race", 0, 0, i % 3, (i + p) % 5, probe.MakeTask());
                        ++accepted;
                    }
                    catch (const Library::work_queue_done&)
                    {
                        ++refused;
                    }
                }
            });
    }
    threads.emplace_back(
        [&]
        {
            while (!stop)
            {
                EXPECT_LE(pool.Size(), 4u);
                pool.GetPendingTasks();
            }
        });
    for (int round = 0; round < rounds; ++round)
    {
        // Each restart waits for a post that the running pool took, so that posts race with it even on one core.
        const int acceptedBefore = accepted;
        EXPECT_TRUE(WaitUntil([&] { return accepted > acceptedBefore; }, std::chrono::seconds(20),
                              std::chrono::nanoseconds(0)));
        restart(round);
    }
    stop = true;
    for (std::thread& thread : threads)
    {
        thread.join();
    }
    pool.TryInvalidateAndDestroy();
    EXPECT_EQ(accepted + refused, probe.Destroyed());
    EXPECT_LE(probe.Ran(), accepted.load());
    EXPECT_GT(accepted.load(), 0);
}
}  // namespace

TEST(LFThreadPoolTest, PostsRacingWithStopAndRenew)
{
    LFThreadPool pool("Racing", 3);
    pool.TryCreate();
    PostWhileRestarting(pool, 50,
                        [&](int)
                        {
                            pool.TryInvalidateAndDestroy();
                            pool.Renew();
                        });
}

// Resizing rebuilds the workers' states while posts and readers on other threads use them (the common pool is sized
// between drives while the idle barrier reads its queues); every start has the workers of the last resize.
TEST(LFThreadPoolTest, PostsAndReadersRacingWithResizes)
{
    LFThreadPool pool("Resized", 2);
    EXPECT_THROW(pool.TryResize(0), std::invalid_argument);
    pool.TryCreate();
    EXPECT_FALSE(pool.TryResize(3));
    EXPECT_EQ(pool.Size(), 2u);
    PostWhileRestarting(pool, 40,
                        [&](int round)
                        {
                            pool.TryInvalidateAndDestroy();
                            const size_t workers = 1 + static_cast<size_t>(round) % 4;
                            EXPECT_TRUE(pool.TryResize(workers));
                            pool.Renew();
                            EXPECT_EQ(pool.Size(), workers);
                        });
}

// Workers fall asleep and are woken again all the time while several threads post tiny tasks; a wake-up lost on
// the way leaves a task queued with every worker asleep, and the wait below runs out.
TEST(LFThreadPoolTest, EveryTaskRunsWhileWorkersSleepAndWake)
{
    LFThreadPool pool("Wake-ups", 3);
    pool.TryCreate();
    constexpr int kPosters = 4;
    constexpr int kRounds = 200;
    constexpr int kBurst = 5;
    std::atomic<int> ran{0};
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p)
    {
        posters.emplace_back(
            [&, p]
            {
                for (int round = 0; round < kRounds; ++round)
                {
                    for (int i = 0; i < kBurst; ++i)
                    {
                        // Shared tasks and tasks pinned to worker 1 or 2, as the index decides.
                        pool.Post("Tiny", 0, 0, 0, (round + i + p) % 3, [&ran] { ++ran; });
                    }
                    // Lets the workers run dry and fall asleep between bursts.
                    std::this_thread::sleep_for(std::chrono::microseconds(50));
                }
            });
    }
    for (std::thread& poster : posters)
    {
        poster.join();
    }
    EXPECT_TRUE(WaitUntil([&] { return ran == kPosters * kRounds * kBurst; }))
        << ran << " of " << kPosters * kRounds * kBurst << " tasks ran";
}

// A worker spins briefly for the next task before it sleeps. Each task here is posted a gap after the one before
// ran, so that posts land while a worker spins, as it stops spinning and once it sleeps, shared or pinned to it,
// from two threads at once; one that no worker takes and none is woken for leaves its poster waiting in vain.
TEST(LFThreadPoolTest, TasksPostedAroundTheEndOfAWorkersSpinRun)
{
    constexpr int kPosters = 2;
    constexpr int kRounds = 50;
    LFThreadPool pool("Spin end", 3);
    pool.TryCreate();
    std::atomic<int> lost{0};
    std::vector<std::thread> posters;
    for (int p = 0; p < kPosters; ++p)
    {
        posters.emplace_back(
            [&, p]
            {
                for (const std::chrono::nanoseconds gap : GapsAroundTheBriefSpin())
                {
                    for (int round = 0; round < kRounds; ++round)
                    {
                        auto ran = std::make_shared<std::atomic<bool>>(false);
                        // Shared tasks and tasks pinned to worker 1 or 2 by turns.
                        pool.Post("After a gap", 0, 0, 0, (round + p) % 3, [ran] { ran->store(true); });
                        if (!WaitUntil([&ran] { return ran->load(); }, std::chrono::seconds(5),
                                       std::chrono::nanoseconds(0)))
                        {
                            ++lost;
                            return;
                        }
                        BusyFor(gap);
                    }
                }
            });
    }
    for (std::thread& poster : posters)
    {
        poster.join();
    }
    EXPECT_EQ(0, lost.load());
}

// The rotation queues every other task behind the worker held on the gate; the sleeping worker must be woken for
// it, or it waits until the gate opens.
TEST(LFThreadPoolTest, SleepingWorkerTakesOverWorkQueuedBehindABusyOne)
{
    CGate gate;
    LFThreadPool pool("Take over", 2);
    pool.TryCreate();
    BlockWorker(pool, gate, 1);
    for (int i = 0; i < 4; ++i)
    {
        // Long enough for the free worker to fall asleep after the task before.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto ran = std::make_shared<CCountdown>();
        pool.Post("Behind", 0, 0, [ran] { ran->CountDown(); });
        EXPECT_TRUE(ran->WaitFor(std::chrono::seconds(5))) << "task " << i;
    }
    gate.Open();
}

TEST(LFThreadPoolTest, ContinuationsOnAStoppedPoolFailTheirFutures)
{
    CGate gate;  // outlives the pool, whose workers may still be leaving Wait
    LFThreadPool pool("Continuations", 1);
    pool.TryCreate();
    BlockWorker(pool, gate, -1);

    bool ran = false;
    Library::CFuture<Library::CVoid> queued =
        Library::MakeReadyFuture(1).Then("Queued", [&ran](Library::CFuture<int>) { ran = true; }, pool);
    pool.InvalidateWorkContainer();
    ASSERT_TRUE(queued.HasException());
    EXPECT_EQ("broken_promise", MessageOf(queued.GetException()));

    Library::CFuture<int> refused =
        Library::MakeReadyFuture(1).Then("Refused", [](Library::CFuture<int>) { return 2; }, pool);
    EXPECT_THROW(refused.GetValue(), Library::work_queue_done);

    gate.Open();
    pool.Destroy();
    EXPECT_FALSE(ran);
}

TEST(LFThreadPoolTest, WorkerThatCannotStartLeavesThePoolJoined)
{
    CLogCapture log;
    CCountdown ran;
    LFThreadPool pool("Refused worker", 3);
    {
        MorvaTest::ScopedThreadStartRefusal refusal("Refused worker #2");
        EXPECT_THROW(pool.TryCreate(), std::system_error);
    }
    EXPECT_EQ(std::vector<std::string>{"E Worker can not be added to threadpool Refused worker"}, log.Lines());
    EXPECT_TRUE(pool.ThreadsJoined());
    EXPECT_EQ(0u, pool.Size());
    EXPECT_THROW(pool.Post("Refused", 0, 0, [] {}), Library::work_queue_done);

    ASSERT_TRUE(pool.TryCreate());
    pool.Post("Pinned", 0, 0, 0, 2, [&ran] { ran.CountDown(); });
    EXPECT_TRUE(ran.WaitFor());
}

// A post wakes the first sleeping worker for a task queued behind a busy one; the next post lands on that worker
// before it is up and notifies it again. Woken once, it takes one task and must wake another sleeper for the
// task left queued, or that task waits for the busy worker.
TEST(LFThreadPoolTest, TwoWakeUpsOfOneWorkerStillRunBothTasks)
{
    for (int round = 0; round < 20; ++round)
    {
        CGate gate;
        LFThreadPool pool("Two wake-ups", 3);
        pool.TryCreate();
        BlockWorker(pool, gate, 2);
        // The rotation passes workers 0 and 1 and comes to the busy worker 2 next.
        CCountdown idle(2);
        pool.Post("Idle", 0, 0, [&idle] { idle.CountDown(); });
        pool.Post("Idle", 0, 0, [&idle] { idle.CountDown(); });
        ASSERT_TRUE(idle.WaitFor());
        auto behind = std::make_shared<CCountdown>();
        pool.Post("Behind the busy worker", 0, 0, [behind] { behind->CountDown(); });
        pool.Post("Hold", 0, 0, [&gate] { gate.Wait(); });
        const bool ran = behind->WaitFor(std::chrono::seconds(5));
        gate.Open();
        ASSERT_TRUE(ran) << "round " << round;
    }
}

// A thread that posts a task and waits for its answer, round after round, as a caller of the search does: the
// worker that answered is still ending its task when the next one is posted, so the next post finds it looking
// for work. Every round must end in time.
TEST(LFThreadPoolTest, PostAndWaitRoundsEachEndInTime)
{
    constexpr int kRounds = 2000;
    LFThreadPool pool("Round trips", 3);
    pool.TryCreate();
    for (int round = 0; round < kRounds; ++round)
    {
        auto answer = std::make_shared<Library::CPromise<int>>();
        Library::CFuture<int> answered = answer->GetFuture();
        pool.Post("Answer", 0, 0, [answer, round] { answer->SetValue(round); });
        ASSERT_TRUE(ResolvesInTime(answered, std::chrono::seconds(5))) << "round " << round;
        EXPECT_EQ(round, answered.GetValue());
    }
}

// A task that wakes a waiting thread and then waits for that thread's answer: the wake must reach the thread
// before the task parks, even where the worker holds its tasks' wakes until they end.
TEST(LFThreadPoolTest, TaskThatWaitsForTheThreadItWokeGoesOn)
{
    LFThreadPool pool("Hand back", 2);
    pool.TryCreate();
    auto question = std::make_shared<Library::CPromise<int>>();
    auto reply = std::make_shared<Library::CPromise<int>>();
    Library::CFuture<int> asked = question->GetFuture();
    auto heard = std::make_shared<Library::CFuture<int>>(reply->GetFuture());
    auto done = std::make_shared<CCountdown>();
    pool.Post("Ask", 0, 0,
              [question, heard, done]
              {
                  // The asking thread is parked by then.
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
                  question->SetValue(1);
                  if (ResolvesInTime(*heard, std::chrono::seconds(5)) && heard->GetValue() == 2)
                  {
                      done->CountDown();
                  }
              });
    ASSERT_TRUE(ResolvesInTime(asked, std::chrono::seconds(5)));
    reply->SetValue(asked.GetValue() + 1);
    EXPECT_TRUE(done->WaitFor());
}
