/*
 * Checks how the routing module turns the outcomes of online route computations into signals. Each
 * test takes an id from the module, hands it a result code with a list of routes, drains the
 * dispatcher and compares the signals recorded for that id, by name and order. First computations
 * and recomputations go through separate calls and treat unusable routes differently. The routes
 * are bare objects of one part, so no test here needs a map search. A last test asks whether
 * waypoints without roads can be computed offline, which is answered without any signal.
 */
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include "Traffic/Source/Module/SDKTraffic.h"

#include "Routing/Support/CarSettings.h"
#include "Routing/Support/RoutingSignalRecorder.h"

#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"
#include "Routing/Source/Routing/Track/Route/CRoute.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Library/DispatcherTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{
using Routing::CComputeStatus;
using Names = std::vector<std::string>;
using Routes = Routing::ISDKRouting::Routes;

// A route of one valid part, as an online reader makes it.
std::shared_ptr<Routing::IRoute> ValidRoute()
{
    auto part =
        std::make_shared<Routing::CTrackWPPartInterface>(RoutingTest::CarSettings(), nullptr, nullptr, false, false);
    // This is the one step InvalidRoute leaves out, so the two routes differ in nothing but the
    // validity of their part.
    part->Validate();
    auto route = std::make_shared<RouteCompute::CRoute>(Routing::Morva, RoutingTest::CarSettings());
    route->AddPartToList(part);
    return route;
}

// A route with a part that is not valid.
std::shared_ptr<Routing::IRoute> InvalidRoute()
{
    auto route = std::make_shared<RouteCompute::CRoute>(Routing::Morva, RoutingTest::CarSettings());
    route->AddPartToList(
        std::make_shared<Routing::CTrackWPPartInterface>(RoutingTest::CarSettings(), nullptr, nullptr, false, false));
    return route;
}

// A module of the test's own over the engine's maps and traffic, on a pool of one thread, as on a machine of two
// cores; the outcomes of online computations are handed to it from a thread of the test, as the online service's
// callbacks do.
class CSDKRoutingRemoteTest : public MorvaTest::EngineFixture
{
protected:
    // The engine starts with its traffic module because SetUp passes that to the routing module
    // under test.
    CSDKRoutingRemoteTest() : EngineFixture({.modules = {Context::EModule::Traffic}}) {}

    void SetUp() override
    {
        // The engine has to run first, as the module is built from its traffic, pool and
        // dispatcher. The recorder is attached before Initialize, so it is in place before the
        // module is given its compute pool.
        EngineFixture::SetUp();
        m_routing.emplace(RoutingMaps(), m_engine->Traffic(), m_engine->CommonPool(), m_engine->Dispatcher());
        m_recorder.emplace(*m_routing);
        auto pool = std::make_shared<Library::CThreadPool<>>("Route compute test pool", 1);
        pool->TryCreate();
        m_routing->Initialize(pool);
    }
    void TearDown() override
    {
        // The order matters: after Deinitialize, the drain lets signals still queued run while the
        // recorder and the module exist. The recorder was built on the module and goes before it,
        // and the module goes before the engine whose parts it was given.
        m_routing->Deinitialize();
        Drain();
        m_recorder.reset();
        m_routing.reset();
        EngineFixture::TearDown();
    }

    static void Drain()
    {
        // A task queued before the first round may itself post another, which the second round
        // then waits behind. Tests read the recorder only after this.
        OnDispatcher([] {});
        OnDispatcher([] {});
    }

    // Optional, so that both can be built once the engine runs and destroyed before it stops.
    std::optional<Routing::CSDKRouting> m_routing;
    std::optional<RoutingTest::RoutingSignalRecorder> m_recorder;
};

TEST_F(CSDKRoutingRemoteTest, OnlineRoutesBecomeThePrimaryRouteAndItsAlternatives)
{
    const auto id = m_routing->NewComputeId(nullptr);
    const Routes routes{ValidRoute(), ValidRoute(), ValidRoute()};
    m_routing->StartRemoteCompute(id, RoutingTest::CarSettings());
    m_routing->FinishRemoteCompute(id, CComputeStatus::csESuccess, routes);
    Drain();
    // The first route becomes the primary one. Both others are registered before it finishes, then
    // each is started and finished in turn, and one closing signal follows. The finished signals
    // therefore sit at indexes 3, 5 and 7, where the routes are compared below.
    EXPECT_EQ(m_recorder->Names(id),
              (Names{"PrimaryComputeStarted", "AlternativeRegister 4", "AlternativeRegister 4",
                     "PrimaryComputeFinished", "AlternativeComputeStarted", "AlternativeComputeFinished",
                     "AlternativeComputeStarted", "AlternativeComputeFinished", "AlternativeComputeFinishedAll"}));
    const auto events = m_recorder->Events(id);
    EXPECT_EQ(events[3].route, routes[0]);
    EXPECT_EQ(events[5].route, routes[1]);
    EXPECT_EQ(events[7].route, routes[2]);
    EXPECT_EQ(m_recorder->OffDispatcher(), 0);
}

