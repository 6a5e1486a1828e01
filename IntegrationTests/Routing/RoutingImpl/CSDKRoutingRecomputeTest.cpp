/*
 * Checks how the routing module computes again from a point along a finished route: recomputation
 * on leaving the route, scout computations beside it, and what cancels or refuses them. Each test
 * starts from one computed route and a trace on it, calls the module, then reads the signals that
 * the recorder kept per compute id. Work runs on a pool with a single worker while signals pass
 * through the engine's dispatcher, so a test waits for a closing signal and drains the dispatcher
 * before it compares whole sequences. Where order matters, gates hold the worker or the dispatcher
 * until the competing calls have been made.
 */
#include "Routing/RoutingImpl/ModuleOnMonaco.h"

#include "Routing/Source/Routing/PathBrowse/CRouteTrace.h"
#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>

namespace
{
using RoutingTest::kCasino;
using RoutingTest::kStadium;

// A computed route from the casino to the stadium and a trace 300 m along it.
class CSDKRoutingRecomputeTest : public RoutingTest::ModuleOnMonaco
{
protected:
    // A fatal assertion here keeps the test body from running, so the tests use the route and the
    // trace without checking them for null. The single worker matters: one held job then stops the
    // whole pool, and jobs cannot overtake each other on a second thread.
    void SetUp() override
    {
        ModuleOnMonaco::SetUp();
        Start(1);
        m_pPrimaryId = m_routing->NewComputeId(nullptr);
        m_routing->Compute(m_pPrimaryId, Requests({kCasino, kStadium}), Settings(Routing::Fastest));
        // Blocks until the computation has ended, for at most 120 s, and gives null on failure;
        // the assertion then prints the signals that did arrive.
        m_pRoute = PrimaryRoute(m_pPrimaryId);
        ASSERT_NE(m_pRoute, nullptr) << testing::PrintToString(Outcome(m_pPrimaryId));
        m_pTrace = std::make_shared<Routing::CRouteTrace>(m_pRoute, 0, 0);
        ASSERT_TRUE(m_pTrace->MoveByDist(300.0, false));
    }

    // A request where the trace is.
    Routing::CComputeRequest AtTrace() const
    {
        return RequestNear(m_pTrace->GetPosition(true).l(), Routing::CarBasic);
    }
    // Index of the first event of the id with the name; -1 when none.
    long IndexOf(const std::string& name, const Routing::IRoutingSignals::Id& id) const
    {
        // Takes the events of all ids in one list, so that indices found for two different ids can
        // be compared to tell which signal came first.
        const auto events = m_recorder->Events();
        for (size_t i = 0; i < events.size(); ++i)
        {
            if (events[i].name == name && events[i].id == id)
                return static_cast<long>(i);
        }
        return -1;
    }

    // The test pool's worker has run every job queued before this call.
    bool RunsAfterTheQueuedJobs()
    {
        // Shared with the job, because the wait may give up after 60 s while the job is still
        // queued; a promise on this stack would be gone when the job sets it.
        auto ran = std::make_shared<std::promise<void>>();
        m_pool->Post([ran] { ran->set_value(); });
        return ran->get_future().wait_for(std::chrono::seconds(60)) == std::future_status::ready;
    }

    Routing::IRoutingSignals::Id m_pPrimaryId;
    Routing::IRoutingSignals::Route m_pRoute;
    std::shared_ptr<Routing::CRouteTrace> m_pTrace;
};

TEST_F(CSDKRoutingRecomputeTest, OutOfRouteRecomputesOnceThePartIsQuietFor2500Ms)
{
    const uint32_t modified = m_pRoute->At(0)->GetLastModifyTime();
    const Routing::CComputeRequest off = AtTrace();
    // Drops the signals of the computation in SetUp; the check for an empty recorder below would
    // otherwise see them.
    m_recorder->Clear();
    m_nNow = modified + 2000;
    EXPECT_EQ(m_routing->OnOutOfRoute(m_pTrace, off), nullptr);
    // The limit itself still counts as too early: with a part modified at 10000, calls at 12000
    // and 12500 give null, and the one at 13000 gives an id.
    m_nNow = modified + 2500;
    EXPECT_EQ(m_routing->OnOutOfRoute(m_pTrace, off), nullptr);
    // A signal wrongly sent by the refused calls could still be queued on the dispatcher; draining
    // brings it to the recorder before the check.
    Drain();
    EXPECT_TRUE(m_recorder->Names().empty());

    m_nNow = modified + 3000;
    const auto id = m_routing->OnOutOfRoute(m_pTrace, off);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetRouteProcessID(), m_pPrimaryId->GetRouteProcessID());
    ASSERT_TRUE(m_recorder->WaitFor("RecomputeFinished", id)) << testing::PrintToString(Outcome(id));
    // The wait ends at RecomputeFinished, but the sequence compared next closes with
    // AlternativeComputeFinishedAll, which may still be on its way.
    Drain();
    EXPECT_EQ(Outcome(id), (Names{"RecomputeStarted", "RecomputeFinished", "AlternativeComputeFinishedAll"}));
    const auto route = m_recorder->Events(id)[1].route;
    EXPECT_TRUE(route->Valid());
    EXPECT_NE(route, m_pRoute);
    EXPECT_EQ(route->GetParentProcessID(), m_pRoute->GetParentProcessID());
}

