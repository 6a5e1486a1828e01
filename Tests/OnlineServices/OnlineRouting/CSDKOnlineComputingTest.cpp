/*
 * Runs online route computations of a routing module against a loopback HTTP server and checks the
 * choice of service, refusals before sending, the data on finished routes and the end of cancelled
 * computations. SetUp wires module, session, streaming switch and server settings together, and
 * the object under test is built from them on first use. Computations start on the dispatcher with
 * a probe that collects the callbacks. The session locator and the streaming switch live outside
 * the fixture, so TearDown has to put them back.
 */
#include "OnlineServices/OnlineRouting/Source/CSDKOnlineComputing.h"

#include "Traffic/Source/Module/SDKTraffic.h"

#include "OnlineServices/OnlineRouting/RoutingProviderTest.h"

#include "OnlineServices/OnlineServices/Source/OnlineImpl.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/OnlineServiceLocator.h"

#include "Routing/Source/Routing/Track/ComputeStatus/IRouteID.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CThreadPool.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{
using MorvaTest::HttpReply;
using Online::ISDKOnline;
using OnlineRoutingTest::Request;
using Resolution = Online::ISDKOnlineComputing::Resolution;
using Routing::CComputeStatus;
using namespace std::chrono_literals;

const std::string kGooglePath = "/maps/api/directions/json";
const std::string kMorvaPath = "/v1/api/directions";

Library::COnlineMapManager& OnlineMaps()
{
    return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref();
}

// A straight line between two points of a row at latitude 43.73, with 100000 units to the degree.
// Index 1 is longitude 742100, or 7.421 degrees, and a leg ends on the very point where the next
// one begins.
std::string LegPolyline(int from, int to)
{
    return OnlineRoutingTest::Polyline({{742000 + 100 * from, 4373000}, {742000 + 100 * to, 4373000}});
}

// Puts the step on a point of LegPolyline, in degrees: index 2 gives 742200 / 100000.0 = 7.422,
// the join of the second and third legs.
std::string MonacoStepAt(int i, const char* type)
{
    return R"({"junction_type":")" + std::string(type) +
           R"(","country_code":"mco","position":{"latitude":43.73,)"
           R"("longitude":)" +
           std::to_string((742000 + 100 * i) / 100000.0) + "}}";
}

// The own service's answer for the points P0 P1 P2 P3, one leg between each two.
const std::string kThreeLegs = R"({"status":"OK","routes":[{"route":{},"legs":[)"
                               R"({"route":")" +
                               LegPolyline(0, 1) + R"(","duration":{"value":10}},{"route":")" + LegPolyline(1, 2) +
                               R"(","duration":{"value":10}},{"route":")" + LegPolyline(2, 3) +
                               R"(","duration":{"value":10}}],"steps":[)" + MonacoStepAt(0, "JTStart") + "," +
                               MonacoStepAt(1, "JTRight") + "," + MonacoStepAt(2, "JTLeft") + "," +
                               MonacoStepAt(3, "JTEnd") + "]}]}";

// The service over a routing module of the test's own, over the engine's maps and traffic, on a route compute pool
// of one thread (CI machines have two cores), an authenticated session, streaming on, and the loopback server as
// the own and the Google service.
class CSDKOnlineComputingTest : public OnlineRoutingTest::RoutingProviderTest
{
protected:
    CSDKOnlineComputingTest() : RoutingProviderTest({.modules = {Context::EModule::Traffic}}) {}

    void SetUp() override
    {
        RoutingProviderTest::SetUp();
        m_routing.emplace(RoutingMaps(), m_engine->Traffic(), m_engine->CommonPool(), m_engine->Dispatcher());
        auto pool = std::make_shared<Library::CThreadPool<>>("Route compute test pool", 1);
        pool->TryCreate();
        m_routing->Initialize(pool);
        Online::OnlineServiceLocator::Provide(m_session);
        SetStatus(ISDKOnline::Connected);
        OnlineMaps().EnableStreaming(true);
        // Both services get the address of the same server, so the path alone, kGooglePath or
        // kMorvaPath, tells which of them was asked.
        m_config.m_strGoogleServerUrl = m_server.Url("").c_str();
        m_config.m_strGoogleKey = "G00GLE-KEY";
        m_config.m_strMorvaServerUrl = m_server.Url("").c_str();
        m_config.m_strMorvaKey = "M0RVA-KEY";
        m_config.m_nRequestDeadline = 10000;
        m_settings.m_eService = Routing::Google;
    }
    void TearDown() override
    {
        // The service goes first because it was built on *m_routing. The empty task after
        // Deinitialize waits for a turn of the dispatcher while the module still exists; only then
        // is the module destroyed.
        m_service.reset();
        OnlineMaps().EnableStreaming(false);
        Online::OnlineServiceLocator::Reset();
        m_routing->Deinitialize();
        OnDispatcher([] {});
        m_routing.reset();
        RoutingProviderTest::TearDown();
    }

