/*
 * Checks that Library::Timeout turns a source future into one that ends with the source's value or
 * failure, or with the given exception when the watcher's limit comes first. Each test makes a
 * watcher, wraps a future and looks at how the result ended. Where the source should win in real
 * time, the limit exceeds the wait, so an expired limit cannot pass for a delivery.
 */
#include "Position/Source/TimeWatcher/FutureTimeout.h"

#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Async/CPromise.h"

#include "Support/Library/VirtualTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace
{
using std::chrono::milliseconds;

// A type of the tests' own, so that catching it cannot pick up a failure of the source or of the
// library.
struct step_timeout_error : std::exception
{
    const char* what() const noexcept override { return "step timed out"; }
};

// True for the time-limit failure alone; a value and any other exception both give false. The
// check leaves the outcome in the future, so it can be repeated or followed by GetValue.
template <class T> bool FailsWithTimeout(Library::CFuture<T>& future)
{
    try
    {
        future.CheckFutureState();
    }
    catch (const step_timeout_error&)
    {
        return true;
    }
    catch (...)
    {
    }
    return false;
}

TEST(FutureTimeout, TakesOverAValueDeliveredInTime)
{
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    Library::CPromise<int> source;
    // The limit of 10 s is twice the 5 s wait below: a result within the wait can only be the
    // source's.
    auto timed = Library::Timeout(source.GetFuture(), milliseconds(10000), step_timeout_error{}, watcher);
    EXPECT_FALSE(timed.IsReady());
    source.SetValue(42);
    ASSERT_EQ(timed.WaitFor(milliseconds(5000)), Library::EFutureStatus::Ready);
    EXPECT_EQ(timed.GetValue(), 42);
}

TEST(FutureTimeout, TakesOverAFailureDeliveredInTime)
{
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    Library::CPromise<int> source;
    auto timed = Library::Timeout(source.GetFuture(), milliseconds(10000), step_timeout_error{}, watcher);
    source.SetException(std::make_exception_ptr(std::invalid_argument("no trajectory")));
    ASSERT_EQ(timed.WaitFor(milliseconds(5000)), Library::EFutureStatus::Ready);
    EXPECT_THROW(timed.CheckFutureState(), std::invalid_argument);
}

TEST(FutureTimeout, AnAlreadyDeliveredSourcePassesStraightThrough)
{
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    // With a limit of zero, a ready source must still win, and at once: readiness is asserted
    // without waiting.
    auto timed = Library::Timeout(Library::MakeReadyFuture(7), milliseconds(0), step_timeout_error{}, watcher);
    ASSERT_TRUE(timed.IsReady());
    EXPECT_EQ(timed.GetValue(), 7);
}

// On a virtual clock: the limit runs out at its tick, to the millisecond.
TEST(FutureTimeout, FailsWhenTheLimitPassesFirstAndDropsTheLateValue)
{
    // Stands before the watcher, so the watcher lives wholly within the virtual time.
    MorvaTest::CVirtualTime time;
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    Library::CPromise<int> source;
    auto timed = Library::Timeout(source.GetFuture(), milliseconds(50), step_timeout_error{}, watcher);
    // The 5000 ms only bound the run; the clock must stop at 50.
    ASSERT_TRUE(time.RunUntil([&] { return timed.IsReady(); }, milliseconds(5000)));
    EXPECT_EQ(PAL::EngineClock::now().time_since_epoch(), milliseconds(50));
    EXPECT_TRUE(FailsWithTimeout(timed));
    // The source may still deliver after the limit: that must neither throw nor replace the
    // failure already stored.
    EXPECT_NO_THROW(source.SetValue(1));
    EXPECT_TRUE(FailsWithTimeout(timed));
}

// A source that never delivers still ends when the watcher goes away, with the time-limit failure.
TEST(FutureTimeout, EndsWhenTheWatcherIsDestroyed)
{
    Library::CPromise<int> source;
    // Declared outside the block to outlive the watcher, whose end comes an hour before the
    // deadline.
    Library::CFuture<int> timed;
    {
        Library::CTimeWatcher watcher("CTimeWatcher-Test");
        timed = Library::Timeout(source.GetFuture(), std::chrono::hours(1), step_timeout_error{}, watcher);
    }
    ASSERT_EQ(timed.WaitFor(milliseconds(5000)), Library::EFutureStatus::Ready);
    EXPECT_TRUE(FailsWithTimeout(timed));
}

TEST(FutureTimeout, AnAbandonedSourceFailsAsBrokenPromise)
{
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    auto source = std::make_unique<Library::CPromise<int>>();
    auto timed = Library::Timeout(source->GetFuture(), milliseconds(10000), step_timeout_error{}, watcher);
    // Destroys the promise with nothing set, which must surface as a broken promise, not as the
    // time limit.
    source.reset();
    ASSERT_EQ(timed.WaitFor(milliseconds(5000)), Library::EFutureStatus::Ready);
    try
    {
        timed.CheckFutureState();
        ADD_FAILURE() << "the abandoned source delivered";
    }
    catch (const Library::CFutureError& error)
    {
        EXPECT_EQ(error.Code(), Library::EFutureError::BrokenPromise);
    }
}

TEST(FutureTimeout, ValueAndLimitRacingResolveOnce)
{
    Library::CTimeWatcher watcher("CTimeWatcher-Test");
    for (int round = 0; round < 50; ++round)
    {
        Library::CPromise<int> source;
        auto timed = Library::Timeout(source.GetFuture(), milliseconds(1), step_timeout_error{}, watcher);
        // Sleeping 900 of the limit's 1000 microseconds brings both ends close together, so either
        // may win a round.
        std::this_thread::sleep_for(std::chrono::microseconds(900));
        source.SetValue(round);
        ASSERT_EQ(timed.WaitFor(milliseconds(5000)), Library::EFutureStatus::Ready);
        if (!FailsWithTimeout(timed))
        {
            EXPECT_EQ(timed.GetValue(), round);
        }
    }
}
}  // namespace
