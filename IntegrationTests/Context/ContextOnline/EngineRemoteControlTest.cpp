// The engine's remote control on the built Monaco: the current route read back and stretched over the command
// channel, and user traffic laid on the road at a point and found in the traffic module.
#include "Context/Source/ContextOnline/EngineRemoteControl.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "OnlineServices/OnlineRemoteControl/Source/ISDKOnlineRemoteControl.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/Track/Elements/CWPPartElementInterface.h"
#include "Routing/Source/Routing/Track/Parts/CTrackWPPartInterface.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Traffic/Source/Module/SDKTraffic.h"

#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/Log/CLogger.h"
#include "Root/Source/Log/CSocketAppender.h"
#include "Routing/Reference/ModuleRoutes.h"
#include "Routing/Support/MonacoPlaces.h"
#include "Support/Engine/MonacoEngineFixture.h"
#include "Support/Engine/RoutePoints.h"
#include "Support/Servers/LoopbackSocket.h"
#include "Support/Servers/WebSocketTestClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Context::EModule;

// Writes the points as one flat list, lX before lY: (742160, 4373470) and (742200, 4373500) give
// "742160, 4373470, 742200, 4373500". The tests compare whole replies with it, so the separators
// must be exactly those of the remote control. No points give an empty string.
std::string Points(const std::vector<Library::LONGPOSITION>& points)
{
    std::string text;
    for (const Library::LONGPOSITION& point : points)
        text += (text.empty() ? "" : ", ") + std::to_string(point.lX) + ", " + std::to_string(point.lY);
    return text;
}

// Metres from the point to the nearest segment of the polyline, on a plane round the point.
double DistanceToPolyline(const Library::LONGPOSITION& point, const std::vector<Library::LONGPOSITION>& polyline)
{
    const double metresPerUnitY = 0.0111319;
    const double metresPerUnitX = metresPerUnitY * std::cos(point.lY * 1e-5 * M_PI / 180.0);
    // Starting at infinity means that a polyline of fewer than two points, which has no segment,
    // fails an upper limit instead of passing as distance 0.
    double nearest = std::numeric_limits<double>::infinity();
    // Written as i + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // polyline.
    for (size_t i = 0; i + 1 < polyline.size(); ++i)
    {
        const double ax = (polyline[i].lX - point.lX) * metresPerUnitX;
        const double ay = (polyline[i].lY - point.lY) * metresPerUnitY;
        const double bx = (polyline[i + 1].lX - point.lX) * metresPerUnitX;
        const double by = (polyline[i + 1].lY - point.lY) * metresPerUnitY;
        const double length2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        // The point is the origin here, so t is the place of its foot on the line from a to b,
        // clamped to keep it on the segment. With a = (-3, 4) and b = (5, 4), length2 is 64 and t
        // is 24 / 64 = 0.375, which gives the foot (0, 4) and the distance 4. A segment of no
        // length takes t = 0 to avoid dividing by zero.
        const double t = length2 > 0 ? std::clamp(-(ax * (bx - ax) + ay * (by - ay)) / length2, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, std::hypot(ax + t * (bx - ax), ay + t * (by - ay)));
    }
    return nearest;
}

class EngineRemoteControlTest : public MorvaTest::MonacoEngineFixture
{
protected:
    EngineRemoteControlTest()
        : MonacoEngineFixture({.modules = {EModule::Search, EModule::Traffic, EModule::Routing, EModule::Position}})
    {
    }

    // Brings up the base engine first, then the remote control on it, and last the client that
    // connects to its socket port.
    void SetUp() override
    {
        MonacoEngineFixture::SetUp();
        auto logger = std::make_unique<Root::CLogger>("global");
        logger->InsertAppender(std::make_unique<Root::CSocketAppender>("%msg", "", Root::ELogLevel::Trace));
        Root::CSingleton<Root::CLogManager>::ref().SetGlobalLogger(std::move(logger));
        const uint16_t socketPort = MorvaTest::UnusedLoopbackPort();
        m_remote = Context::CreateEngineRemoteControl(*m_engine, MorvaTest::UnusedLoopbackPort(), socketPort);
        m_engine->OnEngine([&] { m_remote->Run(true); });
        m_client = std::make_unique<MorvaTest::WebSocketTestClient>(socketPort);
        // The ping proves that the channel answers before a test begins. A fatal failure in SetUp
        // skips the test's body, but TearDown still runs.
        ASSERT_EQ(Ask("Ping();"), "handlers.pong();\n");
    }
    // Undoes SetUp in reverse: the client leaves before the remote control it talks to, and both
    // go while the engine still exists. The log manager is a process-wide singleton, so a logger
    // left in it would outlive this test.
    void TearDown() override
    {
        m_client.reset();
        m_engine->OnEngine(
            [&]
            {
                m_remote.reset();
                // Takes off the route that CurrentCarRoute may have set; a test that set none
                // passes through here as well.
                m_engine->Position().SetCurrentRoute(nullptr, 0.0);
            });
        Root::CSingleton<Root::CLogManager>::ref().Reset();
        MonacoEngineFixture::TearDown();
    }

