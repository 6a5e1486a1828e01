/*
 * Checks what passes between a future and the callbacks chained to it: the thread they run on, how
 * a value or a failure travels down a chain, and what the resulting future holds when a callback
 * throws, is refused or is dropped. A source is ready from the start or resolved through a
 * promise, and callbacks run inline or on a test executor whose thread id can be compared. Where a
 * callback writes a plain variable on the executor's thread, the test waits on the resulting
 * future before reading it. The later tests race attaching against fulfilling and check order and
 * lifetime.
 */
#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"

#include "CTestExecutor.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Library::CFuture;
using Library::CFutureError;
using Library::CPromise;
using Library::CVoid;
using Library::EFutureError;

TEST(ContinuationTest, InlineContinuationRunsOnTheFulfillingThread)
{
    auto promise = std::make_shared<CPromise<int>>();
    std::thread::id ranOn;
    // Attached while the promise is still empty, so the callback is stored and later runs inside
    // SetValue on the other thread.
    CFuture<int> doubled = promise->GetFuture().Then(
        [&ranOn](CFuture<int> source)
        {
            ranOn = std::this_thread::get_id();
            return source.GetValue() * 2;
        },
        Library::InlineExecutor());

    std::thread fulfiller([promise] { promise->SetValue(21); });
    // Read before the join, after which get_id() no longer names the thread.
    const std::thread::id fulfillerId = fulfiller.get_id();
    fulfiller.join();

    EXPECT_EQ(42, doubled.GetValue());
    EXPECT_EQ(fulfillerId, ranOn);
}

TEST(ContinuationTest, ContinuationAttachedAfterResolutionRunsAtOnce)
{
    CFuture<int> ready = Library::MakeReadyFuture(3);
    std::thread::id ranOn;
    CFuture<CVoid> done =
        ready.Then([&ranOn](CFuture<int>) { ranOn = std::this_thread::get_id(); }, Library::InlineExecutor());
    // Ready without any wait, because the callback has already run inside Then. It returns
    // nothing, which makes the result a CFuture<CVoid>.
    EXPECT_TRUE(done.IsReady());
    EXPECT_EQ(std::this_thread::get_id(), ranOn);

    // On an executor it is posted, never run inline.
    CTestExecutor executor;
    // The same future takes a second continuation: attaching one does not use it up.
    CFuture<std::thread::id> posted = ready.Then(
        "Posted", [](CFuture<int>) { return std::this_thread::get_id(); }, executor);
    EXPECT_EQ(executor.ThreadId(), posted.GetValue());
}

TEST(ContinuationTest, ExecutorContinuationRunsOnTheExecutor)
{
    CTestExecutor executor;
    auto promise = std::make_shared<CPromise<std::string>>();
    CFuture<std::thread::id> ranOn = promise->GetFuture().Then(
        "Parse",
        [](CFuture<std::string> source)
        {
            EXPECT_EQ("chunk", source.GetValue());
            return std::this_thread::get_id();
        },
        executor);
    promise->SetValue("chunk");
    EXPECT_EQ(executor.ThreadId(), ranOn.GetValue());
}

TEST(ContinuationTest, FailureSkipsContinuationsAndReachesTheFailureHandler)
{
    CTestExecutor executor;
    auto promise = std::make_shared<CPromise<int>>();
    std::atomic<int> skippedRuns{0};
    std::string handled;
    std::thread::id handlerThread;

    CFuture<CVoid> end =
        promise->GetFuture()
            .Then(
                "Step1", [](CFuture<int> f) -> int { throw read_error("bad block " + std::to_string(f.GetValue())); },
                executor)
            .Then(
                [&skippedRuns](CFuture<int> f)
                {
                    ++skippedRuns;
                    return f.GetValue();
                },
                Library::InlineExecutor())
            .Then(
                "Step3", [&skippedRuns](CFuture<int>) { ++skippedRuns; }, executor)
            .OnFailure(
                "Report",
                [&](std::exception_ptr e)
                {
                    handled = MessageOf(e);
                    handlerThread = std::this_thread::get_id();
                },
                executor);
    // Step1 receives 9 and throws "bad block 9". The two steps after it are passed over, and the
    // handler at the end gets that same exception.
    promise->SetValue(9);

    // The handler writes handled and handlerThread on the executor's thread; this wait puts those
    // writes before the reads below.
    end.GetValue();
    EXPECT_EQ("bad block 9", handled);
    EXPECT_EQ(executor.ThreadId(), handlerThread);
    EXPECT_EQ(0, skippedRuns);
}

