/*
 * Checks the dispatcher's queue from the outside: order, counting, exceptions, signals,
 * continuations, and what happens to work around a stop. Most tests queue named steps, then run
 * one more handler synchronously; because the queue is first in, first out, its return means that
 * the earlier steps have run and their results can be read. Where timing matters, a blocker
 * handler holds the dispatcher thread on a countdown while the test arranges the queue behind it.
 * The dispatcher is one shared object, so job counts are compared with a value read beforehand,
 * and a test that stops it may have to start it again.
 */
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"

#include "Support/Library/DispatcherTestSupport.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Threads/CCountdown.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Library::CDispatchedHandler;
using Library::CDispatcher;

namespace
{
// Names of the steps that ran, in order; written on the dispatcher, read by the test after a RunSync.
class CTrace
{
public:
    // The returned function keeps a pointer to this trace, so the trace must outlive any handler
    // that holds the step.
    std::function<void()> Step(std::string name)
    {
        return [this, name] { Add(name); };
    }
    void Add(const std::string& name)
    {
        std::lock_guard lock(m_mutex);
        m_steps.push_back(name);
    }
    // Returns a copy made under the lock, so the caller can compare it while handlers may still be
    // adding.
    std::vector<std::string> Steps()
    {
        std::lock_guard lock(m_mutex);
        return m_steps;
    }

private:
    std::mutex m_mutex;
    std::vector<std::string> m_steps;
};

using Steps = std::vector<std::string>;

class CDispatcherTest : public CRunningDispatcherTest
{
};

// Waits until the dispatcher holds count handlers behind the one running; false when it never did.
bool WaitForQueueSize(size_t count)
{
    return WaitUntil([count] { return Dispatcher().QueueSize() == count; });
}
}  // namespace

TEST_F(CDispatcherTest, RunsOnOneMarkedThreadThatIsStartedOnce)
{
    const auto thread = CDispatcher::CreateThread();
    EXPECT_EQ(thread, CDispatcher::CreateThread());
    // ThreadIsMain is about the dispatcher thread: false here on the test thread, true inside the
    // handler below.
    EXPECT_FALSE(CLowThread::ThreadIsMain());

    bool bIsMain = false;
    std::string name;
    // The locals are captured by reference and read right afterwards, which relies on OnDispatcher
    // returning only after the function has run.
    OnDispatcher(
        [&]
        {
            bIsMain = CLowThread::ThreadIsMain();
            name = CLowThread::GetThreadName();
        });
    EXPECT_TRUE(bIsMain);
    EXPECT_EQ("CDispatcher", name);
}

TEST_F(CDispatcherTest, QueuedHandlersRunInOrderWithTheirAfterFunctions)
{
    CTrace trace;
    Dispatcher().RunAsync(CDispatchedHandler::Create("A", trace.Step("A"), trace.Step("A after")));
    Dispatcher().RunAsync(CDispatchedHandler::Create("B", 7, 9, trace.Step("B")));
    Dispatcher().Post("C", 0, 0, trace.Step("C"));
    // D goes in last, so its return means A, B and C are done. Its after function has to finish
    // before RunSync returns too, or "D after" could be absent from the trace.
    EXPECT_TRUE(Dispatcher().RunSync(CDispatchedHandler::Create("D", trace.Step("D"), trace.Step("D after"))));
    EXPECT_EQ((Steps{"A", "A after", "B", "C", "D", "D after"}), trace.Steps());
}

TEST_F(CDispatcherTest, RunSyncOnTheDispatcherRunsAtOnceAheadOfTheQueue)
{
    CTrace trace;
    size_t jobsBefore = 0;
    size_t jobsAfter = 0;
    bool bNestedRan = false;
    OnDispatcher(
        [&]
        {
            Dispatcher().RunAsync(CDispatchedHandler::Create("queued", trace.Step("queued")));
            // Read after "queued" was accepted, so the difference of 1 belongs to the nested
            // handler alone.
            jobsBefore = Dispatcher().JobCounter();
            // Waiting for the queue here would never end, because the thread that would empty it
            // is the one waiting. The nested handler therefore runs in place, ahead of "queued".
            bNestedRan = Dispatcher().RunSync(CDispatchedHandler::Create("nested", trace.Step("nested")));
            jobsAfter = Dispatcher().JobCounter();
            trace.Add("outer");
        });
    // "queued" may still be waiting when the first call returns; this empty handler goes in behind
    // it and so proves that it has run.
    OnDispatcher([] {});
    EXPECT_TRUE(bNestedRan);
    EXPECT_EQ((Steps{"nested", "outer", "queued"}), trace.Steps());
    EXPECT_EQ(jobsBefore + 1, jobsAfter);
}

