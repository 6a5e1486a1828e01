/*
 * Checks the timer against a real dispatcher thread: callbacks are queued to the dispatcher and
 * run there one at a time, in order of due time. The tests mostly arm events from the dispatcher
 * through OnDispatcher and wait on countdowns. An empty OnDispatcher call serves as a barrier:
 * once it returns, work queued earlier has finished and locals used by callbacks can be read. To
 * show that something does not fire, a test waits for a sentinel event due well after it.
 */
#include "Library/Source/Dispatcher/CTimer.h"

#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Threads/CCountdown.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

using Library::CDispatchedHandler;
using Library::CTimerArgs;

namespace
{
Library::CTimer& Timer()
{
    return Root::CSingleton<Library::CTimer>::ref();
}

class CTimerTest : public CRunningDispatcherTest
{
protected:
    // Schedules a one-shot event of the given period and waits until its callback ran: every event due
    // earlier has been handed over by then.
    void WaitForEventsDueWithin(int32_t period)
    {
        CCountdown fired;
        OnDispatcher(
            [&]
            {
                Timer().Schedule(
                    "Sentinel", period, [&] { fired.CountDown(); }, false);
            });
        ASSERT_TRUE(fired.WaitFor());
    }
};
}  // namespace

TEST_F(CTimerTest, EventsFireOnTheDispatcherInOrderOfDueTime)
{
    std::vector<int> order;
    bool bOnDispatcher = true;
    CCountdown both(2);
    auto fire = [&](int period)
    {
        // Takes period by value because the parameter is gone once fire returns; the other
        // captures refer to locals of the test, which outlive both events.
        return [&, period]
        {
            order.push_back(period);
            bOnDispatcher = bOnDispatcher && CLowThread::ThreadIsMain();
            both.CountDown();
        };
    };
    OnDispatcher(
        [&]
        {
            // The slower event is armed first, so the expected order 50, 100 can only come from
            // the due times, not from the order of arming.
            Timer().Schedule("Slow", 100, fire(100), false);
            Timer().Schedule("Fast", 50, fire(50), false);
        });
    ASSERT_TRUE(both.WaitFor());
    EXPECT_EQ((std::vector<int>{50, 100}), order);
    EXPECT_TRUE(bOnDispatcher);
}

TEST_F(CTimerTest, OneShotEventFiresOnceAndKeepsItsPeriodUntilCancelled)
{
    std::atomic<int> count{0};
    uint32_t id = 0;
    OnDispatcher(
        [&]
        {
            id = Timer().Schedule(
                "Once", 5, [&] { ++count; }, false);
        });
    // 60 ms is twelve periods of 5 ms, enough for a wrongly repeated event to show up in the
    // count.
    WaitForEventsDueWithin(60);
    EXPECT_EQ(1, count.load());
    // An event that has fired by itself still answers with its period; the id becomes unknown, and
    // the answer -1, only after Cancel.
    EXPECT_EQ(5, Timer().GetDelta(id));
    Timer().Cancel(id);
    EXPECT_EQ(-1, Timer().GetDelta(id));
}

TEST_F(CTimerTest, RepeatingEventFiresUntilCancelledFromItsCallback)
{
    std::atomic<int> count{0};
    CCountdown cancelled;
    uint32_t id = 0;
    OnDispatcher(
        [&]
        {
            id = Timer().Schedule(
                "Repeat", 2,
                [&]
                {
                    if (++count == 3)
                    {
                        // The id is already set here: it is assigned on the dispatcher, and the
                        // callback cannot run there until that work is done.
                        Timer().Cancel(id);
                        cancelled.CountDown();
                    }
                },
                true);
        });
    ASSERT_TRUE(cancelled.WaitFor());
    // Leaves time for about fifteen more periods of 2 ms, so an event that outlived its
    // cancellation would push the count past 3.
    WaitForEventsDueWithin(30);
    EXPECT_EQ(3, count.load());
}

// A timer of its own, not the process's, re-arms and cancels its events itself.
TEST_F(CTimerTest, RepeatingEventOfATimerOfItsOwnKeepsFiring)
{
    Library::CTimer own;
    std::atomic<int> count{0};
    CCountdown three(3);
    OnDispatcher(
        [&]
        {
            own.Schedule(
                "Repeat", 2,
                [&]
                {
                    ++count;
                    three.CountDown();
                },
                /*repeat=*/true);
        });
    ASSERT_TRUE(three.WaitFor());
    own.Terminate();
    // A firing may already have been queued when the timer was terminated. It uses locals of this
    // test, so it has to be over before they go.
    OnDispatcher([] {});
    // Only a lower bound: more firings may run between the third one and Terminate.
    EXPECT_GE(count.load(), 3);
}

TEST_F(CTimerTest, RepeatingEventNeverHasTwoFiringsQueued)
{
    struct CCase
    {
        int32_t period;
        uint32_t sleepMs;
    };
    // A callback slower than its period, and a period of 0.
    for (const CCase& c : {CCase{1, 5}, CCase{0, 0}})
    {
        SCOPED_TRACE(c.period);
        int count = 0;
        bool bAlone = true;
        CCountdown done;
        uint32_t id = 0;
        OnDispatcher(
            [&]
            {
                id = Timer().Schedule(
                    "Busy", c.period,
                    [&]
                    {
                        // Looks at the queue as the callback begins: a second firing queued during
                        // the previous, slower run would still be waiting there.
                        bAlone = bAlone && Dispatcher().QueueSize() == 0;
                        CLowThread::ThreadSleep(c.sleepMs);
                        if (++count == 5)
                        {
                            Timer().Cancel(id);
                            done.CountDown();
                        }
                    },
                    true);
            });
        ASSERT_TRUE(done.WaitFor());
        // A surplus firing in the queue would run before this barrier and make the count 6.
        OnDispatcher([] {});
        EXPECT_EQ(5, count);
        EXPECT_TRUE(bAlone);
    }
}

