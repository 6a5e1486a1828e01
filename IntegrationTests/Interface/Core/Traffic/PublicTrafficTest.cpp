// The public traffic manager and warner over a running engine on the built Monaco: the traffic laid onto a route as
// one notification, the answer to a route's request, the warner's notifications as navigation's traffic analysis
// changes, and the notification made of the engine's traffic on a route.
#include "Core/Navigation/TrafficConversions.h"
#include "Core/Routing/Manager/EngineRoutes.h"
#include "Core/Traffic/TrafficManager.h"
#include "Core/Traffic/TrafficWarnerImpl.h"

#include "Support/Guidance/DriveGoldenMaps.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriveReplay/DriveRun.h"
#include "DriveReplay/TrafficOnRoute.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Routing/Source/Routing/Traffic/CTrafficRouteFlags.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Traffic/Source/Struct/TrafficEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Morva::Traffic::TrafficNotification;
using Analyzer = Navigation::ISDKNavigation::ENaviAnalyzer;

// On Boulevard Albert 1er and at the far end of Avenue de la Costa.
const Library::LONGPOSITION kHarbour(742322, 4373553);
const Library::LONGPOSITION kCosta(742549, 4374162);

// Corner by corner, within rounding.
void ExpectBox(const Morva::Position::GeoBoundingBox& box, const Morva::Position::GeoCoordinates& northWest,
               const Morva::Position::GeoCoordinates& southEast)
{
    EXPECT_NEAR(box.topLeft.latitude, northWest.latitude, 1e-9);
    EXPECT_NEAR(box.topLeft.longitude, northWest.longitude, 1e-9);
    EXPECT_NEAR(box.bottomRight.latitude, southEast.latitude, 1e-9);
    EXPECT_NEAR(box.bottomRight.longitude, southEast.longitude, 1e-9);
    EXPECT_TRUE(box.IsValid());
}

// What the traffic objects announce on the main thread.
struct Heard : Morva::Sigslot::has_slots<>
{
    void Ready(const std::shared_ptr<Morva::Router::Route>& route) { ready.push_back(route); }
    void Notified(const TrafficNotification& notification) { notifications.push_back(notification); }

    std::vector<std::shared_ptr<Morva::Router::Route>> ready;
    std::vector<TrafficNotification> notifications;
};

class PublicTrafficTest : public MorvaTest::FileLayerFixture
{
protected:
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        std::filesystem::copy(MorvaTest::ExtractMaps("monaco"), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        m_run = std::make_unique<DriveReplay::CDriveRun>(DriveReplay::CDriveRun::Options{});
        m_engineRoute = m_run->ComputeRoute({kHarbour, kCosta});
        ASSERT_TRUE(m_engineRoute) << m_run->Log().Text();
        DriveReplay::DriveEngine::OnEngine([this] { m_route = Morva::Router::PublicRoute(m_engineRoute); });
    }
    void TearDown() override
    {
        m_run.reset();
        FileLayerFixture::TearDown();
    }

    bool Settled()
    {
        const bool idle = m_run->WaitForIdle();
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
        return idle;
    }
    bool Analyzing()
    {
        std::vector<Analyzer> active;
        DriveReplay::DriveEngine::OnEngine([&] { m_run->Engine().Navigation().GetActiveWarnAnalyzers(active); });
        return std::find(active.begin(), active.end(), Analyzer::Traffic) != active.end();
    }
    void TrafficChanged()
    {
        DriveReplay::DriveEngine::OnEngine(
            [this] { m_run->Engine().Navigation().m_trafficChanged.emit(Navigation::CTrafficInfo()); });
    }

    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    std::unique_ptr<DriveReplay::CDriveRun> m_run;
    std::shared_ptr<Routing::IRoute> m_engineRoute;
    std::shared_ptr<Morva::Router::Route> m_route;
};

