/*
 * Exercises TrajectoryCache::Get, which is handed a builder returning a future and starts it when
 * the cache is empty and no build is running. Most tests keep the build's promise themselves, so
 * they can ask again while it is pending and then complete it with a sequence, null or an
 * exception. A sequence is kept and answers later calls without a build; a null, failed or
 * throwing build leaves the cache empty, so the next call builds again.
 */
#include "Position/Source/PathBrowse/TrajectoryCache/TrajectoryCache.h"

#include "Position/PathBrowse/Trajectory/TestRoads.h"

#include "Position/Source/PathBrowse/Trajectory/MatchedTrajectory.h"

#include "Library/Source/Async/CPromise.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/Threads/CGate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Position::Trajectory::TrajectoryCache;
using Sequence = TrajectoryCache::Sequence;

// Each call gives a distinct pointer, so comparing pointers shows which build answered a caller.
Sequence NewSequence()
{
    return std::make_shared<Position::MatchedTrajectory>(std::make_shared<TrajectoryTest::HeldAppender>());
}

// Builds that the test completes when it likes, counted.
class GatedBuilds
{
public:
    // Stores one promise per call and hands out its future, so the number of promises is the
    // number of builds started.
    Library::CFuture<Sequence> operator()()
    {
        m_builds.emplace_back();
        return m_builds.back().GetFuture();
    }
    size_t Count() const { return m_builds.size(); }
    // Needs at least one build. The reference holds until the next build starts, since growing the
    // vector may move the promises.
    Library::CPromise<Sequence>& Last() { return m_builds.back(); }

private:
    std::vector<Library::CPromise<Sequence>> m_builds;
};

TEST(PositionTrajectoryCache, CallersDuringABuildShareItsSequence)
{
    const auto cache = std::make_shared<TrajectoryCache>(42u);
    GatedBuilds builds;
    // std::ref makes Get call this very object; a copy would collect its promises where the test
    // can neither count nor complete them.
    auto first = cache->Get(std::ref(builds));
    auto second = cache->Get(std::ref(builds));
    EXPECT_EQ(builds.Count(), 1u);
    EXPECT_FALSE(first.IsReady());
    EXPECT_FALSE(second.IsReady());

    const Sequence sequence = NewSequence();
    builds.Last().SetValue(sequence);
    EXPECT_EQ(TakeInTime(first), sequence);
    EXPECT_EQ(TakeInTime(second), sequence);
    EXPECT_EQ(TakeInTime(cache->Get(std::ref(builds))), sequence) << "a ready cache answers at once";
    EXPECT_EQ(builds.Count(), 1u);
    EXPECT_EQ(cache->GetRouteId(), 42u);
}

// Consumers on several threads ask at the same moment, while the build runs: one build, one sequence for all.
TEST(PositionTrajectoryCache, CallersOnSeveralThreadsStartOneBuild)
{
    const auto cache = std::make_shared<TrajectoryCache>(42u);
    Library::CPromise<Sequence> build;
    std::atomic<int> builds{0};
    CGate start;
    // Sized before the threads start, so each one writes its own element without a lock and no
    // element moves.
    std::vector<Library::CFuture<Sequence>> fetched(8);
    std::vector<std::thread> consumers;
    for (auto& future : fetched)
    {
        consumers.emplace_back(
            [&]
            {
                // Holds the threads back until all are created, so that their calls to Get
                // overlap.
                start.Wait();
                future = cache->Get(
                    [&]
                    {
                        ++builds;
                        return build.GetFuture();
                    });
            });
    }
    start.Open();
    // The build is still pending here, so joining also shows that Get returns without waiting for
    // it; a blocking Get would hang the test. After the joins, fetched and builds can be read
    // without a race.
    for (std::thread& consumer : consumers)
        consumer.join();
    EXPECT_EQ(builds, 1);
    const Sequence sequence = NewSequence();
    build.SetValue(sequence);
    for (auto& future : fetched)
        EXPECT_EQ(TakeInTime(future), sequence);
}

