#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"
#include "Library/Source/Async/Internal/WaitSpin.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Threads/SpinGaps.h"
#include "Support/Threads/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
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

namespace
{
// The code of the CFutureError that action throws; fails the test when it throws none.
template <class Action> EFutureError FutureErrorOf(Action&& action)
{
    try
    {
        action();
    }
    catch (const CFutureError& error)
    {
        return error.Code();
    }
    ADD_FAILURE() << "no CFutureError thrown";
    return EFutureError::NoState;
}

// A value whose moves throw while its switch is on, as the move of a container that allocates may.
struct CFragileValue
{
    explicit CFragileValue(std::shared_ptr<bool> moveThrows) : m_pMoveThrows(std::move(moveThrows)) {}
    CFragileValue(CFragileValue&& other) : m_pMoveThrows(other.m_pMoveThrows)
    {
        if (*m_pMoveThrows)
        {
            throw std::length_error("no room to move");
        }
    }

    std::shared_ptr<bool> m_pMoveThrows;
};
}  // namespace

TEST(CFutureTest, ReadyFutureGivesItsValueOnce)
{
    CFuture<std::unique_ptr<int>> future = Library::MakeReadyFuture(std::make_unique<int>(7));
    EXPECT_TRUE(future.IsReady());
    EXPECT_FALSE(future.HasException());
    EXPECT_EQ(7, *future.GetValue());
    EXPECT_EQ(EFutureError::FutureAlreadyRetrieved, FutureErrorOf([&] { future.GetValue(); }));
}

TEST(CFutureTest, FailedFutureRethrowsOnEveryRead)
{
    CFuture<int> future = Library::MakeExceptionalFuture<int>(ReadError("block 3"));
    EXPECT_TRUE(future.IsReady());
    EXPECT_TRUE(future.HasException());
    EXPECT_THROW(future.GetValue(), read_error);
    EXPECT_THROW(future.CheckFutureState(), read_error);
    EXPECT_EQ("block 3", MessageOf(future.GetException()));
}

TEST(CFutureTest, FutureOfACallIsItsFutureOrFailsWithWhatItThrewBeforeHavingOne)
{
    CPromise<int> promise;
    CFuture<int> passed = Library::FutureOfCall([&] { return promise.GetFuture(); });
    EXPECT_FALSE(passed.IsReady());
    promise.SetValue(7);
    EXPECT_EQ(7, passed.GetValue());

    CFuture<int> failed = Library::FutureOfCall([]() -> CFuture<int> { std::rethrow_exception(ReadError("tile 12")); });
    EXPECT_TRUE(failed.HasException());
    EXPECT_THROW(failed.GetValue(), read_error);
    EXPECT_EQ("tile 12", MessageOf(failed.GetException()));
}

TEST(CFutureTest, FutureWithoutStateRefusesEveryUse)
{
    CFuture<int> future;
    EXPECT_FALSE(future.IsValid());
    EXPECT_EQ(EFutureError::NoState, FutureErrorOf([&] { future.IsReady(); }));
    EXPECT_EQ(EFutureError::NoState, FutureErrorOf([&] { future.GetValue(); }));
    EXPECT_EQ(EFutureError::NoState,
              FutureErrorOf([&] { future.Then([](CFuture<int>) {}, Library::InlineExecutor()); }));
    EXPECT_EQ(EFutureError::NoState,
              FutureErrorOf([&] { future.OnFailure([](std::exception_ptr) {}, Library::InlineExecutor()); }));
    EXPECT_STREQ("no_state", CFutureError(EFutureError::NoState).what());
}

TEST(CPromiseTest, FulfilsOnceAndHandsOutOneFuture)
{
    CPromise<int> promise;
    CFuture<int> future = promise.GetFuture();
    EXPECT_EQ(EFutureError::FutureAlreadyRetrieved, FutureErrorOf([&] { promise.GetFuture(); }));
    EXPECT_FALSE(future.IsReady());
    EXPECT_EQ(Library::EFutureStatus::Timeout, future.WaitFor(std::chrono::milliseconds(0)));

    promise.SetValue(5);
    EXPECT_EQ(EFutureError::PromiseAlreadySatisfied, FutureErrorOf([&] { promise.SetValue(6); }));
    EXPECT_EQ(EFutureError::PromiseAlreadySatisfied, FutureErrorOf([&] { promise.SetException(ReadError("late")); }));
    EXPECT_EQ(Library::EFutureStatus::Ready, future.WaitFor(std::chrono::milliseconds(0)));
    EXPECT_EQ(5, future.GetValue());
}

TEST(CPromiseTest, AbandonedPromiseBreaksItsFuture)
{
    CFuture<int> future;
    {
        CPromise<int> promise;
        future = promise.GetFuture();
        CPromise<int> movedTo = std::move(promise);
    }
    ASSERT_TRUE(future.HasException());
    EXPECT_EQ(EFutureError::BrokenPromise, FutureErrorOf([&] { future.GetValue(); }));
    EXPECT_EQ("broken_promise", MessageOf(future.GetException()));
    EXPECT_EQ(0, static_cast<int>(EFutureError::BrokenPromise));
}