    void SetStatus(ISDKOnline::EOnlineStatus status)
    {
        OnDispatcher([this, status] { m_session.SetStatus(status); });
    }
    Online::CSDKOnlineComputing& Service()
    {
        // Built late so that a test can change m_config beforehand. A test that changes it
        // afterwards has to reset m_service, or this returns the object made with the earlier
        // settings.
        if (!m_service)
            m_service = std::make_unique<Online::CSDKOnlineComputing>(
                *m_routing, RoutingMaps(), m_config,
                OnlineRouting::ExchangeScheduling{m_engine->Timer(), m_engine->CommonPool()});
        return *m_service;
    }
    Resolution Resolve(Routing::ERouteService service)
    {
        m_settings.m_eService = service;
        Library::CFuture<Resolution> answer =
            Service().ResolveRoutingService(m_settings, {Request(43.73, 7.42), Request(43.74, 7.43)});
        EXPECT_EQ(answer.WaitFor(5s), Library::EFutureStatus::Ready);
        return answer.GetValue();
    }
    // Starts a computation on the engine thread; the number of callbacks that came before ComputeRoute returned.
    size_t Compute(const std::vector<Routing::CComputeRequest>& requests, OnlineRoutingTest::RoutesProbe& probe,
                   const Routing::IRoutingSignals::Id& id)
    {
        // The count is read in the same dispatcher task, straight after ComputeRoute: 1 means the
        // computation ended during the call, 0 that it is still pending.
        size_t inside = 0;
        OnDispatcher(
            [&]
            {
                Service().ComputeRoute(m_settings, requests, probe.Callback(), id);
                inside = probe.Count();
            });
        return inside;
    }

    // Optional because its arguments come from the engine. It stands before m_service, which
    // refers to it, so that m_service is destroyed first when the members go.
    std::optional<Routing::CSDKRouting> m_routing;
    Online::CSDKOnline m_session{Dispatcher(), DispatcherTimer()};
    Online::COnlineRoutingSettings m_config;
    std::unique_ptr<Online::CSDKOnlineComputing> m_service;
};

// An expected value pairs the service to use with a status. When online routing is impossible the
// service becomes Offline and the status tells why.
TEST_F(CSDKOnlineComputingTest, ResolutionTakesTheOnlineServiceOnlyWhenOnlineRoutingIsPossible)
{
    // Waypoints on no road: the offline check answers false.
    EXPECT_EQ(Resolve(Routing::Automatic), Resolution(Routing::Morva, CComputeStatus::csESuccess));
    EXPECT_EQ(Resolve(Routing::Tomtom), Resolution(Routing::Tomtom, CComputeStatus::csESuccess));
    EXPECT_EQ(Resolve(Routing::Offline), Resolution(Routing::Offline, CComputeStatus::csEOfflineNotPossible));

    // While connecting, a named online service is refused as csEOnlineNotPossible, whereas
    // Automatic goes on to the offline check and reports the refusal of that check.
    SetStatus(ISDKOnline::Connecting);
    EXPECT_EQ(Resolve(Routing::Google), Resolution(Routing::Offline, CComputeStatus::csEOnlineNotPossible));
    EXPECT_EQ(Resolve(Routing::Automatic), Resolution(Routing::Offline, CComputeStatus::csEOfflineNotPossible));

    // A missing session does not rule out online routing. Turning streaming off does, with the
    // session status unchanged.
    SetStatus(ISDKOnline::NoSession);
    EXPECT_TRUE(Service().CanUseOnlineRouting());
    OnlineMaps().EnableStreaming(false);
    EXPECT_FALSE(Service().CanUseOnlineRouting());
    EXPECT_EQ(Resolve(Routing::Morva), Resolution(Routing::Offline, CComputeStatus::csEOnlineNotPossible));
}