TEST(ContinuationTest, ContinuationOnAFailedFutureIsSkippedAtOnce)
{
    bool ran = false;
    CFuture<int> failed = Library::MakeExceptionalFuture<int>(ReadError("gone"));
    // Had the callback run, its GetValue would have rethrown the same error, so next would look
    // alike either way. Only the flag shows that it was skipped.
    CFuture<int> next = failed.Then(
        [&ran](CFuture<int> f)
        {
            ran = true;
            return f.GetValue();
        },
        Library::InlineExecutor());
    ASSERT_TRUE(next.HasException());
    EXPECT_EQ("gone", MessageOf(next.GetException()));
    EXPECT_FALSE(ran);
}

TEST(ContinuationTest, FailureHandlerDoesNotRunOnSuccessAndLeavesTheValue)
{
    CFuture<int> source = Library::MakeReadyFuture(4);
    bool handlerRan = false;
    // The handler takes the future itself and returns nothing, so the result tells success from
    // failure but carries no number; the 4 has to be read from source.
    CFuture<CVoid> handled =
        source.OnFailure([&handlerRan](CFuture<int>) { handlerRan = true; }, Library::InlineExecutor());
    EXPECT_TRUE(handled.IsReady());
    EXPECT_FALSE(handled.HasException());
    EXPECT_FALSE(handlerRan);
    EXPECT_EQ(4, source.GetValue());
}

TEST(ContinuationTest, FailureHandlerCanReplaceTheValue)
{
    CFuture<int> failed = Library::MakeExceptionalFuture<int>(ReadError("offline"));
    // What the handler returns becomes the value of the new future. It gets the failed future
    // here, hence -1; a 0 would mean that the failure did not reach it.
    CFuture<int> recovered =
        failed.OnFailure([](CFuture<int> f) { return f.HasException() ? -1 : 0; }, Library::InlineExecutor());
    EXPECT_EQ(-1, recovered.GetValue());

    // The handler returns an int like its source, so the 8 can pass through to the new future when
    // the handler is skipped.
    CFuture<int> passed =
        Library::MakeReadyFuture(8).OnFailure([](std::exception_ptr) { return -1; }, Library::InlineExecutor());
    EXPECT_EQ(8, passed.GetValue());
}