TEST_F(CSDKRoutingRecomputeTest, OutOfRouteNeedsRoadsAtBothEnds)
{
    // Late enough for a recompute, as the test above shows, so the null results come from the
    // requests and not from the clock.
    m_nNow = m_pRoute->At(0)->GetLastModifyTime() + 3000;
    const auto unbound = Routing::CComputeRequest::CreateFromPosition({0, 0}, Routing::CarBasic, Routing::Exact);
    EXPECT_EQ(m_routing->OnOutOfRoute(m_pTrace, unbound), nullptr);
    EXPECT_EQ(m_routing->OnOutOfRoute(nullptr, AtTrace()), nullptr);
}

TEST_F(CSDKRoutingRecomputeTest, ScoutRunsAloneAndGivesWayToANewComputation)
{
    const auto scout = m_routing->NewComputeId(m_pPrimaryId);
    m_routing->RunScoutCompute(scout, m_pTrace, AtTrace(), Settings(Routing::Fastest));
    ASSERT_TRUE(m_recorder->WaitFor("ScoutComputeFinished", scout)) << testing::PrintToString(Outcome(scout));
    Drain();
    const auto found = m_recorder->Events(scout).back().route;
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->Valid());
    EXPECT_EQ(found->PartCount(), 1u);
    EXPECT_EQ(found->GetParentProcessID(), m_pRoute->GetParentProcessID());

    // One scout at a time; a new primary computation cancels it before it starts, even when the engine's
    // dispatcher is too busy to hear the cancel request until the pool has run the scout's turn.
    CGate busy;
    // The handler refers to a gate on this stack, so the gate has to be opened before any
    // assertion can leave the test.
    Dispatcher().RunAsync(Library::CDispatchedHandler::Create("Test", [&busy] { busy.Wait(); }));
    // Parks the only worker, so both scouts and the primary computation are requested before a
    // queued job can run.
    Hold();
    const auto held = m_routing->NewComputeId(m_pPrimaryId);
    const auto refused = m_routing->NewComputeId(m_pPrimaryId);
    m_routing->RunScoutCompute(held, m_pTrace, AtTrace(), Settings(Routing::Fastest));
    m_routing->RunScoutCompute(refused, m_pTrace, AtTrace(), Settings(Routing::Fastest));
    const auto primary = m_routing->NewComputeId(nullptr);
    m_routing->Compute(primary, Requests({kCasino, kStadium}), Settings(Routing::Fastest));
    m_gate.Open();
    // Kept in a variable and asserted only after the dispatcher is released: a failed assertion at
    // this point would return with the handler still waiting on the local gate.
    const bool ranTheScoutsTurn = RunsAfterTheQueuedJobs();
    busy.Open();
    ASSERT_TRUE(ranTheScoutsTurn);
    ASSERT_NE(PrimaryRoute(primary), nullptr);
    ASSERT_TRUE(m_recorder->WaitFor("RouteComputeError -2", held));
    Drain();
    // The second scout gets neither a result nor an error, since the first still held the place
    // when it was asked for.
    EXPECT_TRUE(Outcome(refused).empty());
    EXPECT_EQ(Outcome(held), (Names{"RouteComputeError -2"}));
    EXPECT_LT(IndexOf("ComputeCancelRequest", held), IndexOf("PrimaryComputeStarted", primary));

    // Once the scout has reported, a new one is taken.
    const auto next = m_routing->NewComputeId(m_pPrimaryId);
    m_routing->RunScoutCompute(next, m_pTrace, AtTrace(), Settings(Routing::Fastest));
    EXPECT_TRUE(m_recorder->WaitFor("ScoutComputeFinished", next)) << testing::PrintToString(Outcome(next));
}