TEST_F(CSDKOnlineComputingTest, WithoutStreamingOrAKeyNothingIsSentAndTheComputationFailsAtOnce)
{
    OnlineMaps().EnableStreaming(false);
    OnlineRoutingTest::RoutesProbe noStreaming;
    EXPECT_EQ(
        Compute({Request(43.73, 7.42), Request(43.74, 7.43)}, noStreaming, RouteCompute::CRouteID::Create(nullptr)),
        1u);
    EXPECT_EQ(noStreaming.Only().result, CComputeStatus::csEOnlineNotPossible);

    // Streaming is back on, so the empty key is the one obstacle left. The reset makes Compute
    // build the service again with the changed settings.
    OnlineMaps().EnableStreaming(true);
    m_config.m_strGoogleKey = "";
    m_service.reset();
    OnlineRoutingTest::RoutesProbe noKey;
    EXPECT_EQ(Compute({Request(43.73, 7.42), Request(43.74, 7.43)}, noKey, RouteCompute::CRouteID::Create(nullptr)),
              1u);
    EXPECT_EQ(noKey.Only().result, CComputeStatus::csEOnlineNotPossible);
    EXPECT_TRUE(m_server.Requests().empty());
}

// No key is built in: the keys come from the settings store, and no log line shows one.
TEST_F(CSDKOnlineComputingTest, KeysComeFromTheSettingsAndNoLogLineShowsThem)
{
    EXPECT_TRUE(Online::COnlineRoutingSettings().m_strGoogleKey.IsEmpty());
    EXPECT_TRUE(Online::COnlineRoutingSettings().m_strMorvaKey.IsEmpty());
    EXPECT_TRUE(Online::COnlineRoutingSettings().m_strTomtomKey.IsEmpty());
    // The file has to exist before the store is initialised on its folder. Load then replaces
    // m_config whole, so the values from SetUp are gone and the server address must be in the file
    // as well.
    WriteFile("sdk/settings.xml", "<Root><Online><OnlineRouting><object><google_server_url value=\"" +
                                      m_server.Url("") +
                                      "\"/><google_key value=\"S3CR3T-G00GLE\"/><request_deadline value=\"5000\"/>"
                                      "</object></OnlineRouting></Online></Root>");
    Library::CSettings& store = Root::CSingleton<Library::CSettings>::ref();
    store.Initialize(Root::CFilePath("sdk"));
    m_config = Online::COnlineRoutingSettings::Load();
    store.Deinitialize();
    EXPECT_EQ(m_config.m_nRequestDeadline, 5000);

    CLogCapture log;
    m_server.Serve(kGooglePath, HttpReply::Answer(500, ""));
    OnlineRoutingTest::RoutesProbe probe;
    Compute({Request(43.73, 7.42), Request(43.74, 7.43)}, probe, RouteCompute::CRouteID::Create(nullptr));
    EXPECT_EQ(probe.Only().result, CComputeStatus::csEOnlineRequestFailed);
    // The key did go out with the request, and at least one line names the path. Without these two
    // checks the zero below would also hold for an unused key or an empty log.
    EXPECT_NE(OnlyTarget().find("&key=S3CR3T-G00GLE"), std::string::npos);
    EXPECT_GE(log.CountContaining(kGooglePath), 1u) << "the request is logged";
    EXPECT_EQ(log.CountContaining("S3CR3T"), 0u) << testing::PrintToString(log.Lines());
}

TEST_F(CSDKOnlineComputingTest, RoutesGetTheWaypointNamesAndTheComputeId)
{
    m_settings.m_eService = Routing::Morva;
    m_server.Serve(kMorvaPath, HttpReply::Answer(200, kThreeLegs));
    const auto id = RouteCompute::CRouteID::Create(nullptr);
    OnlineRoutingTest::RoutesProbe probe;
    // The waypoints lie on the points 0 to 3 of kThreeLegs, 7.421 being 742100 units. Four
    // waypoints make three legs and so three parts.
    Compute({Request(43.73, 7.42, Routing::CarBasic, Library::Heading::Invalid, "A"),
             Request(43.73, 7.421, Routing::CarBasic, Library::Heading::Invalid, "B"),
             Request(43.73, 7.422, Routing::CarBasic, Library::Heading::Invalid, "C"),
             Request(43.73, 7.423, Routing::CarBasic, Library::Heading::Invalid, "D")},
            probe, id);
    const auto call = probe.Only();
    ASSERT_EQ(call.result, CComputeStatus::csESuccess);
    ASSERT_EQ(call.routes.size(), 1u);
    const auto& route = call.routes[0];
    ASSERT_EQ(route->PartCount(), 3u);
    EXPECT_EQ(route->GetParentProcessID(), id);
    EXPECT_STREQ(route->At(0)->GetFromRequest().GetPayload().GetBuffer(), "A");
    // Part k leads from waypoint k to waypoint k + 1: part 0 ends at B, part 2 at D.
    const char* ends[] = {"B", "C", "D"};
    for (size_t k = 0; k < 3; ++k)
        EXPECT_STREQ(route->At(k)->GetToRequest().GetPayload().GetBuffer(), ends[k]) << k;
}

