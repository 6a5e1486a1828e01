/*
 * Checks the figures a thread pool reports about itself: worker count, task times, pending and
 * finished tasks. A pool's snapshot combines its queue lengths with figures that each worker keeps
 * in its own state, gathered by a task run on that worker, so reading them waits for every worker
 * of a running pool. Other tests cover the statistics object made directly for a queue pool, and
 * the event logs, which refuse entries once full.
 */
#include "Library/Source/Threading/CThreadPoolStats.h"
#include "Library/Source/Threading/Internal/LFThreadState.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Library/Source/Threading/LFWorkerStats.h"
#include "Library/Source/Threading/TaskStatistics.h"

#include "Support/Threads/CCountdown.h"
#include "Support/Threads/CGate.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using Library::LFThreadPool;
using Library::ThreadPoolStatsData;

namespace
{
// Compares field by field without stopping at the first mismatch, so one run shows every figure
// that differs. Fields a test leaves unset in the expected data are checked against their
// defaults.
void ExpectStats(const ThreadPoolStatsData& expected, const ThreadPoolStatsData& actual)
{
    EXPECT_EQ(expected.m_nThreads, actual.m_nThreads);
    EXPECT_EQ(expected.m_nAvgTaskTimeUs, actual.m_nAvgTaskTimeUs);
    EXPECT_EQ(expected.m_nMaxTaskTimeUs, actual.m_nMaxTaskTimeUs);
    EXPECT_EQ(expected.m_nPendingTasks, actual.m_nPendingTasks);
    EXPECT_EQ(expected.m_nFinishedTasks, actual.m_nFinishedTasks);
}

void ExpectNoEventLog(const Library::IThreadPoolStats& stats)
{
    const Library::EventsStatus status = stats.GetEventsStatus();
    EXPECT_FALSE(status.m_bAvailable);
    EXPECT_FALSE(status.m_bEnabled);
    EXPECT_EQ(0u, status.m_nLoggedEvents);
}
}  // namespace

TEST(ThreadPoolStatsTest, PoolNotStartedReportsNothing)
{
    LFThreadPool pool("Stats idle", 3);
    ExpectStats({}, pool.GetStats()->GetStatsData());
    EXPECT_EQ("Stats idle", pool.GetStats()->GetName());
    ExpectNoEventLog(*pool.GetStats());
}

TEST(ThreadPoolStatsTest, RunningPoolCountsTasksWaitingInSharedQueues)
{
    CGate gate;  // outlives the pool, whose workers may still be leaving Wait
    LFThreadPool pool("Stats busy", 1);
    pool.TryCreate();
    CCountdown entered;
    pool.Post("Block", 0, 0,
              [&]
              {
                  entered.CountDown();
                  gate.Wait();
              });
    ASSERT_TRUE(entered.WaitFor());
    for (int i = 0; i < 3; ++i)
    {
        pool.Post("Waiting", 0, 0, [] {});
    }

    ThreadPoolStatsData data;
    CCountdown read;
    // Reading the statistics waits for the only worker, which is held at the gate. Done on this
    // thread, it would never return, as the gate is opened further down.
    std::thread reader(
        [&]
        {
            data = pool.GetStats()->GetStatsData();
            read.CountDown();
        });
    // The reader has counted the queues once its collection task waits pinned behind the blocked task.
    EXPECT_TRUE(WaitUntil([&] { return pool.GetPendingTasks() == 4; }));
    gate.Open();
    ASSERT_TRUE(read.WaitFor());
    reader.join();

    ThreadPoolStatsData expected;
    expected.m_nThreads = 1;
    // The snapshot counts the queues before it posts its own collection task: 3 waiting tasks,
    // though 4 were pending just now. The blocked task is running and so is not pending.
    expected.m_nPendingTasks = 3;
    ExpectStats(expected, data);
}

TEST(ThreadPoolStatsTest, WorkerFiguresAreSummedOverWorkers)
{
    LFThreadPool pool("Stats figures", 2);
    pool.TryCreate();
    // Each worker records on its own thread, as the statistics expect.
    pool.CollectAllOutLock(
        [](int index, LFThreadPool::ThreadState& state)
        {
            // Worker 0 records 10 and 30, worker 1 records 40 and 20: 100 over 4 tasks averages
            // 25, and the longest is 40. The collection tasks themselves do not add to the 4.
            state.m_stats.AddTask(std::chrono::microseconds(index == 0 ? 10 : 40));
            state.m_stats.AddTask(std::chrono::microseconds(index == 0 ? 30 : 20));
        });

    ThreadPoolStatsData expected;
    expected.m_nThreads = 2;
    expected.m_nAvgTaskTimeUs = 25;
    expected.m_nMaxTaskTimeUs = 40;
    expected.m_nFinishedTasks = 4;
    ExpectStats(expected, pool.GetStats()->GetStatsData());
}

TEST(ThreadPoolStatsTest, RenewedPoolStartsWithFreshWorkerFigures)
{
    LFThreadPool pool("Stats renewed", 2);
    pool.TryCreate();
    pool.CollectAllOutLock([](int, LFThreadPool::ThreadState& state)
                           { state.m_stats.AddTask(std::chrono::microseconds(10)); });
    EXPECT_EQ(2u, pool.GetStats()->GetStatsData().m_nFinishedTasks);

    pool.TryInvalidateAndDestroy();
    // Once stopped, the pool reports the same defaults as one never started; the figures of the
    // joined workers are not kept.
    ExpectStats({}, pool.GetStats()->GetStatsData());
    ASSERT_TRUE(pool.Renew());
    ThreadPoolStatsData expected;
    expected.m_nThreads = 2;
    ExpectStats(expected, pool.GetStats()->GetStatsData());
}

TEST(ThreadPoolStatsTest, QueuePoolStatsReportOnlyTheWorkerCount)
{
    LFThreadPool pool("Stats queue pool", 2);
    pool.TryCreate();
    // With this flag set, the task and the push recorded below leave no trace in the figures; the
    // worker count and the name still come from the pool.
    Library::CThreadPoolStats stats(&pool, true);
    stats.AddTask(std::chrono::microseconds(500));
    stats.PushTask("Pushed", 1, 2);

    ThreadPoolStatsData expected;
    expected.m_nThreads = 2;
    ExpectStats(expected, stats.GetStatsData());
    EXPECT_EQ("Stats queue pool", stats.GetName());
    ExpectNoEventLog(stats);
}

TEST(ThreadPoolStatsTest, EventLoggerDropsEventsBeyondCapacity)
{
    Library::EventLogger<Library::TaskStatEvent> none(0);
    EXPECT_FALSE(none.Add({}));
    EXPECT_EQ(0u, none.Size());

    Library::EventLogger<Library::TaskStatEvent> two(2);
    EXPECT_TRUE(two.Add({}));
    EXPECT_TRUE(two.Add({}));
    // A full log refuses the new event and keeps the two it has, rather than overwriting the
    // oldest.
    EXPECT_FALSE(two.Add({}));
    EXPECT_EQ(2u, two.Export().size());
    // Exporting hands over the events and empties the log.
    EXPECT_EQ(0u, two.Size());

    // The workers' logs have no room, so enabling them records nothing.
    Library::LFWorkerStats worker;
    worker.EnableEvents(true);
    worker.EnablePushEvents(true);
    worker.PushTask("Task", 1, 2);
    worker.PopTask("Task", 1);
    EXPECT_EQ(0u, worker.GetEventLogSize());
    EXPECT_EQ(0u, worker.GetPushEventLogSize());
}