TEST_F(CTimerTest, CancelledEventWhoseFiringIsQueuedDoesNotRun)
{
    std::atomic<int> count{0};
    CCountdown running;
    CCountdown release;
    Dispatcher().RunAsync(CDispatchedHandler::Create("blocker",
                                                     [&]
                                                     {
                                                         running.CountDown();
                                                         release.WaitFor();
                                                     }));
    ASSERT_TRUE(running.WaitFor());
    // Armed from the test thread, since the dispatcher is held in the blocker and OnDispatcher
    // would have to wait behind it.
    const uint32_t id = Timer().Schedule(
        "Queued", 1, [&] { ++count; }, true);
    // Waits until the firing is queued behind the blocker; only then does Cancel have to stop a
    // callback that was already handed over.
    EXPECT_TRUE(WaitUntil([] { return Dispatcher().QueueSize() != 0; }));
    Timer().Cancel(id);
    release.CountDown();
    WaitForEventsDueWithin(20);
    EXPECT_EQ(0, count.load());
}

TEST_F(CTimerTest, FireRunsAnEventNowAndAOneShotOnlyThen)
{
    std::atomic<int> once{0};
    std::atomic<int> repeating{0};
    uint32_t onceId = 0;
    uint32_t repeatingId = 0;
    OnDispatcher(
        [&]
        {
            onceId = Timer().Schedule(
                "Later", 50, [&] { ++once; }, false);
            repeatingId = Timer().Schedule(
                "Hourly", 3600000, [&] { ++repeating; }, true);
            Timer().Fire(onceId);
            Timer().Fire(repeatingId);
        });
    OnDispatcher([] {});
    EXPECT_EQ(1, once.load());
    EXPECT_EQ(1, repeating.load());
    // A one-shot run by Fire is forgotten at once, unlike one that fires when due and keeps its
    // period until cancelled. The repeating event stays armed with its period unchanged.
    EXPECT_EQ(-1, Timer().GetDelta(onceId));
    EXPECT_EQ(3600000, Timer().GetDelta(repeatingId));

    // 100 ms goes past the one-shot's original due time of 50 ms, where it must not run a second
    // time.
    WaitForEventsDueWithin(100);
    EXPECT_EQ(1, once.load());
}

TEST_F(CTimerTest, SetDeltaInsideItsCallbackKeepsTheIdAndTheElapsedTime)
{
    std::vector<CTimerArgs> firings;
    CCountdown three(3);
    uint32_t id = 0;
    OnDispatcher(
        [&]
        {
            id = Timer().ScheduleEx(
                "Frame", 1,
                [&](const CTimerArgs& args)
                {
                    firings.push_back(args);
                    if (firings.size() == 1)
                    {
                        // Changes the period from 1 to 20 ms while the event's own callback runs;
                        // the event must go on under the same id.
                        EXPECT_TRUE(Timer().SetDelta(20, args.m_nTimerId));
                    }
                    three.CountDown();
                    if (firings.size() == 3)
                        Timer().Cancel(args.m_nTimerId);
                },
                true);
        });
    ASSERT_TRUE(three.WaitFor());
    // The third callback counts down before it cancels the event, so the test waits for its end
    // before reading the vector.
    OnDispatcher([] {});
    ASSERT_EQ(3u, firings.size());
    // The first firing has no earlier one to measure from and reports -1.
    EXPECT_EQ(-1, firings[0].m_nElapsed);
    // The replacement is due one new period after the firing that replaced it (to the millisecond); later
    // firings keep the rhythm of the due times.
    EXPECT_GE(firings[1].m_nElapsed, 19);
    EXPECT_GE(firings[2].m_nElapsed, 0);
    for (const CTimerArgs& args : firings)
        EXPECT_EQ(id, args.m_nTimerId);
}

TEST_F(CTimerTest, UnknownIdsAreIgnored)
{
    Timer().Cancel(987654);
    Timer().Reschedule(987654);
    Timer().Fire(987654);
    // Changing the period of an unknown id fails and creates no event, so the id still has no
    // period below.
    EXPECT_FALSE(Timer().SetDelta(10, 987654));
    EXPECT_EQ(-1, Timer().GetDelta(987654));
}

TEST_F(CTimerTest, TerminatedTimerRunsNothingAndStartsAgainWithNewIds)
{
    std::atomic<int> count{0};
    uint32_t id = 0;
    OnDispatcher(
        [&]
        {
            id = Timer().Schedule(
                "Pending", 20, [&] { ++count; }, true);
        });
    StopDispatcher();
    // Stopping the dispatcher has also ended the timer, which no longer knows the pending event.
    EXPECT_EQ(-1, Timer().GetDelta(id));

    ASSERT_NE(nullptr, Library::CDispatcher::CreateThread());
    CCountdown fired;
    uint32_t next = 0;
    OnDispatcher(
        [&]
        {
            next = Timer().Schedule(
                "Again", 1, [&] { fired.CountDown(); }, false);
        });
    ASSERT_TRUE(fired.WaitFor());
    // Ids go on rising across the restart, so an id kept from before cannot match a new event.
    EXPECT_GT(next, id);
    // Goes past the 20 ms at which the event from before the stop would have fired.
    WaitForEventsDueWithin(40);
    EXPECT_EQ(0, count.load());
}