TEST_F(CDispatcherTest, EveryAcceptedHandlerCountsOnce)
{
    const size_t before = Dispatcher().JobCounter();
    Dispatcher().RunAsync(CDispatchedHandler::Create("async", [] {}));
    Dispatcher().RunSync(CDispatchedHandler::Create("sync", [] {}));
    EXPECT_EQ(before + 2, Dispatcher().JobCounter());
}

TEST_F(CDispatcherTest, QueueSizeCountsOnlyWaitingHandlers)
{
    CCountdown release;
    CCountdown running;
    // The running countdown shows that the blocker has left the queue; without that wait the size
    // below could still include it. The release countdown then keeps the thread busy, so "one" and
    // "two" stay queued while they are counted.
    Dispatcher().RunAsync(CDispatchedHandler::Create("blocker",
                                                     [&]
                                                     {
                                                         running.CountDown();
                                                         release.WaitFor();
                                                     }));
    ASSERT_TRUE(running.WaitFor());
    EXPECT_EQ(0u, Dispatcher().QueueSize());
    Dispatcher().RunAsync(CDispatchedHandler::Create("one", [] {}));
    Dispatcher().RunAsync(CDispatchedHandler::Create("two", [] {}));
    EXPECT_EQ(2u, Dispatcher().QueueSize());
    release.CountDown();
    OnDispatcher([] {});
    EXPECT_EQ(0u, Dispatcher().QueueSize());
}

TEST_F(CDispatcherTest, HandlersFromFourThreadsKeepEachThreadsOrder)
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 2000;
    // Sized up front and without a lock: the producers only post, and the elements are changed on
    // the dispatcher thread alone.
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
    {
        producers.emplace_back(
            [t, &seen]
            {
                for (int i = 0; i < kPerThread; ++i)
                    Dispatcher().Post("Produce", 0, 0, [t, i, &seen] { seen[t].push_back(i); });
            });
    }
    for (auto& producer : producers)
        producer.join();
    // The producers have been joined, so all 8000 posts are queued ahead of this handler, and seen
    // can be read once it returns.
    OnDispatcher([] {});

    std::vector<int> expected(kPerThread);
    for (int i = 0; i < kPerThread; ++i)
        expected[i] = i;
    // Only the order within each producer is promised; how the four interleave is left open.
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(expected, seen[t]) << "thread " << t;
}

TEST_F(CDispatcherTest, RunSyncCallersOnManyThreadsEachWaitForTheirOwnHandler)
{
    std::atomic<int> ran{0};
    CCountdown finished(4);
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t)
    {
        callers.emplace_back(
            [&ran, &finished]
            {
                for (int i = 0; i < 200; ++i)
                {
                    // Lives on the caller's stack and is captured by reference, which works only
                    // because RunSync waits for this very handler. A caller woken by another
                    // thread's handler could still read 0 here.
                    int value = 0;
                    EXPECT_TRUE(Dispatcher().RunSync(CDispatchedHandler::Create("Get", [&value] { value = 1; })));
                    EXPECT_EQ(1, value);
                    ++ran;
                }
                finished.CountDown();
            });
    }
    ASSERT_TRUE(finished.WaitFor());
    for (auto& caller : callers)
        caller.join();
    // 4 callers with 200 calls each.
    EXPECT_EQ(800, ran.load());
}