TEST_F(CSDKRoutingRemoteTest, InvalidOnlineAlternativeEndsTheComputation)
{
    const auto id = m_routing->NewComputeId(nullptr);
    m_routing->FinishRemoteCompute(id, CComputeStatus::csESuccess, {ValidRoute(), InvalidRoute(), ValidRoute()});
    Drain();
    // The primary route is still delivered, and both alternatives are registered before the
    // invalid one is met. The error then ends the sequence: the valid third route gets no signal
    // of its own, nor does the closing signal come. PrimaryComputeStarted is missing because
    // StartRemoteCompute was not called.
    EXPECT_EQ(m_recorder->Names(id), (Names{"AlternativeRegister 4", "AlternativeRegister 4", "PrimaryComputeFinished",
                                            "AlternativeComputeStarted", "RouteComputeError 0"}));
}

TEST_F(CSDKRoutingRemoteTest, FailedOrEmptyOnlineOutcomeIsOneError)
{
    // A failure code outweighs valid routes that come with it. With a success code the first route
    // decides: if it is null or invalid, a valid second one is not moved up, and the error is 0,
    // the same as for csEGeneral.
    const struct
    {
        CComputeStatus::EResult result;
        Routes routes;
        const char* error;
    } cases[] = {
        {CComputeStatus::csEOnlineRequestFailed, {ValidRoute()}, "RouteComputeError -16"},
        {CComputeStatus::csEOnlineTimeout, {}, "RouteComputeError -19"},
        {CComputeStatus::csEGeneral, {ValidRoute(), ValidRoute()}, "RouteComputeError 0"},
        {CComputeStatus::csESuccess, {}, "RouteComputeError 0"},
        {CComputeStatus::csESuccess, {nullptr, ValidRoute()}, "RouteComputeError 0"},
        {CComputeStatus::csESuccess, {InvalidRoute()}, "RouteComputeError 0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.error);
        // A new id for each case keeps its signals apart from those of the cases before.
        const auto id = m_routing->NewComputeId(nullptr);
        m_routing->FinishRemoteCompute(id, c.result, c.routes);
        Drain();
        EXPECT_EQ(m_recorder->Names(id), (Names{c.error}));
    }
}

TEST_F(CSDKRoutingRemoteTest, OnlineRecomputeTakesTheFirstValidRoute)
{
    const auto parent = m_routing->NewComputeId(nullptr);
    // A recomputation gets an id of its own but shares the route process id of its parent, so one
    // parent can serve several of them, as below.
    const auto id = m_routing->StartRemoteRecompute(parent);
    EXPECT_NE(id, parent);
    EXPECT_EQ(id->GetRouteProcessID(), parent->GetRouteProcessID());
    const auto valid = ValidRoute();
    // The result code is not consulted.
    m_routing->FinishRemoteRecompute(id, CComputeStatus::csEOnlineTimeout, {nullptr, InvalidRoute(), valid});
    Drain();
    EXPECT_EQ(m_recorder->Names(id), (Names{"RecomputeStarted", "RecomputeFinished"}));
    EXPECT_EQ(m_recorder->Events(id).back().route, valid);

    // An empty list and a list without a valid route both fail with 0, but under different
    // signals: RecomputeError for the first, RouteComputeError for the second.
    const auto empty = m_routing->StartRemoteRecompute(parent);
    m_routing->FinishRemoteRecompute(empty, CComputeStatus::csESuccess, {});
    const auto invalid = m_routing->StartRemoteRecompute(parent);
    m_routing->FinishRemoteRecompute(invalid, CComputeStatus::csESuccess, {InvalidRoute()});
    Drain();
    EXPECT_EQ(m_recorder->Names(empty), (Names{"RecomputeStarted", "RecomputeError 0"}));
    EXPECT_EQ(m_recorder->Names(invalid), (Names{"RecomputeStarted", "RouteComputeError 0"}));
}

TEST_F(CSDKRoutingRemoteTest, FailedComputeEndsTheRegisteredComputation)
{
    const auto id = m_routing->NewComputeId(nullptr);
    // The call comes from a foreign thread, yet the signals must arrive on the dispatcher, which
    // the OffDispatcher count at the end checks. Joining first makes sure the failure was reported
    // before the drain.
    std::thread([&] { m_routing->FailedCompute(id, CComputeStatus::csEOnlineNotPossible); }).join();
    Drain();
    // The entry is gone: a late route does not complete it again.
    m_routing->FinishRemoteCompute(id, CComputeStatus::csESuccess, {ValidRoute()});
    Drain();
    EXPECT_EQ(m_recorder->Names(id), (Names{"RouteComputeError -17", "PrimaryComputeFinished"}));
    EXPECT_EQ(m_recorder->OffDispatcher(), 0);
}

TEST_F(CSDKRoutingRemoteTest, WaypointsWithoutRoadsCannotBeComputedOffline)
{
    // Longitude comes first, in units of 1e-5 degrees: 7.42 east, 43.73 north. The position alone
    // binds the request to no road.
    const Library::LONGPOSITION somewhere{742000, 4373000};
    const auto unbound = Routing::CComputeRequest::CreateFromPosition(somewhere, Routing::CarBasic, Routing::Exact);
    ASSERT_FALSE(unbound.IsBoundToRoadNetwork());
    for (const auto& requests : {std::vector<Routing::CComputeRequest>{}, {unbound}, {unbound, unbound}})
    {
        auto answer = m_routing->CanCalculateOffline(requests);
        // The answer must be ready on return, so the test neither drains nor waits. No waypoints,
        // one and two all give false.
        ASSERT_TRUE(answer.IsReady());
        EXPECT_FALSE(answer.GetValue());
    }
}
}  // namespace
