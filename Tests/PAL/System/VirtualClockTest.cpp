// The engine's clock seam: what CLowTime reads once a virtual clock is installed, and the waits on the clock, which a
// virtual clock ends when it is moved past their deadline, and only then.
#include "PAL/System/CClockCondition.h"
#include "PAL/System/CLowThread.h"
#include "PAL/System/CLowTime.h"
#include "PAL/System/CVirtualClock.h"
#include "PAL/System/ClockWait.h"

#include "Support/Environment/ScopedTimeZone.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace
{
using namespace std::chrono_literals;

// 2024-07-01 10:00:00 UTC.
const std::chrono::system_clock::time_point kWall = std::chrono::sys_days{std::chrono::year{2024} / 7 / 1} + 10h;

bool EveryClockThreadWaits()
{
    return WaitUntil([] { return PAL::ReadClockWaits().busy == 0; });
}

// A clock thread that waits on the condition until the deadline, or until woken with the flag set.
class CTimedWaiter
{
public:
    explicit CTimedWaiter(std::chrono::nanoseconds timeout)
    {
        m_thread = PAL::StartClockThread(
            [this, timeout]
            {
                std::unique_lock lock(m_mutex);
                m_bInTime = m_condition.WaitFor(lock, timeout, [this] { return m_bWoken; });
                m_bEnded = true;
            },
            "TimedWaiter", CLowThread::Priority::Normal);
    }
    ~CTimedWaiter() { CLowThread::ThreadJoin(m_thread); }

    void Wake()
    {
        {
            std::lock_guard lock(m_mutex);
            m_bWoken = true;
        }
        m_condition.NotifyOne();
    }
    bool Ended()
    {
        std::lock_guard lock(m_mutex);
        return m_bEnded;
    }
    bool InTime()
    {
        std::lock_guard lock(m_mutex);
        return m_bInTime;
    }

private:
    std::mutex m_mutex;
    PAL::CClockCondition m_condition;
    bool m_bWoken = false;
    bool m_bEnded = false;
    bool m_bInTime = false;
    std::shared_ptr<CThreadHandle> m_thread;
};
}  // namespace