TEST_F(CDispatcherTest, RunSyncHandsTheHandlersExceptionToItsCaller)
{
    const auto failing = [] { throw std::invalid_argument("bad zoom"); };
    EXPECT_THROW(Dispatcher().RunSync(CDispatchedHandler::Create("Fail", failing)), std::invalid_argument);
    // An empty function is accepted when the handler is created and throws only when called; that
    // exception reaches the caller like any other.
    EXPECT_THROW(Dispatcher().RunSync(CDispatchedHandler::Create("Empty", nullptr)), std::bad_function_call);

    bool bCaughtOnDispatcher = false;
    OnDispatcher(
        [&]
        {
            try
            {
                // Takes the path that runs in place. Catching inside the outer handler shows that
                // the exception comes out of the nested call itself.
                Dispatcher().RunSync(CDispatchedHandler::Create("Fail", failing));
            }
            catch (const std::invalid_argument&)
            {
                bCaughtOnDispatcher = true;
            }
        });
    EXPECT_TRUE(bCaughtOnDispatcher);
}

TEST_F(CDispatcherTest, QueuedHandlerThatThrowsDoesNotStopTheLoop)
{
    CTrace trace;
    CLogCapture log;
    // Nobody waits for a RunAsync handler, so its exception ends up as an error line made of the
    // handler's name and the exception's text, and the loop moves on to "Next".
    Dispatcher().RunAsync(CDispatchedHandler::Create("Broken", [] { throw std::runtime_error("no tile"); }));
    Dispatcher().RunAsync(CDispatchedHandler::Create("Next", trace.Step("next")));
    OnDispatcher([] {});
    EXPECT_EQ(Steps{"next"}, trace.Steps());
    EXPECT_EQ(Steps{"E Dispatched handler Broken failed: no tile"}, log.Lines());
}

TEST_F(CDispatcherTest, PostedWorkThatFailsIsReportedUnderItsName)
{
    CTrace trace;
    CLogCapture log;
    Dispatcher().Post("Broken", 0, 0, [] { throw std::runtime_error("no tile"); });
    // Post takes an empty function without complaint; the failure shows up when its turn comes,
    // after "Broken" and before "Next".
    Dispatcher().Post("Empty", 0, 0, nullptr);
    Dispatcher().Post("Next", 0, 0, trace.Step("next"));
    OnDispatcher([] {});
    EXPECT_EQ(Steps{"next"}, trace.Steps());
    EXPECT_EQ((Steps{"E Dispatched handler Broken failed: no tile", "E Dispatched handler Empty failed: bad_function_call"}),
              log.Lines());
}

// A null handler used to end the dispatcher loop (or crash it), leaving every later post unrun.
TEST_F(CDispatcherTest, NullHandlerIsRefusedAndTheLoopGoesOn)
{
    // A null handler is refused in the calling thread, before it is queued, unlike a handler that
    // merely wraps an empty function.
    EXPECT_THROW(Dispatcher().RunAsync(nullptr), std::invalid_argument);
    EXPECT_THROW(Dispatcher().RunSync(nullptr), std::invalid_argument);
    CCountdown ran;
    Dispatcher().Post("After", 0, 0, [&ran] { ran.CountDown(); });
    EXPECT_TRUE(ran.WaitFor());
}

TEST_F(CDispatcherTest, EmitSignalRunsSlotsOnTheDispatcherWithCopies)
{
    struct CReceiver : sigslot::has_slots<>
    {
        void OnName(const std::string& name)
        {
            m_names.push_back(name);
            // A single call off the dispatcher turns the flag false for good.
            m_bOnDispatcher = m_bOnDispatcher && CLowThread::ThreadIsMain();
        }
        std::vector<std::string> m_names;
        bool m_bOnDispatcher = true;
    };
    sigslot::signal<const std::string&> nameChanged;
    CReceiver receiver;
    nameChanged.connect(&receiver, &CReceiver::OnName);

    CCountdown release;
    // Holds the dispatcher so that the emitted signal is still queued while the string below
    // changes and goes out of scope.
    Dispatcher().RunAsync(CDispatchedHandler::Create("blocker", [&] { release.WaitFor(); }));
    Dispatcher().RunAsync(CDispatchedHandler::Create("before", [&] { receiver.m_names.push_back("queued before"); }));
    {
        std::string temporary = "from worker";
        // The signal's argument type is a reference, yet the queued call must own its string: by
        // the time the slot runs, temporary has been altered and destroyed. The slot has to
        // receive "from worker".
        Dispatcher().EmitSignal(nameChanged, temporary);
        temporary = "changed after emit";
    }
    // Reading without a lock works here because the blocker keeps the dispatcher from touching the
    // names.
    EXPECT_TRUE(receiver.m_names.empty());
    release.CountDown();

    OnDispatcher(
        [&]
        {
            // On the dispatcher thread the slots run before EmitSignal returns; if the call were
            // queued, "after inline emit" would come first.
            Dispatcher().EmitSignal(nameChanged, std::string("on dispatcher"));
            receiver.m_names.push_back("after inline emit");
        });
    EXPECT_EQ((Steps{"queued before", "from worker", "on dispatcher", "after inline emit"}), receiver.m_names);
    EXPECT_TRUE(receiver.m_bOnDispatcher);
}

