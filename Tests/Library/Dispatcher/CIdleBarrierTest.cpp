// The idle barrier over the dispatcher, the pools and the clock threads, on a virtual clock: not idle while any of
// them has work, idle only once a chain of hand-offs between them has ended.
#include "Library/Source/Dispatcher/CIdleBarrier.h"

#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/Threading/LFThreadPool.h"

#include "Support/Library/VirtualTime.h"
#include "Support/Threads/CGate.h"

#include "PAL/System/CClockCondition.h"
#include "PAL/System/ClockWait.h"
#include "PAL/System/ParkOnWord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;

Library::CTimer& Timer()
{
    return Root::CSingleton<Library::CTimer>::ref();
}

Library::LFThreadPool& Pool()
{
    return Library::CThreadPoolManager::CommonThreadPool();
}

// Held work: a wait that the clock's waits do not see, so that it counts as work going on.
class CHeld
{
public:
    void Wait() { m_released.wait(); }
    void Release() { m_release.set_value(); }

private:
    std::promise<void> m_release;
    std::shared_future<void> m_released = m_release.get_future().share();
};

class CIdleBarrierTest : public MorvaTest::CVirtualTimeTest
{
protected:
    const Library::CIdleBarrier& m_idle = m_time.Idle();
    PAL::CVirtualClock& m_clock = m_time.Clock();
};

TEST_F(CIdleBarrierTest, NotIdleWhileAPoolTaskOrAHandlerRuns)
{
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_EQ(m_idle.Describe(), "");
    CHeld task;
    Pool().Post("Held", 0, 0, [&] { task.Wait(); });
    EXPECT_FALSE(m_idle.IsIdle());
    EXPECT_NE(m_idle.Describe().find("Common threadpool: "), std::string::npos) << m_idle.Describe();
    task.Release();
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();

    CHeld handler;
    Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Held", [&] { handler.Wait(); }));
    EXPECT_FALSE(m_idle.IsIdle());
    EXPECT_NE(m_idle.Describe().find("dispatcher: 1 handlers"), std::string::npos) << m_idle.Describe();
    handler.Release();
    EXPECT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
}

// A task that waits on the engine's clock, at a gate that only the test opens, waits for nothing the engine does:
// the engine is idle meanwhile, and busy again once the gate opens, until the task has ended.
TEST_F(CIdleBarrierTest, ATaskWaitingOnTheClockLeavesTheEngineIdle)
{
    CGate gate;
    std::atomic<bool> passed{false};
    Pool().Post("AtTheGate", 0, 0, [&] { passed = gate.Wait(); });
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_FALSE(passed.load());
    gate.Open();
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_TRUE(passed.load());
}

// A task that has listed its wait on the clock and not yet parked may still find what it waits for ready, and go on
// without a wake that the barrier would see: until it parks it is at work. (Counted out from the listing on, it let a
// route being computed look idle.)
TEST_F(CIdleBarrierTest, ATaskIsAtWorkUntilItsWaitOnTheClockParks)
{
    std::atomic<std::uint32_t> word{0};
    const int key = 0;
    std::promise<void> listed;
    CHeld beforeThePark;
    Pool().Post("ListedThenHeld", 0, 0,
                [&]
                {
                    PAL::CClockWait wait(&key, word, 1u << 16);
                    listed.set_value();
                    beforeThePark.Wait();
                });
    listed.get_future().wait();
    EXPECT_FALSE(m_idle.IsIdle());
    EXPECT_NE(m_idle.Describe().find("Common threadpool: 0 queued, 1 running"), std::string::npos) << m_idle.Describe();
    beforeThePark.Release();
    EXPECT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
}