TEST(ContinuationTest, ReturnedFutureIsFlattened)
{
    CTestExecutor executor;
    auto inner = std::make_shared<CPromise<std::string>>();
    // The callback runs at once, but the result is a future of the string and not of another
    // future, so it stays pending until inner is resolved.
    CFuture<std::string> outer = Library::MakeReadyFuture(1).Then([inner](CFuture<int>) { return inner->GetFuture(); },
                                                                  Library::InlineExecutor());
    EXPECT_FALSE(outer.IsReady());

    std::thread([inner] { inner->SetValue("later"); }).join();
    EXPECT_EQ("later", outer.GetValue());

    auto failing = std::make_shared<CPromise<int>>();
    CFuture<int> failedOuter = Library::MakeReadyFuture(1).Then(
        "Inner", [failing](CFuture<int>) { return failing->GetFuture(); }, executor);
    // This may come before or after the executor has run the callback; the outer future must fail
    // in either order.
    failing->SetException(ReadError("inner failed"));
    EXPECT_THROW(failedOuter.GetValue(), read_error);

    // A future ready when it is returned settles the outer one at once, with its value or its failure.
    CFuture<std::string> now = Library::MakeReadyFuture(1).Then(
        [](CFuture<int>) { return Library::MakeReadyFuture(std::string("now")); }, Library::InlineExecutor());
    ASSERT_TRUE(now.IsReady());
    EXPECT_EQ("now", now.GetValue());
    CFuture<int> failedNow = Library::MakeReadyFuture(1).Then(
        [](CFuture<int>) { return Library::MakeExceptionalFuture<int>(ReadError("failed before")); },
        Library::InlineExecutor());
    ASSERT_TRUE(failedNow.IsReady());
    EXPECT_THROW(failedNow.GetValue(), read_error);

    // On a ready value a continuation that throws, or returns no future, fails the outer future; on a failure it
    // is skipped.
    CFuture<int> thrown = Library::MakeReadyFuture(1).Then(
        [](CFuture<int>) -> CFuture<int> { throw read_error("thrown"); }, Library::InlineExecutor());
    EXPECT_THROW(thrown.GetValue(), read_error);
    CFuture<int> none =
        Library::MakeReadyFuture(1).Then([](CFuture<int>) { return CFuture<int>(); }, Library::InlineExecutor());
    // Checked before GetValue, which would block for good if the outer future were left following
    // a future without state.
    ASSERT_TRUE(none.IsReady());
    EXPECT_THROW(none.GetValue(), Library::CFutureError);
    bool ran = false;
    CFuture<int> skipped = Library::MakeExceptionalFuture<int>(ReadError("before"))
                               .Then(
                                   [&ran](CFuture<int>)
                                   {
                                       ran = true;
                                       return Library::MakeReadyFuture(2);
                                   },
                                   Library::InlineExecutor());
    EXPECT_THROW(skipped.GetValue(), read_error);
    EXPECT_FALSE(ran);
}

TEST(ContinuationTest, ContinuationOwningMoveOnlyStateRuns)
{
    CTestExecutor executor;
    auto owned = std::make_unique<int>(11);
    // Owning a unique_ptr makes this lambda move-only, while Post takes a std::function, which
    // accepts only copyable callables. Then therefore has to wrap the callback before posting it.
    CFuture<int> result = Library::MakeReadyFuture(CVoid{}).Then(
        "MoveOnly", [owned = std::move(owned)](CFuture<CVoid>) { return *owned; }, executor);
    EXPECT_EQ(11, result.GetValue());
}

TEST(ContinuationTest, RefusedPostFailsTheContinuationFuture)
{
    CTestExecutor executor;
    executor.Refuse();
    // Post throws while the continuation is being attached. That must end up in the returned
    // future and not leave Then as an exception.
    CFuture<int> refused = Library::MakeReadyFuture(1).Then(
        "Refused", [](CFuture<int>) { return 2; }, executor);
    ASSERT_TRUE(refused.HasException());
    EXPECT_EQ("executor refuses work", MessageOf(refused.GetException()));
}

TEST(ContinuationTest, DroppedContinuationBreaksItsPromise)
{
    CTestExecutor executor;
    // Paused before the callback is posted; otherwise the executor could run it before DropQueued
    // removes it.
    executor.Pause();
    bool ran = false;
    CFuture<CVoid> dropped = Library::MakeReadyFuture(1).Then(
        "Dropped", [&ran](CFuture<int>) { ran = true; }, executor);
    // The queued work holds the promise of the returned future. Destroying it unrun breaks that
    // promise, so whoever waits gets an error and is not left waiting.
    executor.DropQueued();
    executor.Resume();

    ASSERT_TRUE(dropped.HasException());
    EXPECT_STREQ("broken_promise", MessageOf(dropped.GetException()).c_str());
    EXPECT_FALSE(ran);
}