TEST_F(CDispatcherTest, FutureContinuationsRunOnTheDispatcher)
{
    auto promise = std::make_shared<Library::CPromise<int>>();
    Library::CFuture<bool> onDispatcher = promise->GetFuture().Then(
        "Check", [](Library::CFuture<int> f) { return f.GetValue() == 5 && CLowThread::ThreadIsMain(); }, Dispatcher());
    // The value is set on a thread that is not the dispatcher, so a true result means the
    // continuation was moved over to it.
    std::thread([promise] { promise->SetValue(5); }).join();
    ASSERT_TRUE(ResolvesInTime(onDispatcher));
    EXPECT_TRUE(onDispatcher.GetValue());
}

TEST_F(CDispatcherTest, TerminateInsideAHandlerDropsEverythingQueued)
{
    CTrace trace;
    CCountdown release;
    Dispatcher().RunAsync(CDispatchedHandler::Create("blocker", [&] { release.WaitFor(); }));
    Dispatcher().RunAsync(CDispatchedHandler::Create("Shutdown",
                                                     [&]
                                                     {
                                                         // Terminate does not cut the current handler short:
                                                         // the rest still runs, but work handed in from here
                                                         // on is refused.
                                                         Dispatcher().Terminate();
                                                         trace.Add("rest of shutdown");
                                                         Dispatcher().RunAsync(
                                                             CDispatchedHandler::Create("late", trace.Step("late")));
                                                     }));
    Dispatcher().RunAsync(CDispatchedHandler::Create("queued after", trace.Step("queued after")));
    // Captures before the blocker is released, so nothing logged during the shutdown is missed.
    CLogCapture log;
    release.CountDown();
    CDispatcher::WaitForTermination();
    // The one line comes from "late", which was refused at the call. "queued after" had already
    // been accepted and is dropped without a message.
    EXPECT_EQ(Steps{"E Dispatcher thread handle is empty"}, log.Lines());
    EXPECT_EQ(Steps{"rest of shutdown"}, trace.Steps());
    EXPECT_FALSE(CLowThread::ThreadIsMain());
}

TEST_F(CDispatcherTest, HandlersOfAStoppedDispatcherAreDroppedWithAMessage)
{
    StopDispatcher();
    CTrace trace;
    const size_t jobs = Dispatcher().JobCounter();
    CLogCapture log;
    Dispatcher().RunAsync(CDispatchedHandler::Create("dropped", trace.Step("async")));
    Dispatcher().Post("dropped", 0, 0, trace.Step("post"));
    // RunSync returns false instead of waiting for a handler that will not run.
    EXPECT_FALSE(Dispatcher().RunSync(CDispatchedHandler::Create("dropped", trace.Step("sync"))));
    // One line for each of the three refused calls, counted before the continuation below can add
    // to the log.
    EXPECT_EQ(3u, log.Count("E Dispatcher thread handle is empty"));
    EXPECT_TRUE(trace.Steps().empty());
    EXPECT_EQ(jobs, Dispatcher().JobCounter());

    // A continuation on the stopped dispatcher never runs: its future breaks instead of hanging.
    auto promise = std::make_shared<Library::CPromise<int>>();
    auto dropped = promise->GetFuture().Then(
        "Dropped", [](Library::CFuture<int>) { return 1; }, Dispatcher());
    // Setting the value is what sends the continuation to the stopped dispatcher. The refusal must
    // reach the future as an error, or a reader would wait for a result that never comes.
    promise->SetValue(1);
    ASSERT_TRUE(ResolvesInTime(dropped));
    EXPECT_THROW(dropped.GetValue(), Library::CFutureError);

    // The same dispatcher starts anew.
    ASSERT_NE(nullptr, CDispatcher::CreateThread());
    OnDispatcher(trace.Step("restarted"));
    EXPECT_EQ(Steps{"restarted"}, trace.Steps());
}