// The timer is due once the clock reaches it: from then until its callback has run the engine is not idle.
TEST_F(CIdleBarrierTest, NotIdleWhileATimerIsDue)
{
    CHeld callback;
    std::atomic<bool> fired{false};
    OnDispatcher(
        [&]
        {
            Timer().Schedule(
                "Due", 100,
                [&]
                {
                    callback.Wait();
                    fired = true;
                },
                /*repeat=*/false);
        });
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_EQ(m_idle.NextDue(), PAL::EngineClock::time_point(100ms));
    m_clock.Advance(100ms);
    EXPECT_FALSE(m_idle.IsIdle());
    callback.Release();
    ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
    EXPECT_TRUE(fired.load());
    EXPECT_EQ(m_idle.NextDue(), std::nullopt);
}

// Each step hands the next to another thread: a pool, the dispatcher, the timer. The barrier is idle only after the
// last one; one look that missed a step between two threads would end the wait early.
TEST_F(CIdleBarrierTest, IdleOnlyOnceAChainOfHandOffsHasEnded)
{
    constexpr int kSteps = 300;
    auto done = std::make_shared<std::atomic<int>>(0);
    struct Chain
    {
        static void Step(std::shared_ptr<std::atomic<int>> done, int left)
        {
            if (left == 0)
                return;
            ++*done;
            const auto next = [done, left] { Step(done, left - 1); };
            switch (left % 3)
            {
            case 0:
                Pool().Post("Step", 0, 0, next);
                break;
            case 1:
                Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Step", next));
                break;
            default:
                Timer().Schedule("Step", 0, next, /*repeat=*/false);
                break;
            }
        }
    };
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE(round);
        done->store(0);
        Pool().Post("Start", 0, 0, [done] { Chain::Step(done, kSteps); });
        ASSERT_TRUE(m_idle.WaitForIdle()) << m_idle.Describe();
        ASSERT_EQ(done->load(), kSteps);
    }
}
// A clock thread that wakes for nothing (a spurious wake of its park) leaves the list of waits until it waits again:
// the barrier reads the next deadline in the same look as the idleness, so it never moves the clock past it.
TEST_F(CIdleBarrierTest, AWaitWokenForNothingKeepsItsDeadline)
{
    constexpr int kRounds = 200;
    // The clock's moves add the bump to the word; the test's own wakes count in the bits below it.
    constexpr std::uint32_t kBump = 1u << 16;
    std::atomic<std::uint32_t> word{0};
    std::atomic<bool> stop{false};
    std::atomic<int64_t> dueAt{-1};
    std::atomic<int> round{0};
    const int key = 0;
    const auto milliseconds = [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(PAL::EngineClock::now().time_since_epoch())
            .count();
    };
    // Each round waits until 100 ms past its start as a condition variable waits, a wait of its own after every wake,
    // then tells the tick it saw and waits, without a deadline, for the next round.
    const auto waiter = PAL::StartClockThread(
        [&]
        {
            for (int r = 0; r < kRounds && !stop; ++r)
            {
                const PAL::EngineClock::time_point deadline = PAL::EngineClock::now() + 100ms;
                for (;;)
                {
                    PAL::CClockWait wait(&key, word, kBump, deadline);
                    if (wait.Due() || stop)
                        break;
                    wait.Park(word.load());
                }
                dueAt = milliseconds();
                PAL::CClockWait next(&key, word, kBump);
                for (std::uint32_t seen = word.load(); round.load() == r && !stop; seen = word.load())
                    next.Park(seen);
            }
        },
        "SpuriouslyWoken", CLowThread::Priority::Normal);
    ASSERT_NE(waiter, nullptr);
    std::thread noise(
        [&]
        {
            while (!stop)
                PAL::WakeParked(word);
        });
    for (int r = 0; r < kRounds; ++r)
    {
        const int64_t start = milliseconds();
        ASSERT_TRUE(m_idle.Advance(m_clock, 300ms)) << m_idle.Describe();
        EXPECT_EQ(dueAt.load(), start + 100) << "round " << r;
        dueAt = -1;
        // A wake the barrier sees: the waiter counts as busy until it waits for the next round's deadline.
        round = r + 1;
        PAL::MarkClockWaitsWoken(&key);
        word.fetch_add(1);
        PAL::WakeParked(word);
    }
    stop = true;
    noise.join();
    PAL::MarkClockWaitsWoken(&key);
    word.fetch_add(1);
    PAL::WakeParked(word);
    CLowThread::ThreadJoin(waiter);
}

