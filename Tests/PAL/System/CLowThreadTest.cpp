/*
 * Starts real threads through CLowThread and checks what they see of their names, ids and
 * main-thread mark, and how their handles behave. A new thread writes its findings into plain
 * locals captured by reference, and the test reads them after a join or a signal, which is what
 * makes the reads race-free. Where the thread needs something the test sets up after ThreadCreate
 * returns, a ScopedCondition holds it back until then. Start values differ from the expected ones,
 * so a thread that wrote nothing fails the test.
 */
#include "PAL/System/CLowThread.h"

#include "Support/Threads/ScopedCondition.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using MorvaTest::ScopedCondition;

namespace
{
std::string NameOrNull(const char* name)
{
    return name ? name : "<null>";
}

// Tests that install profiler hooks put the no-op ones back.
class CLowThreadHooks : public ::testing::Test
{
protected:
    // The hooks are shared by later threads, and a test's lambdas may capture its locals. Left
    // installed, they would be called with references to variables that are gone.
    void TearDown() override { CLowThread::Initialize(CLowThread::DummyProfilerEnter, CLowThread::DummyProfilerLeave); }
};
}  // namespace

TEST_F(CLowThreadHooks, ThreadRunsBetweenEnterAndLeaveUnderItsName)
{
    std::vector<std::string> events;  // written by the new thread only, read after the join
    // The enter hook is handed the name, while the leave hook has to ask for it, so this also
    // checks that the name is still set when the leave hook runs.
    CLowThread::Initialize([&](const char* name) { events.push_back("enter " + NameOrNull(name)); },
                           [&] { events.push_back("leave " + NameOrNull(CLowThread::GetThreadName())); });

    // The name's text is a temporary: the thread must keep its own copy.
    auto thread = CLowThread::ThreadCreate([&] { events.push_back("run " + NameOrNull(CLowThread::GetThreadName())); },
                                           std::string("CTimer"), CLowThread::Priority::Normal);
    ASSERT_NE(thread, nullptr);
    // The join has to cover the leave hook too, not just the thread's function, or its entry could
    // be missing from the list or be added while the list is compared.
    CLowThread::ThreadJoin(thread);

    EXPECT_EQ(events, (std::vector<std::string>{"enter CTimer", "run CTimer", "leave CTimer"}));
}

TEST_F(CLowThreadHooks, EmptyHooksActAsNoOps)
{
    // Replaces both hooks with empty ones, which ThreadCreate's thread must get past without
    // calling them.
    CLowThread::Initialize(nullptr, nullptr);
    bool ran = false;
    auto thread = CLowThread::ThreadCreate([&] { ran = true; }, "Worker", CLowThread::Priority::Normal);
    CLowThread::ThreadJoin(thread);
    EXPECT_TRUE(ran);
}

TEST(CLowThread, EmptyFunctionGivesNoThread)
{
    EXPECT_EQ(CLowThread::ThreadCreate(nullptr, "Worker", CLowThread::Priority::Normal), nullptr);
}

TEST(CLowThread, NamesArePerThreadAndNullUntilSet)
{
    // Holds only as long as no earlier test in this process names the runner's thread.
    EXPECT_EQ(CLowThread::GetThreadName(), nullptr);  // the test runner's own thread

    const char* plainThreadName = "unset";
    std::thread plain([&] { plainThreadName = CLowThread::GetThreadName(); });
    plain.join();
    EXPECT_EQ(plainThreadName, nullptr);

    // Static, because SetThreadName keeps the pointer it is given. ThreadCreate differs: it copies
    // the text, so a temporary will do there.
    static const char kName[] = "Route compute thread pool #0";
    const char* seen = nullptr;
    std::thread named(
        [&]
        {
            CLowThread::SetThreadName(kName);
            seen = CLowThread::GetThreadName();
        });
    named.join();
    EXPECT_EQ(seen, kName);  // the pointer itself, not a copy
    // Naming the other thread must leave this one without a name.
    EXPECT_EQ(CLowThread::GetThreadName(), nullptr);
}

TEST(CLowThread, JoinAndDetachToleratePointlessCalls)
{
    CLowThread::ThreadJoin(nullptr);
    CLowThread::ThreadDetach(nullptr);

    int result = 0;
    auto thread = CLowThread::ThreadCreate([&] { result = 42; }, "Worker", CLowThread::Priority::Normal);
    CLowThread::ThreadJoin(thread);
    EXPECT_EQ(result, 42);
    // The thread has already been joined, so both calls must return without effect. On a bare
    // std::thread, either would throw.
    CLowThread::ThreadJoin(thread);
    CLowThread::ThreadDetach(thread);
}