// The route's traffic stretches in its order, each with its engine fields; what is no valid rectangle and the
// extremes of the numbers pass unchanged.
TEST_F(PublicTrafficTest, ANotificationHoldsTheRoutesTrafficAsTheEngineDoes)
{
    CTrafficRouteFlags& flags = m_engineRoute->GetRawTrafficFlags();
    flags.Add({200.0, 10.0, 120.5, Library::LONGPOSITION(742400, 4373700), 0, -1, Library::LONGRECT(742300, 4373800,
                                                                                                     742500, 4373600)});
    flags.Add({50.0, 20.5, 400.0, Library::LONGPOSITION(742500, 4374000), std::numeric_limits<uint32_t>::max(), 3,
               Library::LONGRECT()});
    flags.Add({10.0, 0.0, 600.0, Library::LONGPOSITION(), 4711, 1, Library::LONGRECT()});
    TrafficNotification notification;
    DriveReplay::DriveEngine::OnEngine(
        [&] { notification = Morva::Traffic::MakeTrafficNotification(
                  Navigation::CTrafficInfo(m_engineRoute, units::time::second_t(59.9))); });
    EXPECT_EQ(notification.delay, 59);
    ASSERT_TRUE(notification.route);
    EXPECT_EQ(notification.route->routeId, m_route->routeId);
    ASSERT_EQ(notification.events.size(), 3u);
    const Morva::Traffic::TrafficNotificationInfo& first = notification.events[0];
    EXPECT_EQ(first.severity, 0);
    EXPECT_EQ(first.uniqueId, "0");
    EXPECT_DOUBLE_EQ(first.distance, 120.5);
    EXPECT_DOUBLE_EQ(first.affectedLength, 200.0);
    EXPECT_DOUBLE_EQ(first.delay, 10.0);
    ExpectBox(first.affectedArea, {43.738, 7.423}, {43.736, 7.425});
    EXPECT_EQ(notification.events[1].severity, 4);
    EXPECT_EQ(notification.events[1].uniqueId, "4294967295");
    EXPECT_EQ(notification.events[2].uniqueId, "4711");
    EXPECT_EQ(notification.events[2].severity, 2);
    // The engine's invalid rectangle, a hundred-thousandth of a degree around (0, 0).
    ExpectBox(notification.events[1].affectedArea, {-0.00001, 0.00001}, {0.00001, -0.00001});

    DriveReplay::DriveEngine::OnEngine(
        [&] { notification = Morva::Traffic::MakeTrafficNotification(
                  Navigation::CTrafficInfo(nullptr, units::time::second_t(-0.5))); });
    EXPECT_FALSE(notification.route);
    EXPECT_TRUE(notification.events.empty());
    EXPECT_EQ(notification.delay, 0);
    EXPECT_EQ(notification.trafficLevel, 0);
}