// Two clock threads due at the same moments go on one after the other, each once the engine is idle again, by name
// whatever the machine runs first (here the one started first, and so likely to run first, is the later name): each
// records its name and the moment it reads when its time comes.
TEST_F(CIdleBarrierTest, ClockThreadsDueAtOneMomentGoOnOneAfterTheOtherByName)
{
    constexpr int kRounds = 50;
    const PAL::EngineClock::time_point origin = PAL::EngineClock::now();
    std::mutex recorded;
    std::vector<std::string> order;
    const auto waiter = [&](const std::string& name)
    {
        return PAL::StartClockThread(
            [&, name]
            {
                PAL::CClockCondition never;
                std::mutex mutex;
                std::unique_lock lock(mutex);
                for (int round = 1; round <= kRounds; ++round)
                {
                    const PAL::EngineClock::time_point due = origin + round * 10ms;
                    while (never.WaitUntil(lock, due))
                    {
                    }
                    const auto at =
                        std::chrono::duration_cast<std::chrono::milliseconds>(PAL::EngineClock::now() - origin);
                    const std::lock_guard record(recorded);
                    order.push_back(name + " " + std::to_string(at.count()));
                }
            },
            name, CLowThread::Priority::Normal);
    };
    const auto later = waiter("BWaiter");
    const auto earlier = waiter("AWaiter");
    ASSERT_TRUE(m_idle.Advance(m_clock, kRounds * 10ms)) << m_idle.Describe();
    CLowThread::ThreadJoin(later);
    CLowThread::ThreadJoin(earlier);
    std::vector<std::string> expected;
    for (int round = 1; round <= kRounds; ++round)
    {
        expected.push_back("AWaiter " + std::to_string(round * 10));
        expected.push_back("BWaiter " + std::to_string(round * 10));
    }
    EXPECT_EQ(order, expected);
}

// A clock thread lists its wait on a condition's word, and a notification marks it woken and bumps the word before
// the thread reads the word to park on, as happens when the notifier lets go of the lock before it notifies: the
// thread has seen the change, parks on the bumped word, and is idle. (Counted as woken for good, it kept the engine
// busy with nothing left to wake it.)
TEST_F(CIdleBarrierTest, AWaiterThatParksAfterTheBumpItWasWokenForIsIdle)
{
    std::atomic<std::uint32_t> word{0};
    const int key = 0;
    std::promise<void> listed;
    std::promise<void> bumped;
    std::shared_future<void> bumpedSeen = bumped.get_future().share();
    std::atomic<bool> stop{false};
    const auto waiter = PAL::StartClockThread(
        [&]
        {
            PAL::CClockWait wait(&key, word, 1u << 16);
            listed.set_value();
            bumpedSeen.wait();
            for (std::uint32_t seen = wait.Arm(); !stop; seen = wait.Arm())
                wait.Park(seen);
        },
        "ArmedLate", CLowThread::Priority::Normal);
    ASSERT_NE(waiter, nullptr);
    listed.get_future().wait();
    EXPECT_TRUE(PAL::BumpClockWord(&key, word));
    EXPECT_FALSE(m_idle.IsIdle()) << "woken, and not yet parked again";
    bumped.set_value();
    EXPECT_TRUE(m_idle.WaitForIdle(2s)) << m_idle.Describe();
    stop = true;
    PAL::BumpClockWord(&key, word);
    PAL::WakeParked(word);
    CLowThread::ThreadJoin(waiter);
}
}  // namespace