TEST(VirtualClockTest, CLowTimeReadsTheInstalledClockUntilItsScopeEnds)
{
    const uint32_t hostNow = CLowTime::TimeGetCurrentTime();
    {
        PAL::CVirtualClock clock(kWall, 5s);
        const PAL::CInstalledClock installed(clock);
        EXPECT_EQ(CLowTime::TimeGetTickApp(), 5000u);
        EXPECT_EQ(CLowTime::TimeToUnixTime(CLowTime::TimeGetCurrentTime()), 1719828000u);
        clock.Advance(1500ms);
        EXPECT_EQ(CLowTime::TimeGetTickAppPrecise(), 6'500'000'000);
        EXPECT_EQ(CLowTime::TimeToUnixTime(CLowTime::TimeGetCurrentTime()), 1719828001u);
        // Time never goes back.
        clock.AdvanceTo(PAL::EngineClock::time_point(1s));
        EXPECT_EQ(CLowTime::TimeGetTickApp(), 6500u);
        // The zone is the one of the virtual day: summer time in Paris, winter in Santiago.
        struct Zone
        {
            const char* rule;
            int32_t minutes;
        };
        for (const Zone& zone :
             {Zone{"CET-1CEST,M3.5.0,M10.5.0/3", 120}, Zone{"<-04>4<-03>,M9.1.6/24,M4.1.6/24", -240}, Zone{"UTC0", 0}})
        {
            SCOPED_TRACE(zone.rule);
            const MorvaTest::ScopedTimeZone scoped(zone.rule);
            EXPECT_EQ(CLowTime::TimeGetTimeZone(), zone.minutes);
        }
    }
    EXPECT_GE(CLowTime::TimeGetCurrentTime(), hostNow);
}

TEST(VirtualClockTest, ATimedWaitEndsWhenTheClockPassesItsDeadlineAndNotBefore)
{
    PAL::CVirtualClock clock(kWall);
    const PAL::CInstalledClock installed(clock);
    CTimedWaiter waiter(300ms);
    ASSERT_TRUE(EveryClockThreadWaits());
    EXPECT_EQ(PAL::ReadClockWaits().nextDue, PAL::EngineClock::time_point(300ms));

    clock.Advance(299ms);
    // Woken by the move, it looks at the time and waits again.
    ASSERT_TRUE(EveryClockThreadWaits());
    EXPECT_FALSE(waiter.Ended());

    clock.Advance(1ms);
    ASSERT_TRUE(WaitUntil([&] { return waiter.Ended(); }));
    EXPECT_FALSE(waiter.InTime());
}

// A wake ends the wait before its deadline; from the wake until the waiter runs, the waits count it as busy.
TEST(VirtualClockTest, AWakeEndsTheWaitAndCountsTheWaiterBusyUntilItRuns)
{
    PAL::CVirtualClock clock(kWall);
    const PAL::CInstalledClock installed(clock);
    CTimedWaiter waiter(1h);
    ASSERT_TRUE(EveryClockThreadWaits());
    const PAL::ClockWaitsState before = PAL::ReadClockWaits();
    waiter.Wake();
    EXPECT_NE(PAL::ReadClockWaits().changes, before.changes);
    ASSERT_TRUE(WaitUntil([&] { return waiter.Ended(); }));
    EXPECT_TRUE(waiter.InTime());
    ASSERT_TRUE(EveryClockThreadWaits());
}

// A thread outside the engine's work (the dispatcher's between handlers, a test's) starts and ends its waits while
// the engine is idle: none of that is a change for the barrier, or an idle engine looks busy a moment after it said
// idle.
TEST(VirtualClockTest, TheWaitsOfAThreadOutsideTheEnginesWorkChangeNothingTheBarrierReads)
{
    PAL::CVirtualClock clock(kWall);
    const PAL::CInstalledClock installed(clock);
    ASSERT_TRUE(EveryClockThreadWaits());
    const PAL::ClockWaitsState before = PAL::ReadClockWaits();
    std::mutex mutex;
    PAL::CClockCondition condition;
    bool waiting = false;
    bool woken = false;
    std::thread outside(
        [&]
        {
            std::unique_lock lock(mutex);
            waiting = true;
            condition.Wait(lock, [&] { return woken; });
        });
    // Holding the lock again once the thread waits: it let go of it inside its wait.
    ASSERT_TRUE(WaitUntil(
        [&]
        {
            const std::lock_guard lock(mutex);
            return waiting;
        }));
    {
        const std::lock_guard lock(mutex);
        woken = true;
    }
    condition.NotifyOne();
    outside.join();
    EXPECT_EQ(PAL::ReadClockWaits().changes, before.changes);
}

TEST(VirtualClockTest, ASleepLastsItsTimeOnTheInstalledClock)
{
    PAL::CVirtualClock clock(kWall);
    const PAL::CInstalledClock installed(clock);
    std::atomic<bool> slept{false};
    const auto sleeper = PAL::StartClockThread(
        [&]
        {
            CLowThread::ThreadSleep(20000);
            slept = true;
        },
        "Sleeper", CLowThread::Priority::Normal);
    ASSERT_TRUE(EveryClockThreadWaits());
    clock.Advance(19999ms);
    ASSERT_TRUE(EveryClockThreadWaits());
    EXPECT_FALSE(slept.load());
    clock.Advance(1ms);
    CLowThread::ThreadJoin(sleeper);
    EXPECT_TRUE(slept.load());
}

// The waits that were on the host's clock when the virtual one came in wait on it from then, and back.
TEST(VirtualClockTest, WaitsMoveToAClockInstalledWhileTheyWait)
{
    CTimedWaiter waiter(1h);
    ASSERT_TRUE(EveryClockThreadWaits());
    {
        PAL::CVirtualClock clock(kWall);
        const PAL::CInstalledClock installed(clock);
        // In one read: woken by the install to look again, the waiter may be between its two waits at a second.
        EXPECT_TRUE(WaitUntil(
            []
            {
                const PAL::ClockWaitsState waits = PAL::ReadClockWaits();
                return waits.busy == 0 && waits.nextDue.has_value();
            }));
        clock.Advance(30min);
        ASSERT_TRUE(EveryClockThreadWaits());
    }
    ASSERT_TRUE(EveryClockThreadWaits());
    EXPECT_FALSE(waiter.Ended());
    waiter.Wake();
    ASSERT_TRUE(WaitUntil([&] { return waiter.Ended(); }));
}

// A clock that counts the reads of its time by one thread.
class CReadCountingClock final : public PAL::IClockSource
{
public:
    int64_t TickNs() const override
    {
        if (std::this_thread::get_id() == m_watched.load())
            ++m_nReads;
        return 0;
    }
    int64_t UnixNs() const override { return 0; }
    bool MovesByItself() const override { return false; }

    std::atomic<std::thread::id> m_watched;
    mutable std::atomic<int> m_nReads{0};
};

// An idle worker's wait without a deadline reads no clock, woken or not: a test or a drive destroys the clock it
// installed while the engine's workers may still wait.
TEST(VirtualClockTest, AWaitWithoutADeadlineReadsNoClock)
{
    CReadCountingClock clock;
    const PAL::CInstalledClock installed(clock);
    std::mutex mutex;
    PAL::CClockCondition condition;
    bool done = false;
    std::atomic<int> wakes{0};
    std::thread waiter(
        [&]
        {
            clock.m_watched = std::this_thread::get_id();
            std::unique_lock lock(mutex);
            while (!done)
            {
                condition.Wait(lock);
                ++wakes;
            }
        });
    for (int round = 1; round <= 3; ++round)
    {
        ASSERT_TRUE(WaitUntil(
            [&]
            {
                condition.NotifyAll();
                return wakes.load() >= round;
            }));
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    condition.NotifyAll();
    waiter.join();
    EXPECT_EQ(clock.m_nReads.load(), 0);
}

TEST(VirtualClockTest, OnTheHostsClockATimedWaitEndsByItself)
{
    std::mutex mutex;
    PAL::CClockCondition condition;
    std::unique_lock lock(mutex);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(condition.WaitFor(lock, 20ms, [] { return false; }));
    EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);
}
