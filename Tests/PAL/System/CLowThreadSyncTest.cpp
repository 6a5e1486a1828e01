/*
 * Events and critical sections are tested with real worker threads. An event holds at most one
 * pending signal, and each signal lets one waiter through, which consumes it. The tests fix the
 * order of steps with further events and joins instead of relying on timing, with one short sleep
 * as the exception. Workers capture local variables by reference, so each test joins its threads
 * before those variables go out of scope.
 */
#include "PAL/System/CLowThread.h"

#include "Support/Threads/ScopedCondition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

using MorvaTest::ScopedCondition;

namespace
{
// Uses EXPECT because ASSERT returns without a value and so cannot be used in a function that
// returns one.
std::shared_ptr<CThreadHandle> StartWorker(std::function<void()> fn)
{
    auto thread = CLowThread::ThreadCreate(std::move(fn), "Worker", CLowThread::Priority::Normal);
    EXPECT_NE(thread, nullptr);
    return thread;
}
}  // namespace

TEST(CLowThreadCondition, SignalWithNobodyWaitingStaysPending)
{
    ScopedCondition event;
    event.Signal();
    EXPECT_TRUE(event.Wait());  // returns at once
}

TEST(CLowThreadCondition, SignalsDoNotAddUp)
{
    ScopedCondition event;
    event.Signal();
    event.Signal();
    // Takes the single pending signal. Had the two signals been counted, one would be left over
    // and the waiter below would pass too early.
    EXPECT_TRUE(event.Wait());

    std::mutex orderLock;
    std::vector<std::string> order;
    auto record = [&](const char* step)
    {
        std::lock_guard lock(orderLock);
        order.push_back(step);
    };
    auto waiter = StartWorker(
        [&]
        {
            EXPECT_TRUE(event.Wait());
            record("waiter released");
        });
    CLowThread::ThreadSleep(10);  // time for a wrongly counted second signal to release the waiter
    // Recorded before the signal is sent; the other way round, the waiter could write its entry
    // first and the order would prove nothing.
    record("signalled");
    event.Signal();
    CLowThread::ThreadJoin(waiter);
    EXPECT_EQ(order, (std::vector<std::string>{"signalled", "waiter released"}));
}

TEST(CLowThreadCondition, EachSignalReleasesOneOfManyWaiters)
{
    constexpr int kWaiters = 4;
    ScopedCondition event;
    ScopedCondition passed;
    std::atomic<int> released{0};
    std::vector<std::shared_ptr<CThreadHandle>> waiters;
    for (int i = 0; i < kWaiters; ++i)
        waiters.push_back(StartWorker(
            [&]
            {
                EXPECT_TRUE(event.Wait());
                // The count goes up before the signal, so the main thread sees the new value once
                // its wait returns.
                ++released;
                passed.Signal();
            }));

    for (int round = 1; round <= kWaiters; ++round)
    {
        event.Signal();
        // Waiting here before the next round matters because signals do not add up: two sent in a
        // row could release just one waiter.
        EXPECT_TRUE(passed.Wait());
        // A signal that woke two waiters could push the count past the round number.
        EXPECT_EQ(released.load(), round);
    }
    for (auto& waiter : waiters)
        CLowThread::ThreadJoin(waiter);
}

// The signaller's last touch of the event races with its destruction here; libc is not instrumented, so
// only a thread sanitizer run sees a fault reliably.
TEST(CLowThreadCondition, WaiterMayDestroyTheEventOnWaking)
{
    // The overlap is a matter of timing, so many rounds are run to give it a chance to occur.
    for (int i = 0; i < 200; ++i)
    {
        // A raw event is used instead of ScopedCondition so that it can be destroyed while the
        // signaller may still be returning from its call.
        void* event = CLowThread::ThreadCreateCondition();
        auto signaller = StartWorker([event] { CLowThread::ThreadSignalCondition(event); });
        CLowThread::ThreadWaitForCondition(event);
        CLowThread::ThreadDestroyCondition(event);
        // Joined only after the event is destroyed; joining earlier would remove the very overlap
        // under test.
        CLowThread::ThreadJoin(signaller);
    }
}

TEST(CLowThreadCriticalSection, KeepsConcurrentUpdatesWhole)
{
    constexpr int kThreads = 8;
    constexpr int kIncrements = 20000;
    void* section = CLowThread::ThreadInitializeCriticalSection();
    ASSERT_NE(section, nullptr);
    ScopedCondition start;
    long counter = 0;  // plain on purpose: only the section protects it
    std::vector<std::shared_ptr<CThreadHandle>> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.push_back(StartWorker(
            [&]
            {
                EXPECT_TRUE(start.Wait());
                start.Signal();  // pass the start on so all threads run together
                for (int n = 0; n < kIncrements; ++n)
                {
                    CLowThread::ThreadEnterCriticalSection(section);
                    ++counter;
                    CLowThread::ThreadLeaveCriticalSection(section);
                }
            }));
    // One signal is enough, as each thread passes it on; the last one leaves it pending with
    // nobody waiting.
    start.Signal();
    for (auto& thread : threads)
        CLowThread::ThreadJoin(thread);
    // Deleted only after all the joins, when no thread can still be inside.
    CLowThread::ThreadDeleteCriticalSection(section);
    // Eight threads with 20000 increments each must give 160000; a lost update would make the sum
    // smaller.
    EXPECT_EQ(counter, static_cast<long>(kThreads) * kIncrements);
}

TEST(CLowThreadCriticalSection, TryEnterFailsWhileAnotherThreadHoldsIt)
{
    void* section = CLowThread::ThreadInitializeCriticalSection();
    ScopedCondition held;
    ScopedCondition release;
    auto holder = StartWorker(
        [&]
        {
            CLowThread::ThreadEnterCriticalSection(section);
            held.Signal();
            EXPECT_TRUE(release.Wait());
            CLowThread::ThreadLeaveCriticalSection(section);
        });
    // Without this wait the attempt below could come before the holder has entered, and would then
    // succeed.
    EXPECT_TRUE(held.Wait());
    EXPECT_EQ(CLowThread::ThreadTryEnterCriticalSection(section), 0);
    release.Signal();
    CLowThread::ThreadJoin(holder);
    // The join guarantees that the holder has left. A successful attempt owns the section and
    // needs a matching leave.
    EXPECT_EQ(CLowThread::ThreadTryEnterCriticalSection(section), 1);
    CLowThread::ThreadLeaveCriticalSection(section);
    CLowThread::ThreadDeleteCriticalSection(section);
}

TEST(CLowThread, NullEventsAndSectionsAreIgnored)
{
    CLowThread::ThreadSignalCondition(nullptr);
    // Waiting on null returns at once instead of blocking for good.
    CLowThread::ThreadWaitForCondition(nullptr);
    CLowThread::ThreadDestroyCondition(nullptr);
    CLowThread::ThreadEnterCriticalSection(nullptr);
    // Null reports 0, the same answer as for a section held by another thread, so the caller must
    // not go on as its owner.
    EXPECT_EQ(CLowThread::ThreadTryEnterCriticalSection(nullptr), 0);
    CLowThread::ThreadLeaveCriticalSection(nullptr);
    CLowThread::ThreadDeleteCriticalSection(nullptr);
}