// Without this the cache stayed ready with null, or loading for good after a failure: no trajectory for the rest of
// the session.
TEST(PositionTrajectoryCache, AFailedOrEmptyBuildIsNotKept)
{
    struct Outcome
    {
        std::string what;
        std::function<void(Library::CPromise<Sequence>&)> complete;
        std::string starter;  // what the caller that started the build receives
        std::string waiter;   // and one that waited for it
    };
    // Turns a finished future into a word to compare. CacheReadDataError has its own catch, placed
    // before the general one, so that it is told apart by type and not by its text.
    const auto describe = [](Library::CFuture<Sequence> future) -> std::string
    {
        AwaitInTime(future);
        if (future.HasException())
        {
            try
            {
                future.GetValue();
            }
            catch (const Library::CacheReadDataError&)
            {
                return "read data error";
            }
            catch (const std::exception& error)
            {
                return error.what();
            }
        }
        return future.GetValue() ? "sequence" : "null";
    };
    // Null reaches both callers unchanged. A failure is split: the caller that started the build
    // gets the build's own error, the waiting one a CacheReadDataError.
    const std::vector<Outcome> outcomes = {
        {"no sequence", [](auto& build) { build.SetValue(nullptr); }, "null", "null"},
        {"a failed build", [](auto& build) { build.SetException(ReadError("no roads")); }, "no roads",
         "read data error"},
    };
    for (const Outcome& outcome : outcomes)
    {
        SCOPED_TRACE(outcome.what);
        const auto cache = std::make_shared<TrajectoryCache>(TrajectoryCache::kRoadRouteId);
        GatedBuilds builds;
        // Order matters: the first call starts the build and the second joins it.
        auto starter = cache->Get(std::ref(builds));
        auto waiter = cache->Get(std::ref(builds));
        outcome.complete(builds.Last());
        EXPECT_EQ(describe(starter), outcome.starter);
        EXPECT_EQ(describe(waiter), outcome.waiter);

        auto again = cache->Get(std::ref(builds));
        // Stops the test on a mismatch, because Last() would then still be the promise completed
        // above, and setting it again would be wrong.
        ASSERT_EQ(builds.Count(), 2u) << "the next fetch builds anew";
        const Sequence sequence = NewSequence();
        builds.Last().SetValue(sequence);
        EXPECT_EQ(TakeInTime(again), sequence);
    }
}

TEST(PositionTrajectoryCache, ABuilderThatThrowsLeavesTheCacheEmpty)
{
    const auto cache = std::make_shared<TrajectoryCache>(1u);
    // Get catches what the builder throws and returns it inside the future, so nothing is thrown
    // at the caller.
    auto failed = cache->Get([]() -> Library::CFuture<Sequence> { throw std::runtime_error("no map"); });
    ASSERT_TRUE(failed.HasException());
    EXPECT_EQ(MessageOf(failed.GetException()), "no map");

    const Sequence sequence = NewSequence();
    EXPECT_EQ(TakeInTime(cache->Get([&] { return Library::MakeReadyFuture(sequence); })), sequence);
    const Sequence null;
    // The sequence from the call before is kept, so this builder's null must not show up in the
    // answer.
    EXPECT_EQ(TakeInTime(cache->Get([&] { return Library::MakeReadyFuture(null); })), sequence);
}

// A build completing at once, inside the fetch that started it, with no sequence: the cache is empty again at once.
TEST(PositionTrajectoryCache, AnEmptyBuildThatCompletesAtOnceIsNotKept)
{
    const auto cache = std::make_shared<TrajectoryCache>(1u);
    int builds = 0;
    const auto none = [&]
    {
        ++builds;
        return Library::MakeReadyFuture(Sequence());
    };
    EXPECT_EQ(TakeInTime(cache->Get(none)), nullptr);
    EXPECT_EQ(TakeInTime(cache->Get(none)), nullptr);
    // A kept null would have answered the second call and left the count at 1.
    EXPECT_EQ(builds, 2);
}

// The build holds what it stores into: callers that wait on a cache its provider dropped still get the sequence.
TEST(PositionTrajectoryCache, ADroppedCacheStillAnswersItsWaitingCallers)
{
    auto cache = std::make_shared<TrajectoryCache>(3u);
    GatedBuilds builds;
    auto starter = cache->Get(std::ref(builds));
    auto waiter = cache->Get(std::ref(builds));
    // Gives up the test's own reference while both futures are pending; it has to happen before
    // the promise is set, or nothing would be left waiting.
    cache.reset();
    const Sequence sequence = NewSequence();
    builds.Last().SetValue(sequence);
    EXPECT_EQ(TakeInTime(starter), sequence);
    EXPECT_EQ(TakeInTime(waiter), sequence);
}
}  // namespace