// Two jams of 10 s and 20 s on the route: one notification of both, the delay rounded up to the minute.
TEST_F(PublicTrafficTest, TheTrafficOnARouteIsLaidOntoItAsOneNotification)
{
    Morva::Traffic::TrafficManager& traffic = *Morva::Traffic::TrafficManager::SharedTrafficManager();
    Heard heard;
    traffic.OnTrafficData.connect(&heard, &Heard::Notified);
    traffic.GetTrafficDataOnRoute(nullptr);
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(heard.notifications.empty());

    traffic.GetTrafficDataOnRoute(m_route);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(heard.notifications.size(), 1u);
    EXPECT_TRUE(heard.notifications[0].events.empty()) << "no traffic yet";
    EXPECT_EQ(heard.notifications[0].delay, 0);
    EXPECT_EQ(heard.notifications[0].trafficLevel, 0);

    std::vector<std::shared_ptr<Traffic::CTrafficEntry>> jams = {
        DriveReplay::TrafficOnRoute(m_run->Engine().Context().MapReader(), *m_engineRoute, 100.0, 300.0, 10.0),
        DriveReplay::TrafficOnRoute(m_run->Engine().Context().MapReader(), *m_engineRoute, 450.0, 650.0, 20.0)};
    for (std::shared_ptr<Traffic::CTrafficEntry>& jam : jams)
    {
        ASSERT_TRUE(jam);
        DriveReplay::DriveEngine::OnEngine([&] { m_run->Engine().Context().Traffic().AddUserEntry(jam); });
    }
    traffic.GetTrafficDataOnRoute(m_route);
    ASSERT_TRUE(Settled());
    ASSERT_EQ(heard.notifications.size(), 2u);
    const TrafficNotification& jammed = heard.notifications[1];
    EXPECT_EQ(jammed.delay, 60);
    EXPECT_GT(jammed.trafficLevel, 0);
    ASSERT_EQ(jammed.events.size(), 2u);
    for (size_t i = 0; i < jams.size(); ++i)
    {
        SCOPED_TRACE(i);
        const auto event = std::find_if(jammed.events.begin(), jammed.events.end(), [&](const auto& candidate)
                                        { return candidate.uniqueId == std::to_string(jams[i]->m_nId); });
        ASSERT_NE(event, jammed.events.end());
        // As much of the event's delay as the route drives of it.
        EXPECT_GT(event->delay, 0.0);
        EXPECT_LE(event->delay, jams[i]->m_dDelay);
        EXPECT_GT(event->affectedLength, 100.0);
    }
    EXPECT_EQ(jammed.route->routeId, m_route->routeId);
}

// Without an online traffic service every request is answered as a stopped service answers: each with its route.
TEST_F(PublicTrafficTest, ARequestOfAnEngineWithoutOnlineTrafficIsAnswered)
{
    CLogCapture log;
    Morva::Traffic::TrafficManager& traffic = *Morva::Traffic::TrafficManager::SharedTrafficManager();
    Heard heard;
    traffic.OnTrafficDataReady.connect(&heard, &Heard::Ready);
    traffic.RequestTrafficOnRoute(nullptr);
    std::shared_ptr<Morva::Router::Route> other;
    DriveReplay::DriveEngine::OnEngine([&] { other = Morva::Router::PublicRoute(m_engineRoute); });
    traffic.RequestTrafficOnRoute(m_route);
    traffic.RequestTrafficOnRoute(other);
    traffic.Start();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(heard.ready, (std::vector<std::shared_ptr<Morva::Router::Route>>{m_route, other}));
    EXPECT_EQ(log.Count("W No online traffic service to start"), 1u);
}

// Each change of navigation's traffic analysis once, however often the warner was started; nothing while stopped,
// with the analysis off.
TEST_F(PublicTrafficTest, TheWarnerHearsEachChangeOnceUntilStopped)
{
    Morva::Traffic::TrafficWarner& warner = *Morva::Traffic::TrafficWarner::SharedTrafficWarner();
    Heard heard;
    warner.OnTrafficUpdated.connect(&heard, &Heard::Notified);
    warner.Start();
    warner.Start();
    ASSERT_TRUE(Settled());
    EXPECT_TRUE(Analyzing());
    TrafficChanged();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(heard.notifications.size(), 1u);
    EXPECT_FALSE(heard.notifications[0].route) << "no route followed";

    warner.Stop();
    ASSERT_TRUE(Settled());
    EXPECT_FALSE(Analyzing());
    TrafficChanged();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(heard.notifications.size(), 1u);

    // An engine started anew (the framework's next start) is heard once the context has told the warner. (The
    // analysis of the engine that goes says it ends.)
    warner.Start();
    m_run.reset();
    m_run = std::make_unique<DriveReplay::CDriveRun>(DriveReplay::CDriveRun::Options{});
    ASSERT_TRUE(Settled());
    const size_t before = heard.notifications.size();
    TrafficChanged();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(heard.notifications.size(), before);
    Morva::Traffic::TrafficWarnerImpl::EngineStarted();
    TrafficChanged();
    ASSERT_TRUE(Settled());
    EXPECT_EQ(heard.notifications.size(), before + 1);
    warner.Stop();
    ASSERT_TRUE(Settled());
}
}  // namespace
