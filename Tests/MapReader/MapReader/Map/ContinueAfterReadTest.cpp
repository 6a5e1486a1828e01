/*
 * Checks how a step is chained to a read: at once when the read has already completed, otherwise
 * on the given pool, or without a pool in the thread that completes the read. HeldWork stands in
 * for the pool and keeps queued work until RunAll, so a test can see whether a step was queued or
 * has run. A promise plays the read that is still on its way.
 */
#include "MapReader/Source/MapReader/Map/ContinueAfterRead.h"

#include "Library/Source/Async/CPromise.h"

#include "Support/Library/HeldWork.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace
{
using MorvaTest::HeldWork;

// The step receives the finished future, not the bare value, and GetValue would rethrow a failure
// stored in it.
int Doubled(Library::CFuture<int> read)
{
    return 2 * read.GetValue();
}

TEST(ContinueAfterReadTest, AReadThatHasCompletedGoesOnAtOnceAndOneOnItsWayOnThePool)
{
    HeldWork pool;
    Library::CFuture<int> done = MapReader::ContinueAfterRead(Library::MakeReadyFuture(21), Doubled, pool);
    ASSERT_TRUE(done.IsReady());
    EXPECT_EQ(done.GetValue(), 42);
    // Nothing was queued, so the step ran inside the call.
    EXPECT_EQ(pool.Held(), 0u);

    Library::CPromise<int> read;
    Library::CFuture<int> later = MapReader::ContinueAfterRead(read.GetFuture(), Doubled, pool);
    // Completing the read only queues the step; the result stays unready until the pool runs it.
    read.SetValue(4);
    EXPECT_FALSE(later.IsReady());
    ASSERT_EQ(pool.Held(), 1u);
    pool.RunAll();
    ASSERT_TRUE(later.IsReady());
    EXPECT_EQ(later.GetValue(), 8);
}

// On a completed read the step gives what Then would: its value, the future it returns, nothing, or the read's or
// its own failure; after a failed read it is not called.
TEST(ContinueAfterReadTest, AStepOnTheSpotGivesWhatThenGives)
{
    HeldWork pool;
    const Library::CFuture<int> read = Library::MakeReadyFuture(3);
    EXPECT_EQ(MapReader::ContinueAfterRead(read, Doubled, pool).GetValue(), 6);
    // A future returned by the step is unwrapped, so the result is the number 3 + 1 = 4 and not a
    // future inside a future.
    EXPECT_EQ(MapReader::ContinueAfterRead(
                  Library::MakeReadyFuture(3),
                  [](Library::CFuture<int> value) { return Library::MakeReadyFuture(value.GetValue() + 1); }, pool)
                  .GetValue(),
              4);
    int seen = 0;
    // A step that returns nothing still gives a future, of CVoid, which tells when it is done.
    Library::CFuture<Library::CVoid> nothing = MapReader::ContinueAfterRead(
        Library::MakeReadyFuture(5), [&seen](Library::CFuture<int> value) { seen = value.GetValue(); }, pool);
    EXPECT_TRUE(nothing.IsReady() && !nothing.HasException());
    EXPECT_EQ(seen, 5);

    bool called = false;
    const Library::CFuture<int> failed =
        Library::MakeExceptionalFuture<int>(std::make_exception_ptr(std::runtime_error("lost block")));
    // The comma expression records the call before it touches the value, so even a step that went
    // on to throw would leave its mark in called.
    Library::CFuture<int> afterFailure = MapReader::ContinueAfterRead(
        failed, [&called](Library::CFuture<int> value) { return called = true, value.GetValue(); }, pool);
    EXPECT_THROW(afterFailure.GetValue(), std::runtime_error);
    EXPECT_FALSE(called);
    // An exception thrown by a step on the spot must land in the returned future and not escape
    // from the call.
    Library::CFuture<int> throwing = MapReader::ContinueAfterRead(
        Library::MakeReadyFuture(1), [](Library::CFuture<int>) -> int { throw std::logic_error("bad bytes"); }, pool);
    EXPECT_THROW(throwing.GetValue(), std::logic_error);
    EXPECT_EQ(pool.Held(), 0u);
}
}  // namespace

// Without a pool, a read on its way goes on in the thread that completes it; a completed one at once.
TEST(ContinueAfterReadTest, ThenOnTheSpotGoesOnWhereTheReadCompletes)
{
    EXPECT_EQ(MapReader::ThenOnTheSpot(Library::MakeReadyFuture(21), Doubled).GetValue(), 42);

    Library::CPromise<int> read;
    Library::CFuture<int> later = MapReader::ThenOnTheSpot(read.GetFuture(), Doubled);
    EXPECT_FALSE(later.IsReady());
    // SetValue runs the step before it returns, so the result is ready on the next line without
    // any pool.
    read.SetValue(4);
    ASSERT_TRUE(later.IsReady());
    EXPECT_EQ(later.GetValue(), 8);

    int calls = 0;
    const Library::CFuture<int> failed =
        Library::MakeExceptionalFuture<int>(std::make_exception_ptr(std::runtime_error("lost block")));
    EXPECT_THROW(
        MapReader::ThenOnTheSpot(failed, [&calls](Library::CFuture<int> value) { return ++calls, value.GetValue(); })
            .GetValue(),
        std::runtime_error);
    // The failed read passes its own exception on and skips the step here as well.
    EXPECT_EQ(calls, 0);
}
