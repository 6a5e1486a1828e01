/*
 * Drives the geocoder front with searches of one typed coordinate pair and checks how their
 * futures end: with a result, cancelled, or with an exception. Tests that need a search to be
 * still pending hold all workers of the common pool first, so that the searches stay queued until
 * the hold is released. Their order is therefore: initialise the front, hold the pool, post the
 * searches, act on them, release, take the results. The fixture owns the pool, the hold and the
 * front, and takes them down in an order that lets queued searches run out.
 */
#include "Search/Source/Search/Module/CGeocoder.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"

#include "Support/Library/FutureTestHelpers.h"
#include "Support/Library/PoolHold.h"
#include "Support/Library/ScopedCommonPool.h"
#include "Support/MapFixtures/MapManagerFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

// The geocoder front without maps: searches of typed coordinates, which the common pool answers, queued behind its
// held workers where a test needs them running.
namespace
{
using namespace std::chrono_literals;
using Result = Search::CGeocoderSearchResult;

constexpr const char* kCoordinates = "43.7384, 7.4246";

// The requests differ in their id alone, which is what Cancel and the replacement of a running
// search go by.
Search::CSearchRequest Request(const char* id)
{
    Search::CSearchRequest request{Root::CString(kCoordinates)};
    request.SetId(Root::CString(id));
    return request;
}

class CGeocoderTest : public MorvaTest::MapManagerFixture
{
protected:
    // The hold goes first, because searches queued behind it cannot end while the workers are
    // held; then the front, before the base fixture takes down the map manager it was built on. A
    // test that released the hold itself releases it a second time here.
    void TearDown() override
    {
        if (m_hold)
            m_hold->Release();
        m_geocoder.reset();
        MapManagerFixture::TearDown();
    }

    // Every worker of the common pool held: what is posted later queues behind them.
    void HoldCommonPool()
    {
        m_hold.emplace(Library::CThreadPoolManager::CommonThreadPool());
        ASSERT_TRUE(m_hold->Held()) << "the workers did not all reach the hold";
    }