TEST(ContinuationTest, ContinuationsDoNotNeedTheFutureKept)
{
    CTestExecutor executor;
    auto promise = std::make_shared<CPromise<int>>();
    auto seen = std::make_shared<CPromise<int>>();
    CFuture<int> observed = seen->GetFuture();
    // Both the source future and the one Then returns are temporaries that are gone after this
    // statement. The value comes back through a second promise, which the callback shares.
    promise->GetFuture().Then(
        "Kept", [seen](CFuture<int> f) { seen->SetValue(f.GetValue()); }, executor);
    promise->SetValue(6);
    EXPECT_EQ(6, observed.GetValue());
}

TEST(AsyncTest, RunsOnTheExecutorAndCarriesResultOrException)
{
    CTestExecutor executor;
    EXPECT_EQ(executor.ThreadId(),
              Library::Async("Id", executor, [] { return std::this_thread::get_id(); }).GetValue());
    // The name may be null. The exception is thrown on the executor's thread, stored, and rethrown
    // here by GetValue.
    EXPECT_THROW(Library::Async(nullptr, executor, []() -> int { throw read_error("decode"); }).GetValue(), read_error);

    bool ran = false;
    Library::Async(nullptr, executor, [&ran] { ran = true; }).GetValue();
    EXPECT_TRUE(ran);

    auto inner = std::make_shared<CPromise<int>>();
    CFuture<int> flattened = Library::Async(nullptr, executor, [inner] { return inner->GetFuture(); });
    inner->SetValue(12);
    EXPECT_EQ(12, flattened.GetValue());

    executor.Refuse();
    // The expectation spans both calls, so it holds whether the refusal leaves Async directly or
    // arrives through its future.
    EXPECT_THROW(Library::Async(nullptr, executor, [] { return 1; }).GetValue(), std::runtime_error);
}

// Resolution and attachment race from different threads; every continuation must run exactly once, and the
// sanitizers watch the shared state.
TEST(ContinuationTest, FulfilAndAttachFromDifferentThreads)
{
    CTestExecutor executor;
    constexpr int kRounds = 300;
    std::atomic<int> inlineRuns{0};
    std::atomic<int> failureRuns{0};
    std::vector<CFuture<int>> results;
    std::vector<CFuture<CVoid>> failures;
    for (int round = 0; round < kRounds; ++round)
    {
        auto promise = std::make_shared<CPromise<int>>();
        CFuture<int> future = promise->GetFuture();
        // Started before the callbacks are attached, so an attachment may find the future pending,
        // resolved or just being resolved.
        std::thread fulfiller(
            [promise, round]
            {
                // Rounds 0, 3, ... 297 fail, which makes 100 failures and 200 values out of 300
                // rounds.
                if (round % 3 == 0)
                {
                    promise->SetException(ReadError("odd"));
                }
                else
                {
                    promise->SetValue(round);
                }
            });
        results.push_back(future.Then(
            "Add", [](CFuture<int> f) { return f.GetValue() + 1; }, executor));
        future.Then([&inlineRuns](CFuture<int>) { ++inlineRuns; }, Library::InlineExecutor());
        failures.push_back(
            future.OnFailure([&failureRuns](std::exception_ptr) { ++failureRuns; }, Library::InlineExecutor()));
        // After the join the inline callbacks of this round are done, having run on the fulfiller
        // or inside the attaching call. Only the executor's may be outstanding, and reading
        // results waits for those.
        fulfiller.join();
    }
    for (int round = 0; round < kRounds; ++round)
    {
        // Returns in both kinds of round: after a failure the handler has dealt with it, and after
        // a value the handler is skipped but its future still succeeds.
        failures[round].GetValue();
        if (round % 3 == 0)
        {
            EXPECT_THROW(results[round].GetValue(), read_error);
        }
        else
        {
            EXPECT_EQ(round + 1, results[round].GetValue());
        }
    }
    // The callbacks of the 100 failed rounds are skipped, which leaves 200 inline runs. A lost or
    // doubled callback would change one of the two counts.
    EXPECT_EQ(kRounds - kRounds / 3, inlineRuns);
    EXPECT_EQ(kRounds / 3, failureRuns);
}

