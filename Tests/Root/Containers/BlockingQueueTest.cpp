#include "Root/Source/Containers/CQueue.h"
#include "Root/Source/Containers/CSynchronizedQueue.h"

#include "Support/Threads/SpinGaps.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

TEST(CSynchronizedQueueTest, StoppedQueueRefusesPushesAndDropsItsItemsUntilReset)
{
    Root::CSynchronizedQueue<std::shared_ptr<int>> queue;
    auto kept = std::make_shared<int>(1);
    queue.Push(std::shared_ptr<int>(kept));
    queue.Push(std::make_shared<int>(2));
    EXPECT_EQ(2u, queue.Size());
    EXPECT_EQ(1, *queue.Pop());

    queue.WakeupAndStop();
    EXPECT_EQ(1, kept.use_count());
    EXPECT_EQ(0u, queue.Size());
    EXPECT_EQ(nullptr, queue.Pop());
    try
    {
        queue.Push(std::make_shared<int>(3));
        ADD_FAILURE() << "a stopped queue took an item";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_EQ(std::string("Dispatcher not running anymore."), error.what());
    }

    queue.Reset();
    queue.Push(std::make_shared<int>(4));
    EXPECT_EQ(4, *queue.Pop());
}

TEST(CSynchronizedQueueTest, StopWakesTheWaitingConsumer)
{
    Root::CSynchronizedQueue<std::shared_ptr<int>> queue;
    std::shared_ptr<int> popped = std::make_shared<int>(0);
    std::thread consumer([&] { popped = queue.Pop(); });
    queue.WakeupAndStop();
    consumer.join();
    EXPECT_EQ(nullptr, popped);
}

TEST(CQueueTest, WorkersTakeItemsInArrivalOrderUntilStopped)
{
    Root::Concurrency::CQueue<int> queue;
    queue.Push(1);
    queue.Push(2);
    int item = 0;
    ASSERT_TRUE(queue.WaitPop(item));
    EXPECT_EQ(1, item);

    bool bWorkerGotOne = true;
    std::thread worker(
        [&]
        {
            int first = 0;
            int second = 0;
            bWorkerGotOne = queue.WaitPop(first) && first == 2 && !queue.WaitPop(second);
        });
    ASSERT_TRUE(WaitUntil([&] { return queue.Size() == 0; }));
    queue.Stop();
    worker.join();
    EXPECT_TRUE(bWorkerGotOne);

    // A stopped queue hands nothing out and takes nothing in: an item would wait there unseen.
    EXPECT_FALSE(queue.Push(3));
    EXPECT_FALSE(queue.WaitPop(item));
    EXPECT_EQ(0u, queue.Size());
}

TEST(CQueueTest, RefusedItemIsReleasedAtOnce)
{
    Root::Concurrency::CQueue<std::shared_ptr<int>> queue;
    queue.Stop();
    auto item = std::make_shared<int>(1);
    const std::weak_ptr<int> watch = item;
    EXPECT_FALSE(queue.Push(std::move(item)));
    EXPECT_TRUE(watch.expired());
}

TEST(CQueueTest, StopHandsOverTheItemsAndResetTakesPushesAgain)
{
    Root::Concurrency::CQueue<int> queue;
    queue.Push(1);
    queue.Push(2);
    const Root::Concurrency::CQueue<int>::Items taken = queue.StopAndTakeAll();
    EXPECT_EQ((Root::Concurrency::CQueue<int>::Items{1, 2}), taken);
    EXPECT_FALSE(queue.Push(3));
    EXPECT_EQ(0u, queue.Size());

    queue.Reset();
    EXPECT_TRUE(queue.Push(4));
    int item = 0;
    ASSERT_TRUE(queue.WaitPop(item));
    EXPECT_EQ(4, item);
}

namespace
{
// Workers that take the items of a queue and count them; the queue stops and they are joined when it goes.
class CCountingWorkers
{
public:
    CCountingWorkers(Root::Concurrency::CQueue<int>& queue, int count) : m_queue(queue)
    {
        for (int w = 0; w < count; ++w)
        {
            m_vecWorkers.emplace_back(
                [this]
                {
                    int item = 0;
                    while (m_queue.WaitPop(item))
                        ++m_nTaken;
                });
        }
    }
    CCountingWorkers(const CCountingWorkers&) = delete;
    CCountingWorkers& operator=(const CCountingWorkers&) = delete;
    ~CCountingWorkers()
    {
        m_queue.Stop();
        for (std::thread& worker : m_vecWorkers)
            worker.join();
    }

    int Taken() const { return m_nTaken.load(); }

private:
    Root::Concurrency::CQueue<int>& m_queue;
    std::atomic<int> m_nTaken{0};
    std::vector<std::thread> m_vecWorkers;
};
}  // namespace

// A push wakes a worker only when one sleeps; workers that fall asleep between pushes must each be woken.
TEST(CQueueTest, EveryItemReachesAWorkerWhileWorkersSleepBetweenPushes)
{
    for (int workerCount : {1, 3})
    {
        SCOPED_TRACE(std::to_string(workerCount) + " workers");
        Root::Concurrency::CQueue<int> queue;
        const CCountingWorkers workers(queue, workerCount);
        constexpr int kItems = 300;
        for (int i = 0; i < kItems; ++i)
        {
            queue.Push(i);
            if (i % 3 == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        EXPECT_TRUE(WaitUntil([&] { return workers.Taken() == kItems; }))
            << workers.Taken() << " of " << kItems << " items taken";
    }
}

// A worker spins briefly for the next item before it sleeps, and a push wakes only a sleeping one. Items pushed a
// gap after the one before was taken land while a worker spins, as it stops spinning and once it sleeps; one that
// no worker sees stays queued, and the wait for it runs out.
TEST(CQueueTest, EveryItemPushedAroundTheEndOfAWorkersSpinIsTaken)
{
    constexpr int kRounds = 30;
    for (int workerCount : {1, 3})
    {
        SCOPED_TRACE(std::to_string(workerCount) + " workers");
        Root::Concurrency::CQueue<int> queue;
        const CCountingWorkers workers(queue, workerCount);
        int pushed = 0;
        bool allTaken = true;
        for (const std::chrono::nanoseconds gap : GapsAroundTheBriefSpin())
        {
            for (int round = 0; round < kRounds && allTaken; ++round)
            {
                queue.Push(++pushed);
                allTaken = WaitUntil([&] { return workers.Taken() == pushed; }, std::chrono::seconds(5),
                                     std::chrono::nanoseconds(0));
                BusyFor(gap);
            }
        }
        EXPECT_TRUE(allTaken) << workers.Taken() << " of " << pushed << " items taken";
    }
}