    // The command's reply, or the pong of the ping sent after it when it answered nothing.
    std::optional<std::string> Ask(const std::string& line)
    {
        // Reads exactly one message, whichever comes next. Notifications still waiting would be
        // taken for the reply, so a test must read them off first. An absent reply is an empty
        // optional, which compares unequal to any text and so fails the caller's check.
        EXPECT_TRUE(m_client->SendText(line + "\n"));
        return m_client->ReceiveText(std::chrono::seconds(20));
    }

    // Computes an offline car route from the casino to the stadium and makes it the current one.
    // On failure it records the reason and returns the null route, so the caller must check before
    // using it.
    std::shared_ptr<Routing::IRoute> CurrentCarRoute()
    {
        RoutingTest::ModuleRoutes module(m_engine->Routing());
        Routing::CRoutingSettings settings(/*useDefaults=*/true);
        settings.m_eService = Routing::Offline;
        settings.m_bComputeAlternatives = false;
        const auto outcome = module.Compute(
            {Routing::CComputeRequest::CreateFromPosition(RoutingTest::kCasino, Routing::CarBasic, Routing::Exact),
             Routing::CComputeRequest::CreateFromPosition(RoutingTest::kStadium, Routing::CarBasic, Routing::Exact)},
            settings);
        EXPECT_TRUE(outcome.route) << "compute result " << outcome.result << (outcome.ended ? "" : ", not ended");
        // The position module is changed on the engine, as in TearDown, and only when there is a
        // route to set.
        if (outcome.route)
            m_engine->OnEngine([&] { m_engine->Position().SetCurrentRoute(outcome.route, 0.0); });
        return outcome.route;
    }

    std::unique_ptr<Online::ISDKOnlineRemoteControl> m_remote;
    std::unique_ptr<MorvaTest::WebSocketTestClient> m_client;
};

// Counts how often a signal fires. sigslot connects only to objects derived from has_slots, whose
// destructor also drops the connections, so a test that returns early leaves no dangling slot.
class CSignalCount : public sigslot::has_slots<sigslot::multi_threaded_local>
{
public:
    void OnSignal() { ++count; }
    int count = 0;
};
}  // namespace