TEST(ContinuationTest, ContinuationsOfOneFutureRunInTheOrderAttached)
{
    CPromise<int> promise;
    CFuture<int> future = promise.GetFuture();
    std::vector<int> order;
    for (int i = 0; i < 5; ++i)
    {
        // The callbacks are stored first and run one after another inside SetValue on this thread,
        // so the list needs no lock.
        future.Then([&order, i](CFuture<int>) { order.push_back(i); }, Library::InlineExecutor());
    }
    promise.SetValue(1);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4}), order);
}

// Threads attach to one future while another thread fulfils it: every continuation runs once, either on the
// fulfilling thread or at once on its own.
TEST(ContinuationTest, AttachFromManyThreadsWhileFulfilling)
{
    constexpr int kRounds = 50;
    constexpr int kAttachers = 4;
    constexpr int kPerAttacher = 50;
    for (int round = 0; round < kRounds; ++round)
    {
        auto promise = std::make_shared<CPromise<int>>();
        const CFuture<int> future = promise->GetFuture();
        std::atomic<int> runs{0};
        // Sized before the threads start, because each holds a reference to its element; growing
        // the outer vector later would leave those dangling.
        std::vector<std::vector<CFuture<CVoid>>> results(kAttachers);
        std::vector<std::thread> attachers;
        for (int i = 0; i < kAttachers; ++i)
        {
            attachers.emplace_back(
                [&future, &runs, &attached = results[i]]
                {
                    for (int j = 0; j < kPerAttacher; ++j)
                    {
                        attached.push_back(future.Then([&runs](CFuture<int>) { ++runs; }, Library::InlineExecutor()));
                    }
                });
        }
        std::thread fulfiller([promise, round] { promise->SetValue(round); });
        for (std::thread& attacher : attachers)
        {
            attacher.join();
        }
        fulfiller.join();

        // Callbacks attached early run on the fulfiller and late ones on their attacher, so the
        // total of 4 * 50 = 200 is certain only after both sides are joined.
        ASSERT_EQ(kAttachers * kPerAttacher, runs) << "round " << round;
        for (const std::vector<CFuture<CVoid>>& attached : results)
        {
            for (const CFuture<CVoid>& result : attached)
            {
                // Nothing is left running that could still resolve a result, so each must be ready
                // without a wait.
                ASSERT_TRUE(result.IsReady());
            }
        }
    }
}

// A continuation may release the promise that is fulfilling its future; the callbacks after it still read the
// state (here to hand its value on to a future that another continuation returned).
TEST(ContinuationTest, ContinuationMayReleaseThePromiseRunningIt)
{
    auto holder = std::make_shared<CPromise<int>>();
    CFuture<int> inner = holder->GetFuture();
    // Attached first, so it runs first and destroys the promise while that promise's SetValue is
    // still going on.
    inner.Then([&holder](CFuture<int>) { holder.reset(); }, Library::InlineExecutor());
    // The source is ready, so the callback returns inner within this call. Following inner puts a
    // second callback behind the one above, and that one has to read the 7 after the promise is
    // gone.
    CFuture<int> outer =
        Library::MakeReadyFuture(0).Then([inner](CFuture<int>) { return inner; }, Library::InlineExecutor());
    // Gives up the test's own hold on the state, so that this variable cannot be what keeps it
    // alive once the promise is released.
    inner = CFuture<int>();

    // Must not be used after SetValue: by then the callback has emptied holder and the promise no
    // longer exists.
    CPromise<int>& promise = *holder;
    promise.SetValue(7);
    EXPECT_FALSE(holder);
    EXPECT_EQ(7, outer.GetValue());
}
