/*
 * Runs ContinueWith on ready, failed and pending futures and checks both the future it returns and
 * how often the step ran. A counter captured by reference tells a skipped step from one whose
 * result was lost. The pending cases hold a CPromise and settle it on the test's own thread, so
 * the outcome can be read straight afterwards without a wait.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/ContinueWith.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"

#include <gtest/gtest.h>

#include <stdexcept>

// The next step of a parser: at once on a value already in, later on one still on its way, never on a failure;
// what it throws fails the future, and a future it gives is the answer.
namespace
{
TEST(ContinueWithTest, AValueInRunsTheStepAtOnceAndAFailurePassesOn)
{
    int runs = 0;
    const auto twice = [&runs](int value)
    {
        ++runs;
        return 2 * value;
    };
    Library::CFuture<int> doubled = Search::ContinueWith(Library::MakeReadyFuture(21), twice);
    EXPECT_EQ(runs, 1);
    ASSERT_TRUE(doubled.IsReady());
    EXPECT_EQ(doubled.GetValue(), 42);

    Library::CFuture<int> failed = Search::ContinueWith(
        Library::MakeExceptionalFuture<int>(std::make_exception_ptr(std::runtime_error("unreadable"))), twice);
    // The counter still stands at 1 from the ready case above.
    EXPECT_EQ(runs, 1) << "no step on a failure";
    EXPECT_THROW(failed.GetValue(), std::runtime_error);

    // The body only throws, so its return type would be deduced as void; the explicit int keeps
    // the result a CFuture<int>.
    Library::CFuture<int> thrown =
        Search::ContinueWith(Library::MakeReadyFuture(1), [](int) -> int { throw std::out_of_range("no record"); });
    ASSERT_TRUE(thrown.IsReady());
    EXPECT_THROW(thrown.GetValue(), std::out_of_range);
}

TEST(ContinueWithTest, AValueOnItsWayRunsTheStepWhenItArrives)
{
    for (const bool fail : {false, true})
    {
        SCOPED_TRACE(fail ? "failed" : "delivered");
        // Promise and counter are made anew for each round, since a promise can be settled only
        // once.
        Library::CPromise<int> promise;
        int runs = 0;
        Library::CFuture<int> doubled = Search::ContinueWith(promise.GetFuture(),
                                                             [&runs](int value)
                                                             {
                                                                 ++runs;
                                                                 return 2 * value;
                                                             });
        EXPECT_FALSE(doubled.IsReady());
        if (fail)
        {
            promise.SetException(std::make_exception_ptr(std::runtime_error("unreadable")));
            EXPECT_THROW(doubled.GetValue(), std::runtime_error);
            EXPECT_EQ(runs, 0);
            continue;
        }
        promise.SetValue(21);
        // Read with no wait: the step must have run by the time SetValue returns.
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(doubled.GetValue(), 42);
    }
}

TEST(ContinueWithTest, AFutureTheStepGivesIsTheAnswer)
{
    Library::CPromise<int> later;
    // The step returns a CFuture<int>, yet the answer is a CFuture<int> too, not a future of a
    // future: the inner one is unwrapped.
    Library::CFuture<int> answer =
        Search::ContinueWith(Library::MakeReadyFuture(1), [&later](int) { return later.GetFuture(); });
    EXPECT_FALSE(answer.IsReady()) << "the step's own future, still on its way";
    later.SetValue(7);
    EXPECT_EQ(answer.GetValue(), 7);

    // The reverse order: the input is pending and the step's own future is ready, so 1 arrives and
    // 2 comes out.
    Library::CPromise<int> first;
    Library::CFuture<int> chained =
        Search::ContinueWith(first.GetFuture(), [](int value) { return Library::MakeReadyFuture(value + 1); });
    first.SetValue(1);
    EXPECT_EQ(chained.GetValue(), 2);
}
}  // namespace