TEST_F(EngineRemoteControlTest, ReadsAndStretchesTheCurrentRoute)
{
    EXPECT_EQ(Ask("GetRoute();"), "handlers.routeGeometry();\n");
    // AddRouteDuration sends no reply of its own, so it goes out with SendText and a ping follows.
    // Had the command answered, Ask would have read that answer in place of the pong.
    EXPECT_TRUE(m_client->SendText("AddRouteDuration();\n"));
    EXPECT_EQ(Ask("Ping();"), "handlers.pong();\n") << "nothing to stretch without a route";

    const std::shared_ptr<Routing::IRoute> route = CurrentCarRoute();
    ASSERT_NE(route, nullptr);
    ASSERT_GT(route->PartCount(), 0u);
    // The computation's notifications came first.
    for (const std::string notice :
         {"handlers.routeStatus({ts:", "handlers.routeStatus({ts:", "handlers.routeAvailable("})
    {
        // These notices must be read off in order, or the next Ask would return the first of them
        // instead of the route's geometry.
        const std::optional<std::string> reply = m_client->ReceiveText();
        ASSERT_TRUE(reply && reply->starts_with(notice)) << notice;
    }
    // The text between the parentheses has no effect: the reply is the same geometry, followed by
    // the route's id.
    EXPECT_EQ(Ask("GetRoute(any text);"), "handlers.routeGeometry([" + Points(MorvaTest::RoutePoints(*route)) + "], " +
                                              std::to_string(route->GetId()) + ");\n");

    CSignalCount changes;
    // Connected only after the route is computed and set, so that signals from that work are not
    // counted.
    m_engine->Traffic().m_sigTrafficChanged.connect(&changes, &CSignalCount::OnSignal);
    // References into the route, which the shared pointer keeps alive, so that reading them again
    // after the command shows the changed durations. The asserts on the counts keep the "- 1" from
    // wrapping round.
    const auto& lastPart = *route->At(route->PartCount() - 1);
    ASSERT_GT(lastPart.GetPartsCount(), 0u);
    const Routing::CWPPartElementInterface& lastElement = *lastPart.GetPart(lastPart.GetPartsCount() - 1);
    const double partBefore = lastPart.GetDuration();
    const double elementBefore = lastElement.GetDuration();
    EXPECT_TRUE(m_client->SendText("AddRouteDuration();\n"));
    EXPECT_EQ(Ask("Ping();"), "handlers.pong();\n");
    // The pong only shows that the command was taken. Waiting for idle lets the work it set off
    // end before the durations and the signal count are read.
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    m_engine->OnEngine(
        [&]
        {
            // The same 1000 must show at both levels: a part of 300 whose last element takes 20
            // becomes 1300 and 1020. A change to the element alone, or to the part's total alone,
            // fails.
            EXPECT_DOUBLE_EQ(lastPart.GetDuration(), partBefore + 1000.0);
            EXPECT_DOUBLE_EQ(lastElement.GetDuration(), elementBefore + 1000.0);
            EXPECT_EQ(changes.count, 1) << "the modules that follow traffic look at the route again";
        });
    // The counter is a local object, so it is disconnected before it goes out of scope.
    m_engine->Traffic().m_sigTrafficChanged.disconnect(&changes);
}

TEST_F(EngineRemoteControlTest, LaysUserTrafficOnTheRoadAtAPoint)
{
    const Library::LONGPOSITION harbour = RoutingTest::kHarbour;
    // The command takes latitude before longitude, while LONGPOSITION holds longitude in lX and
    // latitude in lY.
    const std::optional<std::string> reply = Ask("AddTraffic(43.7347, 7.4216);");
    ASSERT_TRUE(reply);
    ASSERT_TRUE(reply->starts_with("handlers.trafficAdded([")) << *reply;
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();

    // The larger lY comes second and the smaller last, so the rectangle runs from its top left to
    // its bottom right corner.
    Library::LONGRECT around{harbour.lX - 200, harbour.lY + 200, harbour.lX + 200, harbour.lY - 200};
    const Traffic::ISDKTraffic::Entries entries = m_engine->Traffic().GetEntries(around);
    // Exactly one entry is required, which also makes front() below valid.
    ASSERT_EQ(entries.size(), 1u);
    const Traffic::CTrafficEntry& entry = *entries.front();
    // The geometry sent to the client must be the very polyline that the traffic module stores.
    EXPECT_EQ(*reply, "handlers.trafficAdded([" + Points(entry.m_vecPolyline) + "]);\n");
    EXPECT_EQ(entry.m_strLocationText, "User added traffic");
    EXPECT_EQ(entry.m_nEventCode, 240);
    EXPECT_TRUE(entry.IsValid());
    EXPECT_EQ(entry.m_lstRoads.size(), 1u);
    EXPECT_LT(DistanceToPolyline(harbour, entry.m_vecPolyline), 100.0) << "the road within the search radius";
    // The time to drive the road at 10 km/h.
    ASSERT_EQ(entry.m_lstRoads.size(), 1u);
    // 10 km/h is 10000 m in 3600 s, or 0.36 s for each metre: a road of 500 m gives a delay of 180
    // s.
    EXPECT_NEAR(entry.m_dDelay, entry.m_lstRoads.front()->GetRoadLength() * 0.36, 0.01);

    EXPECT_EQ(Ask("AddTraffic(43.60, 7.60);"), "handlers.error('No selection available at this position');\n")
        << "out at sea";
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    // The refused command must add nothing here: the harbour still has just the entry of the first
    // command.
    EXPECT_EQ(m_engine->Traffic().GetEntries(around).size(), 1u);
}