TEST_F(CDispatcherTest, RunSyncFromAnotherThreadReportsAHandlerThatTheStoppingDispatcherDropped)
{
    CCountdown running;
    CCountdown release;
    Dispatcher().RunAsync(CDispatchedHandler::Create("Shutdown",
                                                     [&]
                                                     {
                                                         running.CountDown();
                                                         release.WaitFor();
                                                         Dispatcher().Terminate();
                                                     }));
    ASSERT_TRUE(running.WaitFor());
    std::atomic<bool> bRan{false};
    // Starts as true, so the false expected at the end can only have come from RunSync.
    std::atomic<bool> bReportedRun{true};
    CCountdown returned;
    std::thread caller(
        [&]
        {
            bReportedRun = Dispatcher().RunSync(CDispatchedHandler::Create("Get", [&] { bRan = true; }));
            returned.CountDown();
        });
    // "Get" must already be queued behind "Shutdown" before that goes on to Terminate. Otherwise
    // RunSync could meet a dispatcher that has already stopped, which is a different path from
    // having an accepted handler dropped.
    EXPECT_TRUE(WaitForQueueSize(1));
    release.CountDown();
    ASSERT_TRUE(returned.WaitFor());
    caller.join();
    CDispatcher::WaitForTermination();
    EXPECT_FALSE(bRan.load());
    EXPECT_FALSE(bReportedRun.load());
}

TEST_F(CDispatcherTest, PostsFromAnotherThreadWhileItStopsAreDroppedWithoutThrowing)
{
    // A thread (an HTTP callback, a timer) keeps posting while the dispatcher shuts down; some posts meet the
    // stopped queue before the dispatcher counts as stopped. Each round stops it once.
    constexpr int kRounds = 30;
    CLogCapture log;
    for (int round = 0; round < kRounds; ++round)
    {
        // The first round uses the dispatcher that is already running; later ones need a new start
        // because the round before stopped it.
        if (round > 0)
        {
            ASSERT_NE(nullptr, CDispatcher::CreateThread());
        }
        std::atomic<bool> bStopped{false};
        std::atomic<int> posted{0};
        std::atomic<int> thrown{0};
        std::vector<Library::CFuture<int>> futures;
        std::thread poster(
            [&]
            {
                // The flag is set only after StopDispatcher has returned, so the posts span the
                // whole shutdown and go on a little beyond it.
                while (!bStopped.load())
                {
                    try
                    {
                        Dispatcher().RunAsync(CDispatchedHandler::Create("late", [] {}));
                        Dispatcher().Post("late", 0, 0, [] {});
                    }
                    catch (...)
                    {
                        // An exception leaving a std::thread function would end the process, so it
                        // is counted here and checked after the join.
                        ++thrown;
                    }
                    ++posted;
                }
                // A continuation refused by the stopped dispatcher breaks its future instead of hanging.
                auto promise = std::make_shared<Library::CPromise<int>>();
                // The loop has ended, so the dispatcher is stopped by now and the refusal is
                // certain. futures needs no lock: this thread fills it and the test reads it after
                // the join.
                futures.push_back(promise->GetFuture().Then(
                    "Late", [](Library::CFuture<int>) { return 1; }, Dispatcher()));
                promise->SetValue(1);
            });
        // Ten passes make sure that the stop meets a poster in full flow and not one that is still
        // starting.
        while (posted.load() < 10)
            std::this_thread::yield();
        StopDispatcher();
        bStopped = true;
        poster.join();
        ASSERT_EQ(0, thrown.load()) << "round " << round;
        EXPECT_THROW(futures.at(0).GetValue(), Library::CFutureError);
    }
    // Left running for the fixture to stop.
    ASSERT_NE(nullptr, CDispatcher::CreateThread());
}
