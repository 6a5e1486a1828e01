/*
 * Makes the last copy or move of a function throw std::bad_alloc on its way to an executor, and
 * checks where the failure surfaces. A first run counts the moves through a shared counter; a
 * second run repeats the same steps with the throw set to that count. Failures on the way to the
 * executor must arrive in the resulting future, while a failure inside Then must reach its caller
 * and leave the source future usable.
 */
#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CPromise.h"

#include "CTestExecutor.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>

using Library::CFuture;
using Library::CPromise;

namespace
{
// Counts the copies and moves of a function; the one numbered throwAt throws std::bad_alloc, standing in for the
// allocation of the work an executor is handed, which moves the function last before it runs.
struct CMoveCount
{
    int moves = 0;
    // Zero means no throw: the counter is raised before it is compared, so it is at least 1 by
    // then.
    int throwAt = 0;
};

// All copies share one counter, so the count covers the function's whole path, whichever instance
// is copied next.
class CCountedFunction
{
public:
    explicit CCountedFunction(std::shared_ptr<CMoveCount> count) : m_pCount(std::move(count)) {}
    CCountedFunction(const CCountedFunction& other) : m_pCount(other.m_pCount) { Count(); }
    // Copies the pointer instead of taking it, so the object moved from keeps its counter too. It
    // is not noexcept, because the exception has to be able to leave it.
    CCountedFunction(CCountedFunction&& other) : m_pCount(other.m_pCount) { Count(); }
    CCountedFunction& operator=(const CCountedFunction&) = delete;

    int operator()() const { return 7; }
    // The form called for a continuation. Its source is given 7, so both forms yield the 7 that
    // the counting run expects.
    int operator()(CFuture<int> source) const { return source.GetValue(); }

private:
    void Count()
    {
        if (++m_pCount->moves == m_pCount->throwAt)
            throw std::bad_alloc();
    }

    std::shared_ptr<CMoveCount> m_pCount;
};

// Runs start(function) once to count the moves it takes, then again with the last of them throwing.
template <class Start> auto StartWithTheLastMoveFailing(Start start)
{
    auto counting = std::make_shared<CMoveCount>();
    EXPECT_EQ(start(CCountedFunction(counting)).GetValue(), 7);
    auto failing = std::make_shared<CMoveCount>();
    // If the counting run took 5 moves, the second run throws at its fifth. This relies on both
    // runs taking the same path.
    failing->throwAt = counting->moves;
    return start(CCountedFunction(failing));
}
}  // namespace

TEST(WorkAllocationFailureTest, FailsTheFutureOfAsyncWork)
{
    CTestExecutor executor;
    CFuture<int> result;
    EXPECT_NO_THROW(result = StartWithTheLastMoveFailing([&executor](CCountedFunction function)
                                                         { return Library::Async("Work", executor, function); }));
    // Checked first so that a future that never resolves fails the test here instead of blocking
    // it in GetValue.
    ASSERT_TRUE(ResolvesInTime(result));
    EXPECT_THROW(result.GetValue(), std::bad_alloc);
}

TEST(WorkAllocationFailureTest, FailsTheFutureOfAContinuationInsteadOfEscapingFromSetValue)
{
    CTestExecutor executor;
    // Held outside the lambda so that the promise outlives the call; the second run replaces the
    // promise of the first.
    std::unique_ptr<CPromise<int>> source;
    CFuture<int> result = StartWithTheLastMoveFailing(
        [&](CCountedFunction function)
        {
            source = std::make_unique<CPromise<int>>();
            CFuture<int> continued = source->GetFuture().Then("Work", function, executor);
            // Setting the value is what sends the continuation to the executor, so the throw
            // happens during this call and must not reach the producer.
            EXPECT_NO_THROW(source->SetValue(7));
            return continued;
        });
    ASSERT_TRUE(ResolvesInTime(result));
    EXPECT_THROW(result.GetValue(), std::bad_alloc);
}

TEST(WorkAllocationFailureTest, ContinuationThatFailsToMoveInThrowsFromThenAndLeavesTheSourceWhole)
{
    CTestExecutor executor;
    // The moves that take the function into the continuation's state, all made within Then.
    auto counting = std::make_shared<CMoveCount>();
    CPromise<int> countedSource;
    CFuture<int> counted = countedSource.GetFuture().Then("Work", CCountedFunction(counting), executor);
    // Read before the value is set, so the moves made while handing the work to the executor are
    // left out.
    const int movesIn = counting->moves;
    countedSource.SetValue(7);
    ASSERT_TRUE(ResolvesInTime(counted));
    EXPECT_EQ(counted.GetValue(), 7);
    ASSERT_GT(movesIn, 0);

    for (int throwAt = 1; throwAt <= movesIn; ++throwAt)
    {
        SCOPED_TRACE(throwAt);
        auto failing = std::make_shared<CMoveCount>();
        failing->throwAt = throwAt;
        CPromise<int> source;
        const CFuture<int> future = source.GetFuture();
        EXPECT_THROW(future.Then("Work", CCountedFunction(failing), executor), std::bad_alloc);
        // The same future takes a second continuation after the failed one, and its result, 7 + 1
        // = 8, shows that the source was not used up.
        CFuture<int> continued =
            future.Then([](CFuture<int> f) { return f.GetValue() + 1; }, Library::InlineExecutor());
        source.SetValue(7);
        EXPECT_EQ(continued.GetValue(), 8);
    }
}