TEST(CLowThread, ThreadJoiningItselfDoesNotDeadlock)
{
    // The new thread can start before ThreadCreate's result is stored in the variable it reads.
    // Waiting for this signal makes that read see the finished assignment.
    ScopedCondition handedOver;
    std::shared_ptr<CThreadHandle> thread;
    bool returned = false;
    thread = CLowThread::ThreadCreate(
        [&]
        {
            EXPECT_TRUE(handedOver.Wait());
            // A thread waiting for its own end would wait forever, so this call has to return at
            // once. It must also leave the handle joinable, as the test's own join below is what
            // makes reading the flag valid.
            CLowThread::ThreadJoin(thread);
            returned = true;
        },
        "Worker", CLowThread::Priority::Normal);
    handedOver.Signal();
    CLowThread::ThreadJoin(thread);
    EXPECT_TRUE(returned);
}

TEST(CLowThread, DroppingTheLastHandleWaitsForTheThread)
{
    int result = 0;  // plain int: only a join makes reading it here race-free
    auto thread = CLowThread::ThreadCreate([&] { result = 7; }, "Worker", CLowThread::Priority::Normal);
    // This is the only handle, so the reset destroys it, and that must block until the function
    // has stored 7.
    thread.reset();
    EXPECT_EQ(result, 7);
}

TEST(CLowThread, ThreadMayDropItsOwnLastHandle)
{
    ScopedCondition handedOver;
    ScopedCondition dropped;
    std::shared_ptr<CThreadHandle> slot;
    slot = CLowThread::ThreadCreate(
        [&]
        {
            EXPECT_TRUE(handedOver.Wait());
            // Moving empties the shared slot and leaves the last reference in this local, so the
            // reset below destroys the handle on the very thread it stands for, where waiting for
            // the thread cannot work.
            std::shared_ptr<CThreadHandle> own = std::move(slot);
            own.reset();
            // Signalled after the reset, so a successful wait in the test proves that dropping the
            // handle returned. With the handle gone, no join could show it.
            dropped.Signal();
        },
        "Worker", CLowThread::Priority::Normal);
    handedOver.Signal();
    EXPECT_TRUE(dropped.Wait());
    EXPECT_EQ(slot, nullptr);
}

TEST(CLowThread, OnlyTheMarkedThreadIsMain)
{
    EXPECT_FALSE(CLowThread::ThreadIsMain());

    ScopedCondition marked;
    ScopedCondition release;
    bool mainInside = false;
    bool mainAfterRelease = true;
    auto dispatcher = CLowThread::ThreadCreate(
        [&]
        {
            CLowThread::ThreadSetAsMain();
            mainInside = CLowThread::ThreadIsMain();
            // The dispatcher stays marked until the test signals back, which gives the test time
            // to ask from two other threads while a main thread exists.
            marked.Signal();
            EXPECT_TRUE(release.Wait());
            // The mark is released by the thread that set it, before that thread ends.
            CLowThread::ReleaseMainThread();
            mainAfterRelease = CLowThread::ThreadIsMain();
        },
        "CDispatcher", CLowThread::Priority::High);

    EXPECT_TRUE(marked.Wait());
    EXPECT_FALSE(CLowThread::ThreadIsMain());
    bool mainElsewhere = true;
    std::thread other([&] { mainElsewhere = CLowThread::ThreadIsMain(); });
    other.join();
    EXPECT_FALSE(mainElsewhere);

    release.Signal();
    CLowThread::ThreadJoin(dispatcher);
    EXPECT_TRUE(mainInside);
    EXPECT_FALSE(mainAfterRelease);
    EXPECT_FALSE(CLowThread::ThreadIsMain());
}

TEST(CLowThread, ThreadIdsTellThreadsApart)
{
    const uintptr_t here = CLowThread::ThreadGetCurrentId();
    EXPECT_EQ(CLowThread::ThreadGetCurrentId(), here);
    // Starts equal to the test's own id, so the inequality below fails if the thread does not
    // store a different one.
    uintptr_t there = here;
    auto thread = CLowThread::ThreadCreate([&] { there = CLowThread::ThreadGetCurrentId(); }, "Worker",
                                           CLowThread::Priority::Normal);
    CLowThread::ThreadJoin(thread);
    EXPECT_NE(there, here);
    EXPECT_EQ(CLowThread::ThreadGetCurrentNativeHandle(), nullptr);
}

TEST(CLowThread, RunAutoreleasedCallsTheFunctionOnTheCaller)
{
    uintptr_t caller = 0;
    // The id is read straight after the call with no join, so the function must have finished on
    // this thread by then.
    CLowThread::ThreadRunAutoreleasedImpl([&] { caller = CLowThread::ThreadGetCurrentId(); });
    EXPECT_EQ(caller, CLowThread::ThreadGetCurrentId());
    CLowThread::ThreadRunAutoreleasedImpl(nullptr);
}

TEST(CLowThread, SleepLastsAtLeastTheRequestedTime)
{
    for (const uint32_t ms : {0u, 1u, 20u})
    {
        SCOPED_TRACE(ms);
        const auto start = std::chrono::steady_clock::now();
        CLowThread::ThreadSleep(ms);
        // Only the lower bound is checked, since a busy host may wake the thread late. The steady
        // clock keeps changes of the system time out of the measurement.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(ms));
    }
}