// A value that fails to move into the state leaves the promise unfulfilled: it can be fulfilled after all, and
// breaks its future when it goes. One that fails to move out stays in the future to be taken again.
TEST(CPromiseTest, ValueThatFailsToMoveLeavesTheStateAsItWas)
{
    const auto moveThrows = std::make_shared<bool>(true);
    CPromise<CFragileValue> retried;
    CFuture<CFragileValue> retriedFuture = retried.GetFuture();
    EXPECT_THROW(retried.SetValue(CFragileValue(moveThrows)), std::length_error);
    EXPECT_FALSE(retriedFuture.IsReady());
    *moveThrows = false;
    retried.SetValue(CFragileValue(moveThrows));

    *moveThrows = true;
    EXPECT_THROW(retriedFuture.GetValue(), std::length_error);
    *moveThrows = false;
    EXPECT_NO_THROW(retriedFuture.GetValue());

    CFuture<CFragileValue> abandonedFuture;
    {
        CPromise<CFragileValue> abandoned;
        abandonedFuture = abandoned.GetFuture();
        *moveThrows = true;
        EXPECT_THROW(abandoned.SetValue(CFragileValue(moveThrows)), std::length_error);
    }
    ASSERT_TRUE(abandonedFuture.IsReady());
    EXPECT_EQ("broken_promise", MessageOf(abandonedFuture.GetException()));
}

TEST(CPromiseTest, GetValueWaitsForAnotherThread)
{
    auto promise = std::make_shared<CPromise<std::string>>();
    CFuture<std::string> future = promise->GetFuture();
    std::thread producer([promise] { promise->SetValue("tile"); });
    EXPECT_EQ("tile", future.GetValue());
    producer.join();
}

TEST(CPromiseTest, FulfilledPromiseKeepsItsValueWhenDestroyed)
{
    CFuture<int> future;
    {
        CPromise<int> promise;
        future = promise.GetFuture();
        promise.SetValue(1);
    }
    EXPECT_EQ(1, future.GetValue());
}

namespace
{
using Library::Internal::CWaitSpin;

// Gaps around the end of the brief spin and around the end of the long one.
std::vector<std::chrono::nanoseconds> GapsAroundTheWaitSpins()
{
    using std::chrono::microseconds;
    std::vector<std::chrono::nanoseconds> gaps = GapsAroundTheBriefSpin();
    for (const microseconds gap : {CWaitSpin::kLongest - microseconds(1), CWaitSpin::kLongest,
                                   CWaitSpin::kLongest + microseconds(1), 2 * CWaitSpin::kLongest})
        gaps.push_back(gap);
    return gaps;
}

// The value of a promise set gap after a wait for it began, on another thread; whether the wait ended in time.
bool ResolvesAfterGap(std::chrono::nanoseconds gap, int value)
{
    CPromise<int> promise;
    CFuture<int> future = promise.GetFuture();
    std::atomic<bool> waiting{false};
    std::thread resolver(
        [&]
        {
            WaitUntil([&waiting] { return waiting.load(); }, std::chrono::seconds(20), std::chrono::nanoseconds(0));
            BusyFor(gap);
            promise.SetValue(value);
        });
    waiting.store(true);
    const bool resolved = ResolvesInTime(future, std::chrono::seconds(5));
    resolver.join();
    return resolved && future.GetValue() == value;
}
}  // namespace

// A waiter spins before it blocks: long while its long spins see their waits end, briefly once they have not. Values
// set a gap after the wait began, while it spins, as it stops spinning and once it blocks, must all end the wait
// whichever spin the waiting thread has come to; a lost wake-up leaves it waiting until its deadline.
TEST(CPromiseTest, ValueSetAroundTheEndOfTheWaitersSpinEndsTheWait)
{
    constexpr int kRounds = 10;
    for (const bool shortened : {false, true})
    {
        // A thread of its own, which starts without a history of waits.
        std::thread waiter(
            [shortened]
            {
                // Waits that outlast the long spin bring the thread to the brief one.
                for (int miss = 0; shortened && miss < CWaitSpin::kMissesToShorten; ++miss)
                    EXPECT_TRUE(ResolvesAfterGap(2 * CWaitSpin::kLongest, miss));
                for (const std::chrono::nanoseconds gap : GapsAroundTheWaitSpins())
                {
                    for (int round = 0; round < kRounds; ++round)
                        EXPECT_TRUE(ResolvesAfterGap(gap, round))
                            << "gap " << gap.count() << " ns, round " << round << (shortened ? ", shortened" : "");
                }
            });
        waiter.join();
    }
}

// Threads that park just as the promise is fulfilled on another must all be woken by it, whichever side comes
// first. A lost wake-up would leave a thread asleep until its own deadline, well after the one the test gives
// the wake-ups.
TEST(CPromiseTest, EveryThreadBlockedWhileFulfillingWakes)
{
    constexpr int kRounds = 200;
    constexpr int kWaiters = 4;
    for (int round = 0; round < kRounds; ++round)
    {
        CPromise<int> promise;
        const CFuture<int> future = promise.GetFuture();
        std::atomic<int> started{0};
        std::atomic<int> woken{0};
        std::vector<std::thread> waiters;
        for (int i = 0; i < kWaiters; ++i)
        {
            waiters.emplace_back(
                [&future, &started, &woken]
                {
                    ++started;
                    if (ResolvesInTime(future))
                    {
                        ++woken;
                    }
                });
        }
        while (started < kWaiters)
        {
            std::this_thread::yield();
        }
        promise.SetValue(round);
        const bool allWoke = WaitUntil([&woken] { return woken == kWaiters; }, std::chrono::seconds(5));
        for (std::thread& waiter : waiters)
        {
            waiter.join();
        }
        ASSERT_TRUE(allWoke) << "round " << round;
    }
}
