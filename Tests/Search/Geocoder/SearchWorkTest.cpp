#include "Search/Source/Search/Geocoder/SearchWork.h"

#include "Library/Source/Async/Async.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/CFutureError.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Support/Library/FutureTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

// Where the search module's work runs: a step asked for by search work stays on its worker, any other is posted.
namespace
{
using namespace std::chrono_literals;
using Threads = std::pair<std::thread::id, std::thread::id>;

// The thread of a search work item and the thread of the step it asks for on executor.
Threads StepOfSearchWork(Library::IExecutor& (*executor)())
{
    return TakeInTime(Library::Async(
        "Work", Search::SearchWork::Posted(),
        [executor]
        {
            const std::thread::id work = std::this_thread::get_id();
            return Library::Async("Step", executor(), [work] { return Threads(work, std::this_thread::get_id()); });
        }));
}

class SearchWorkTest : public ::testing::Test
{
protected:
    void SetUp() override { Library::CThreadPoolManager::Initialize(); }
};

TEST_F(SearchWorkTest, AStepOfSearchWorkRunsOnItsWorkerAndAStepAskedForElsewhereIsPosted)
{
    const auto [work, step] = StepOfSearchWork(&Search::SearchWork::Here);
    EXPECT_EQ(step, work);
    EXPECT_NE(work, std::this_thread::get_id());
    const std::thread::id caller = std::this_thread::get_id();
    EXPECT_NE(TakeInTime(Library::Async("Step", Search::SearchWork::Here(), [] { return std::this_thread::get_id(); })),
              caller);
}

// Work run here from search work and from the test's thread: whether it ran before RunHere returned, on the asking
// thread, and whether what it threw came as its future's failure.
struct RunHereSeen
{
    bool atOnce = false;
    bool onAsker = false;
    bool failed = false;
};

RunHereSeen RunHereAndLook()
{
    RunHereSeen seen;
    std::atomic<bool> ran{false};
    const std::thread::id asker = std::this_thread::get_id();
    Library::CFuture<std::thread::id> step =
        Search::SearchWork::RunHere("Step",
                                    [&ran]
                                    {
                                        ran = true;
                                        return Library::MakeReadyFuture(std::this_thread::get_id());
                                    });
    seen.atOnce = ran;
    seen.onAsker = TakeInTime(step) == asker;
    Library::CFuture<int> thrown =
        Search::SearchWork::RunHere("Throws", []() -> Library::CFuture<int> { throw std::runtime_error("no step"); });
    try
    {
        TakeInTime(thrown);
    }
    catch (const std::runtime_error&)
    {
        seen.failed = true;
    }
    return seen;
}

TEST_F(SearchWorkTest, WorkRunHereRunsAtOnceOnSearchWorkAndAsATaskElsewhere)
{
    const RunHereSeen inside = TakeInTime(Library::Async("Work", Search::SearchWork::Posted(), RunHereAndLook));
    EXPECT_TRUE(inside.atOnce);
    EXPECT_TRUE(inside.onAsker);
    EXPECT_TRUE(inside.failed);
    const RunHereSeen outside = RunHereAndLook();
    EXPECT_FALSE(outside.onAsker);
    EXPECT_TRUE(outside.failed);
}

// Work posted from search work: true when it saw the poster go on after the post, which work run inside the
// poster never does.
Library::CFuture<bool> PostAndGoOn()
{
    auto posted = std::make_shared<std::atomic<bool>>(false);
    Library::CFuture<bool> shared = Library::Async("Share", Search::SearchWork::Posted(),
                                                   [posted]
                                                   {
                                                       const auto deadline = std::chrono::steady_clock::now() + 2s;
                                                       while (!*posted && std::chrono::steady_clock::now() < deadline)
                                                           std::this_thread::sleep_for(1ms);
                                                       return posted->load();
                                                   });
    *posted = true;
    return shared;
}

TEST_F(SearchWorkTest, WorkPostedFromSearchWorkIsATaskOfItsOwn)
{
    EXPECT_TRUE(TakeInTime(Library::Async("Work", Search::SearchWork::Posted(), PostAndGoOn)));
}

// A step attached to held work used to run on the caller whenever the work ended before the step was attached.
TEST_F(SearchWorkTest, HeldWorkRunsOnReleaseAndTheStepsAttachedMeanwhileRunOnItsWorker)
{
    Search::SearchWork::HeldPosts held;
    Library::CFuture<std::thread::id> work =
        Library::Async("Work", Search::SearchWork::Here(), [] { return std::this_thread::get_id(); });
    Library::CFuture<Threads> step = work.Then([](Library::CFuture<std::thread::id> done)
                                               { return Threads(done.GetValue(), std::this_thread::get_id()); });
    EXPECT_FALSE(work.IsReady());
    held.Release();
    const auto [worker, stepThread] = TakeInTime(step);
    EXPECT_EQ(stepThread, worker);
    EXPECT_NE(worker, std::this_thread::get_id());
}

// Works held by one holder, each delivering its number.
std::vector<Library::CFuture<int>> HoldWorks(int count)
{
    std::vector<Library::CFuture<int>> works;
    for (int number = 0; number < count; ++number)
        works.push_back(Library::Async("Work", Search::SearchWork::Posted(), [number] { return number; }));
    return works;
}

TEST_F(SearchWorkTest, EveryWorkHeldRunsOnRelease)
{
    Search::SearchWork::HeldPosts held;
    std::vector<Library::CFuture<int>> works = HoldWorks(3);
    std::this_thread::sleep_for(5ms);
    for (const Library::CFuture<int>& work : works)
        EXPECT_FALSE(work.IsReady());
    held.Release();
    for (int number = 0; number < 3; ++number)
        EXPECT_EQ(TakeInTime(works[number]), number);
}

TEST_F(SearchWorkTest, WorkReleasedInsideAnotherHoldStaysHeldAndWorkNeverReleasedBreaksItsPromise)
{
    for (const int count : {1, 3})
    {
        std::vector<Library::CFuture<int>> dropped;
        {
            Search::SearchWork::HeldPosts outer;
            Search::SearchWork::HeldPosts inner;
            dropped = HoldWorks(count);
            inner.Release();
        }
        for (Library::CFuture<int>& work : dropped)
        {
            ASSERT_TRUE(work.IsReady()) << count;
            try
            {
                work.GetValue();
                ADD_FAILURE() << "dropped work delivered a value";
            }
            catch (const Library::CFutureError& error)
            {
                EXPECT_EQ(error.Code(), Library::EFutureError::BrokenPromise);
            }
        }
    }
    EXPECT_EQ(TakeInTime(Library::Async("Work", Search::SearchWork::Posted(), [] { return 2; })), 2);
}
}  // namespace