// The offline jobs refuse a route of an online service, and still end: the recompute was registered, and the scout
// would otherwise keep every later scout out.
TEST_F(CSDKRoutingRecomputeTest, OfflineJobsOnAnOnlineRouteEndInAnError)
{
    CLogCapture log;
    auto online = std::make_shared<RouteCompute::CRoute>(Routing::Morva, Settings(Routing::Fastest));
    // Shares the part of the computed route, so the roads are ones the offline jobs can handle and
    // the service is what sets this route apart.
    online->PushBack(m_pRoute->At(0));
    auto trace = std::make_shared<Routing::CRouteTrace>(online, 0, 0);
    const auto recompute = m_routing->RecomputeFrom(trace, AtTrace());
    ASSERT_TRUE(m_recorder->WaitFor("RecomputeError 0", recompute)) << testing::PrintToString(Outcome(recompute));
    const auto scout = m_routing->NewComputeId(m_pPrimaryId);
    m_routing->RunScoutCompute(scout, trace, AtTrace(), Settings(Routing::Fastest));
    ASSERT_TRUE(m_recorder->WaitFor("RouteComputeError 0", scout)) << testing::PrintToString(Outcome(scout));
    Drain();
    EXPECT_EQ(Outcome(recompute), (Names{"RecomputeError 0"}));
    EXPECT_EQ(Outcome(scout), (Names{"RouteComputeError 0"}));
    EXPECT_EQ(log.Count("W Trying to call offline recompute on online route!"), 1u);
    EXPECT_EQ(log.Count("W Trying to call offline scout compute on online route!"), 1u);

    const auto next = m_routing->NewComputeId(m_pPrimaryId);
    m_routing->RunScoutCompute(next, m_pTrace, AtTrace(), Settings(Routing::Fastest));
    EXPECT_TRUE(m_recorder->WaitFor("ScoutComputeFinished", next)) << testing::PrintToString(Outcome(next));
}

TEST_F(CSDKRoutingRecomputeTest, OnlineComputationCancelsTheScoutFirst)
{
    // Keeps the scout queued until the online computation has begun; with a free worker it could
    // finish first and leave nothing to cancel.
    Hold();
    const auto scout = m_routing->NewComputeId(m_pPrimaryId);
    m_routing->RunScoutCompute(scout, m_pTrace, AtTrace(), Settings(Routing::Fastest));
    const auto online = m_routing->NewComputeId(nullptr);
    m_routing->StartRemoteCompute(online, Settings(Routing::Fastest));
    m_gate.Open();
    ASSERT_TRUE(m_recorder->WaitFor("RouteComputeError -2", scout));
    EXPECT_LT(IndexOf("ComputeCancelRequest", scout), IndexOf("PrimaryComputeStarted", online));
}

TEST_F(CSDKRoutingRecomputeTest, ScoutPathIsComputedOfflineWhateverTheService)
{
    CLogCapture log;
    Routing::CRoutingSettings online = Settings(Routing::Fastest);
    // Asks for the online service on purpose; the route must still report Offline, with one error
    // logged about the mismatch.
    online.m_eService = Routing::Morva;
    const auto id = m_routing->NewComputeId(nullptr);
    m_routing->RunScoutPath(id, RequestNear(kCasino, Routing::CarBasic), RequestNear(kStadium, Routing::CarBasic), online);
    ASSERT_TRUE(m_recorder->WaitFor("ScoutPathFinished", id)) << testing::PrintToString(Outcome(id));
    Drain();
    const auto route = m_recorder->Events(id).back().route;
    EXPECT_EQ(route->PartCount(), 1u);
    EXPECT_TRUE(route->Valid());
    EXPECT_EQ(route->GetService(), Routing::Offline);
    // The id was made without a parent, so the route names the id itself, whereas a scout along a
    // trace takes over the parent of the route it follows.
    EXPECT_EQ(route->GetParentProcessID(), id);
    EXPECT_EQ(log.Count("E ScoutComputeJob route info can run only in offline computing mode!"), 1u);
}
}  // namespace