// A cancel of the routing module reaches every request in flight; each of their computations ends once, as
// cancelled, and a later cancel finds nothing.
TEST_F(CSDKOnlineComputingTest, ACancelOfEveryComputationEndsEachOnceAsCancelled)
{
    // With no answer from the server the three requests are still open when the cancel comes. Each
    // needs an id of its own, because a repeated id would replace the earlier computation.
    m_server.Serve(kGooglePath, HttpReply::Act(HttpReply::EAction::Silence));
    OnlineRoutingTest::RoutesProbe probes[3];
    std::vector<Routing::IRoutingSignals::Id> ids;
    for (auto& probe : probes)
    {
        ids.push_back(RouteCompute::CRouteID::Create(nullptr));
        EXPECT_EQ(Compute({Request(43.73, 7.42), Request(43.74, 7.43)}, probe, ids.back()), 0u);
    }
    OnDispatcher([&] { m_routing->CancelCompute(); });
    for (auto& probe : probes)
    {
        const auto call = probe.Only(5s);
        EXPECT_EQ(call.result, CComputeStatus::csEUserCanceled);
        EXPECT_TRUE(call.routes.empty());
    }
    // The computation of this id has already ended. The empty task gives a repeated callback a
    // turn on the dispatcher before the counts are read.
    OnDispatcher([&] { m_routing->CancelCompute(ids[1]); });
    OnDispatcher([] {});
    for (auto& probe : probes)
        EXPECT_EQ(probe.Count(), 1u);
}

// A second computation of one id replaces the first: the first request is cancelled and its computation ends,
// instead of running on out of reach of any cancel.
TEST_F(CSDKOnlineComputingTest, ANewRequestOfAnIdCancelsTheOneItReplaces)
{
    m_server.Serve(kGooglePath, HttpReply::Act(HttpReply::EAction::Silence));
    const auto id = RouteCompute::CRouteID::Create(nullptr);
    OnlineRoutingTest::RoutesProbe first;
    OnlineRoutingTest::RoutesProbe second;
    Compute({Request(43.73, 7.42), Request(43.74, 7.43)}, first, id);
    // The id is the same and the destination another. No cancel is called here, so the end of the
    // first computation must come from starting the second.
    Compute({Request(43.73, 7.42), Request(43.75, 7.44)}, second, id);
    EXPECT_EQ(first.Only(3s).result, CComputeStatus::csEUserCanceled);
    // The new computation must not be cancelled along with the old one. It holds the id from here
    // on, so the cancel below reaches it.
    EXPECT_EQ(second.Count(), 0u);
    OnDispatcher([&] { m_routing->CancelCompute(id); });
    EXPECT_EQ(second.Only(5s).result, CComputeStatus::csEUserCanceled);
}

// A single waypoint gives no leg, so the provider fails before there is a request and the callback
// comes during ComputeRoute. The later cancel of the same id may not bring a second callback.
TEST_F(CSDKOnlineComputingTest, AProviderThatFailsBeforeSendingEndsTheComputationInside)
{
    const auto id = RouteCompute::CRouteID::Create(nullptr);
    OnlineRoutingTest::RoutesProbe probe;
    EXPECT_EQ(Compute({Request(43.73, 7.42)}, probe, id), 1u);
    EXPECT_EQ(probe.Only().result, CComputeStatus::csEOnlineRequestFailed);
    OnDispatcher([&] { m_routing->CancelCompute(id); });
    OnDispatcher([] {});
    EXPECT_EQ(probe.Count(), 1u);
    EXPECT_TRUE(m_server.Requests().empty());
}
}  // namespace