    // Declared before the front, whose initialiser already asks for the common pool: members are
    // built from top to bottom and destroyed in reverse.
    const MorvaTest::ScopedCommonPool m_commonPool;
    // Empty until HoldCommonPool, so that TearDown releases only what a test has held.
    std::optional<MorvaTest::PoolHold> m_hold;
    std::unique_ptr<Search::CGeocoder> m_geocoder =
        std::make_unique<Search::CGeocoder>(*m_manager, Library::CThreadPoolManager::CommonThreadPool());
};

TEST_F(CGeocoderTest, ASearchOrADetailBeforeInitializeFailsWithItsReason)
{
    // A generic lambda, so that one check serves the futures of both Search and GetDetail.
    const auto expectNotInitialised = [](auto future)
    {
        // The failure must be in the future when the call returns; nothing is waited for.
        ASSERT_TRUE(future.IsReady());
        try
        {
            future.GetValue();
            ADD_FAILURE() << "no failure";
        }
        catch (const std::logic_error& error)
        {
            EXPECT_STREQ(error.what(), "the search module is not initialised");
        }
    };
    expectNotInitialised(m_geocoder->Search(Request("a")));
    expectNotInitialised(m_geocoder->GetDetail(Search::CDetailRequest(std::make_shared<Search::COfflineSearchResultId>())));

    // A front that was shut down must refuse with the same reason as one never initialised.
    m_geocoder->Initialize(m_manager->Facade());
    m_geocoder->Deinitialize();
    expectNotInitialised(m_geocoder->Search(Request("a")));
}

TEST_F(CGeocoderTest, CancellingAnIdEndsThatSearchEmptyAndLeavesTheOthers)
{
    m_geocoder->Initialize(m_manager->Facade());
    HoldCommonPool();
    Library::CFuture<Result> first = m_geocoder->Search(Request("first"));
    Library::CFuture<Result> second = m_geocoder->Search(Request("second"));
    // Both searches are still queued here, so the cancel is certain to come before the end of
    // "first". The unknown id must neither fail nor touch "second".
    m_geocoder->Cancel("first");
    m_geocoder->Cancel("unknown");
    m_hold->Release();

    const Result cancelled = TakeInTime(first);
    EXPECT_EQ(cancelled.m_state, Search::Cancelled);
    EXPECT_TRUE(cancelled.m_results.empty());
    const Result found = TakeInTime(second);
    EXPECT_EQ(found.m_state, Search::Success);
    EXPECT_EQ(found.m_results.size(), 1u);
}

TEST_F(CGeocoderTest, ANewSearchUnderARunningIdReplacesIt)
{
    m_geocoder->Initialize(m_manager->Facade());
    HoldCommonPool();
    Library::CFuture<Result> replaced = m_geocoder->Search(Request("same"));
    Library::CFuture<Result> latest = m_geocoder->Search(Request("same"));
    m_hold->Release();

    EXPECT_EQ(TakeInTime(replaced).m_state, Search::Cancelled);
    EXPECT_EQ(TakeInTime(latest).m_results.size(), 1u);
}

TEST_F(CGeocoderTest, ShutdownCancelsTheRunningSearchesAndWaitsUntilTheyHaveEnded)
{
    m_geocoder->Initialize(m_manager->Facade());
    HoldCommonPool();
    Library::CFuture<Result> first = m_geocoder->Search(Request("first"));
    Library::CFuture<Result> second = m_geocoder->Search(Request("second"));

    // Deinitialize blocks, so it gets a thread of its own. The timeout after 200 ms shows that it
    // waits for the queued searches; it can return only once the release lets them end.
    std::future<void> shutdown = std::async(std::launch::async, [this] { m_geocoder->Deinitialize(); });
    EXPECT_EQ(shutdown.wait_for(200ms), std::future_status::timeout);
    m_hold->Release();
    ASSERT_EQ(shutdown.wait_for(20s), std::future_status::ready);
    EXPECT_EQ(TakeInTime(first).m_state, Search::Cancelled);
    EXPECT_EQ(TakeInTime(second).m_state, Search::Cancelled);
    EXPECT_EQ(m_geocoder->GetMapGeocoder(), nullptr);
}

// The end of a search that outlives its front used to be recorded in the destroyed front.
TEST_F(CGeocoderTest, TheWaitForSearchesEndsAtItsDeadlineAndALateSearchOutlivesTheFront)
{
    m_geocoder->Initialize(m_manager->Facade());
    HoldCommonPool();
    Library::CFuture<Result> late = m_geocoder->Search(Request("late"));
    // No search can end while the pool is held, so false here means that the 100 ms ran out.
    EXPECT_FALSE(m_geocoder->WaitForTasks(100ms));
    const auto started = std::chrono::steady_clock::now();
    m_geocoder->Deinitialize(100ms);
    m_geocoder.reset();
    // Two waits of at most 100 ms are expected to fit easily; 10 s leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
    m_hold->Release();
    // The search runs only now, with the front gone, and must still complete its future.
    EXPECT_EQ(TakeInTime(late).m_state, Search::Cancelled);
}

// A failed search used to stay registered, and shutdown waited for it for ever.
TEST_F(CGeocoderTest, ASearchWhileTheCommonPoolIsStoppedFailsAndDoesNotHoldUpShutdown)
{
    m_geocoder->Initialize(m_manager->Facade());
    Library::CThreadPoolManager::Deinitialize();
    Library::CFuture<Result> refused = m_geocoder->Search(Request("refused"));
    std::future<void> shutdown = std::async(std::launch::async, [this] { m_geocoder->Deinitialize(); });
    const bool ended = shutdown.wait_for(20s) == std::future_status::ready;
    // Started again before an ASSERT can leave the test, so that the teardown finds a running pool
    // whatever the outcome.
    Library::CThreadPoolManager::Initialize();
    ASSERT_TRUE(ended);
    ASSERT_TRUE(refused.IsReady());
    EXPECT_TRUE(refused.HasException());
}
}  // namespace
