/*
 * Checks how a Priority becomes a scheduler priority, first by calling the scaling function with
 * given ranges and then by asking running threads for their policy and priority. The created
 * threads inherit their creator's policy, so the real-time case needs a creator that has switched
 * to round-robin first.
 */
#include "PAL/System/ThreadPriority.h"

#include "Support/Threads/ScopedCondition.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>

using Priority = CLowThread::Priority;

TEST(ThreadPriority, ScalesIntoThePolicyRange)
{
    // Only Normal returns this value unchanged; the other priorities depend on the range alone.
    constexpr int kCurrent = 40;
    struct Case
    {
        int lowest, highest;
        Priority priority;
        int expected;
    };
    // Raising the lowest value from 0 to 1 leaves High at 82 but moves Low from 16 to 18. A range
    // of 0..0 has room for just one answer.
    const Case cases[] = {
        {0, 99, Priority::Highest, 99},      {0, 99, Priority::High, 82}, {0, 99, Priority::Low, 16},
        {0, 99, Priority::Normal, kCurrent}, {1, 99, Priority::High, 82}, {1, 99, Priority::Low, 18},
        {0, 0, Priority::Highest, 0},        {0, 0, Priority::High, 0},   {0, 0, Priority::Low, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message()
                     << c.lowest << ".." << c.highest << " priority " << static_cast<int>(c.priority));
        EXPECT_EQ(ScaledThreadPriority(c.priority, c.lowest, c.highest, kCurrent), c.expected);
    }
}

// New threads inherit their creator's policy, so a round-robin creator (range 1..99 on Linux) shows the
// priority ThreadCreate gives a thread.
TEST(ThreadPriority, CreatedThreadTakesItsPriorityWithinTheInheritedPolicy)
{
    struct Case
    {
        Priority priority;
        int expected;
    };
    // Normal expects 1 because that is the creator's own priority, set below.
    const Case cases[] = {{Priority::Highest, 99}, {Priority::High, 82}, {Priority::Low, 18}, {Priority::Normal, 1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.priority));
        bool permitted = true;
        int policy = -1;
        sched_param seen{};
        // A thread of its own, so the test runner does not become round-robin and pass that on to
        // later tests.
        std::thread creator(
            [&]
            {
                const sched_param roundRobin{1};
                if (pthread_setschedparam(pthread_self(), SCHED_RR, &roundRobin) != 0)
                {
                    // Recorded in a flag because a skip issued here would only return from the
                    // lambda, not from the test.
                    permitted = false;
                    return;
                }
                MorvaTest::ScopedCondition applied;
                auto thread = CLowThread::ThreadCreate(
                    [&]
                    {
                        // Waits until ThreadCreate has returned, so the priority is read after it
                        // has been applied and not while the inherited one may still be in force.
                        EXPECT_TRUE(applied.Wait());
                        pthread_getschedparam(pthread_self(), &policy, &seen);
                    },
                    "Worker", c.priority);
                applied.Signal();
                CLowThread::ThreadJoin(thread);
            });
        creator.join();
        if (!permitted)
            GTEST_SKIP() << "the host refuses real-time scheduling";
        EXPECT_EQ(policy, SCHED_RR);
        EXPECT_EQ(seen.sched_priority, c.expected);
    }
}

TEST(ThreadPriority, NormalKeepsTheDefaultPolicy)
{
    int policy = -1;
    // Starts at -1 because 0 is the expected result and must come from the thread.
    sched_param seen{-1};
    auto thread = CLowThread::ThreadCreate([&] { pthread_getschedparam(pthread_self(), &policy, &seen); }, "Worker",
                                           Priority::Normal);
    CLowThread::ThreadJoin(thread);
    // Holds when the test runner itself uses the default policy, which the new thread inherits.
    EXPECT_EQ(policy, SCHED_OTHER);
    EXPECT_EQ(seen.sched_priority, 0);
}
