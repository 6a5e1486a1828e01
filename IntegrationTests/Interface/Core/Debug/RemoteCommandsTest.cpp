// The developer remote control with the debug interface's command language behind it, driven through its WebSocket
// as the page drives it (RemoteCommandsFixture): every command of the table with its exact answer text, over the
// build's content on the loopback content server and the Monaco it installs; the camera commands on a public map
// view on the virtual clock; refused, cut and very long texts, after which the channel serves on.
#include "RemoteCommandsFixture.h"

#include "Core/Debug/Debug.h"
#include "Core/Online/OnlineManagerServiceLocator.h"
#include "Core/Position/Manager/PositioningManager.h"
#include "Core/Routing/Manager/RouteManager.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/System/CLowSystem.h"
#include "Search/Source/Search/Geocoder/CSearchRequest.h"
#include "Search/Source/Search/Geocoder/CSearchResult.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "MorvaServices/ContentCatalogue.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/OutputLines.h"
#include "Support/Environment/TempFolder.h"

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <algorithm>
#include <cstdio>
#include <future>
#include <mutex>
#include <numeric>
#include <thread>

namespace
{
using namespace std::chrono_literals;
using Morva::MapLoader::MapPackage;

constexpr const char* kFailure = "handlers.failure();\n";
constexpr const char* kSuccess = "handlers.success();\n";
constexpr const char* kUnknown = "handlers.error('Unknown command');\n";

struct Exchange
{
    std::string command;
    // Nothing: the command answers nothing.
    std::optional<std::string> answer;
};

// The route manager's routes and failures, on the main thread.
struct CRoutesHeard : Morva::Sigslot::has_slots<>
{
    CRoutesHeard()
    {
        const std::shared_ptr<Morva::Router::RouteManager> manager = Morva::Router::RouteManager::SharedRouteManager();
        manager->PrimaryRouteComputed.connect(this, &CRoutesHeard::Computed);
        manager->RouteComputeFailed.connect(this, &CRoutesHeard::Failed);
    }
    void Computed(const Morva::Router::RouteManager::RouteIDPtr, const Morva::Router::RoutePtr route,
                  const Morva::Router::ERouteManagerError&, const Morva::Router::RouteManager::Flags&)
    {
        routes.push_back(route);
    }
    void Failed(const Morva::Router::RouteManager::RouteIDPtr, const Morva::Router::ERouteManagerError& error)
    {
        failures.push_back(error);
    }

    std::vector<Morva::Router::RoutePtr> routes;
    std::vector<Morva::Router::ERouteManagerError> failures;
};

class RemoteCommandsTest : public InterfaceTest::RemoteCommandsFixture
{
protected:
    void Expect(const std::vector<Exchange>& exchanges)
    {
        for (const Exchange& exchange : exchanges)
        {
            SCOPED_TRACE(exchange.command);
            EXPECT_EQ(Ask(exchange.command), exchange.answer.value_or("handlers.pong();\n"));
        }
    }

    // The answer of a command answered later, by the main thread or the search.
    std::optional<std::string> Later(const std::string& command)
    {
        EXPECT_TRUE(Client().SendText(command + "\n"));
        return Next();
    }

    // The sizes of the catalogue package's files, as the content server has them.
    uint64_t CatalogueSize(const std::string& id) const
    {
        const MorvaServices::ContentPackage* package = MorvaTest::ContentServer::BuildContent()->Package(id);
        if (!package)
            return 0;
        return std::accumulate(package->files.begin(), package->files.end(), uint64_t(0),
                               [](uint64_t sum, const MorvaServices::ContentFile& file) { return sum + file.size; });
    }
};

// Before any package list: the commands that answer at once, those that answer nothing, and those refused (false),
// which the remote control answers as unknown and logs, each once.
TEST_F(RemoteCommandsTest, CommandsAnswerAtOnceOrAreRefused)
{
    utsname host{};
    ASSERT_EQ(uname(&host), 0);
    const std::vector<Exchange> exchanges{
        {"MapView.GetPosition();", "handlers.mapView.position();\n"},
        {"MapView.SetAnimationDuration(0.5);", std::nullopt},
        {"MapView.SetAnimationDuration(-1);", kUnknown},
        {"MapView.SetAnimationDuration(abc);", kUnknown},
        {"MapView.SetZoom(1e999);", kUnknown},
        {"MapView.SetPosition(43.7,east);", kUnknown},
        {R"(MapLoader.InstallMapPackage("mco");)", kFailure},
        {R"(MapLoader.UninstallMapPackage("mco");)", kFailure},
        {R"(MapLoader.LoadMapPackage(["mco","none"]);)", kFailure},
        {R"(MapLoader.UnloadMapPackage(["mco","none"]);)", kFailure},
        {"MapLoader.GetInstalledMapPackages();", "handlers.mapLoader.installedMapPackages([]);\n"},
        {"MapLoader.DebugMapPackages();", "handlers.mapLoader.installedMapPackages([]);\n"},
        {"Route.SetAlternatives(1);", std::nullopt},
        {"Route.SetAlternatives(true);", std::nullopt},
        {"Route.SetAlternatives(0);", std::nullopt},
        {"Route.SetAlternatives(false);", std::nullopt},
        {"Route.SetAlternatives(yes);", kUnknown},
        {R"(Route.SetMode("car");)", std::nullopt},
        {R"(Route.SetMode("pedestrian");)", std::nullopt},
        {R"(Route.SetMode("bicycle");)", kUnknown},
        {"Route.SetMode(car);", kUnknown},
        {R"(Route.SetService("morva");)", std::nullopt},
        {R"(Route.SetService("auto");)", std::nullopt},
        {R"(Route.SetService("offline");)", std::nullopt},
        {R"(Route.SetService("google");)", kUnknown},
        {"Route.Calculate([]);", std::nullopt},
        {R"(Route.Calculate(["lat:43.7384"]);)", kUnknown},
        {"OnlineMaps.Enable();", kSuccess},
        {"OnlineMaps.Disable();", kSuccess},
        {"OnlineMaps.Clear();", kSuccess},
        {"Traffic.Enable();", kSuccess},
        {"Traffic.Disable();", kSuccess},
        {"Version.Get();", std::string("handlers.version.report({platform:\"linux\", platformVersion:\"") +
                               host.release + "\", applicationId:\"" + CLowSystem::SysGetApplicationId() +
                               "\", build:\"release\", gitrev:\"unknown\", " + "deviceId:\"" +
                               CLowDevice::DeviceGetId(CLowDevice::IdDevice) + "\", memoryId:\"" +
                               CLowDevice::DeviceGetId(CLowDevice::IdMemory) + "\"});\n"},
        {"Foo.Bar();", kUnknown},
        {"MapView.SetZoom(5)", kUnknown},
        {"MapView.SetZoom(5);;", kUnknown},
        {"mapview.setzoom(5);", kUnknown},
        {"MapView.GetPosition( );", kUnknown},
    };
    Expect(exchanges);

    // The refused texts, and the traffic commands as the traffic manager took them: this engine has no online
    // traffic service.
    std::vector<std::string> warnings;
    for (const Exchange& exchange : exchanges)
    {
        if (exchange.answer == kUnknown)
            warnings.push_back("W Unknown websocket command: '" + exchange.command + "'");
        else if (exchange.command.starts_with("Traffic."))
            warnings.push_back(exchange.command == "Traffic.Enable();" ? "W No online traffic service to start"
                                                                       : "W No online traffic service to stop");
    }
    EXPECT_EQ(TakeWarnings(), warnings);
}

// The streaming switch of the online manager, and a missing manager answered as a failure.
TEST_F(RemoteCommandsTest, OnlineMapsSwitchTheOnlineManagersStreaming)
{
    Morva::Online::OnlineManager& online = *Morva::Online::OnlineManagerServiceLocator::Service();
    Expect({{"OnlineMaps.Enable();", kSuccess}});
    EXPECT_TRUE(online.IsEnabledOnlineMapStreaming());
    Expect({{"OnlineMaps.Disable();", kSuccess}});
    EXPECT_FALSE(online.IsEnabledOnlineMapStreaming());
    const std::shared_ptr<Morva::Online::OnlineManager> held = Morva::Online::OnlineManagerServiceLocator::Shared();
    Morva::Online::OnlineManagerServiceLocator::Provide(nullptr);
    Expect({{"OnlineMaps.Enable();", kFailure}, {"OnlineMaps.Disable();", kFailure}});
    Morva::Online::OnlineManagerServiceLocator::Provide(held);
    EXPECT_FALSE(online.IsEnabledOnlineMapStreaming());
}

// Texts the remote control refuses before the command language sees them: too long (100 kB, in one message and as
// one command); a text cut inside a character is no text, and its connection is closed. The channel serves on after
// each, on a new connection after the last.
TEST_F(RemoteCommandsTest, LongAndCutTextsLeaveTheChannelServing)
{
    const std::string hundredKilobytes(100 * 1024, 'a');
    Expect({
        {hundredKilobytes, "handlers.error('Command too long');\n"},
        {"Search.Geocode(\"" + hundredKilobytes + "\");", "handlers.error('Command too long');\n"},
        {"MapView.SetZoom(" + std::string(1000, '9') + ");", kUnknown},
    });
    ASSERT_TRUE(Client().SendText("Search.Geocode(\"\xC3\");\n"));
    EXPECT_TRUE(Client().WaitForClose());
    Reconnect();
    Expect({{"MapView.GetPosition();", "handlers.mapView.position();\n"}});
}

// The camera commands move the registered view with the animation they were given: linear over a second, then over
// the duration set. Values as the public camera reads them back.
TEST_F(RemoteCommandsTest, CameraCommandsMoveTheRegisteredView)
{
    Morva::Map::Camera& camera = *m_pView->GetCamera();
    const float before = camera.GetZoomLevel();
    Expect({{"MapView.SetZoom(17.5);", std::nullopt}});
    Advance(480ms);
    const float halfway = camera.GetZoomLevel();
    EXPECT_GT(halfway, before);
    EXPECT_LT(halfway, 17.5f);
    Advance(400ms);
    EXPECT_LT(camera.GetZoomLevel(), 17.5f) << "a second by default";
    Advance(200ms);
    EXPECT_FLOAT_EQ(camera.GetZoomLevel(), 17.5f);

    Expect({{"MapView.SetAnimationDuration(0.25);", std::nullopt}, {"MapView.SetZoom(15);", std::nullopt}});
    Advance(200ms);
    EXPECT_GT(camera.GetZoomLevel(), 15.0f) << "not yet after 200 ms";
    Advance(80ms);
    EXPECT_FLOAT_EQ(camera.GetZoomLevel(), 15.0f);

    Expect({{"MapView.SetRotation(90);", std::nullopt},
            {"MapView.SetTilt(30);", std::nullopt},
            {"MapView.SetPosition(43.7384,7.4246);", std::nullopt}});
    Advance(400ms);
    EXPECT_NEAR(camera.GetRotation(), 90.0f, 0.01f);
    EXPECT_NEAR(camera.GetTilt(), 30.0f, 0.01f);
    const Morva::Position::GeoCoordinates position = camera.GetPosition();
    EXPECT_NEAR(position.latitude, 43.7384, 1e-5);
    EXPECT_NEAR(position.longitude, 7.4246, 1e-5);
}

// The view made last is the one the commands move; once it goes, nothing is moved (and nothing logged), the view made
// before included.
TEST_F(RemoteCommandsTest, CommandsReachTheLatestViewAndNoneThatWent)
{
    Morva::Map::Camera& first = *m_pView->GetCamera();
    const float before = first.GetZoomLevel();
    MorvaTest::CMemoryHostView hostView{160, 120};
    Morva::Map::MapView* const latest = InterfaceTest::CreateMapView(hostView, {});
    ASSERT_NE(latest, nullptr);
    Expect({{"MapView.SetAnimationDuration(0);", std::nullopt}, {"MapView.SetZoom(12);", std::nullopt}});
    Advance(80ms);
    EXPECT_FLOAT_EQ(latest->GetCamera()->GetZoomLevel(), 12.0f);
    EXPECT_FLOAT_EQ(first.GetZoomLevel(), before);

    Morva::Map::MapView::DestroyViewInstance(latest);
    Expect({{"MapView.SetZoom(3);", std::nullopt},
            {"MapView.SetRotation(45);", std::nullopt},
            {"MapView.SetPosition(1,2);", std::nullopt}});
    Advance(80ms);
    EXPECT_FLOAT_EQ(first.GetZoomLevel(), before);
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>());
}

// Monaco installed, loaded, listed, found, routed over and uninstalled through the commands: the catalogue's groups
// and packages as the build's catalogue names them, the installations' ends, the installed packages with their sizes
// as the content server has them, the engine's maps with their headers' provider and dates, a position, a geocoding
// as the engine's own search finds it, and a route with the remote control's own notices.
TEST_F(RemoteCommandsTest, MonacoThroughTheMapLoaderSearchAndRouting)
{
    EXPECT_EQ(Later("MapLoader.GetMapGroups();"),
              R"(handlers.mapLoader.mapGroupsLoaded({europe:"Europe","north-america":"North America",asia:"Asia"});)"
              "\n");
    EXPECT_EQ(Later("MapLoader.GetMapPackagesForGroup(europe);"),
              R"js(handlers.mapLoader.mapPackagesLoaded([{id:"world", title:"World overview", iso:""},)js"
              R"js({id:"mco", title:"Monaco", iso:"mc"},{id:"and", title:"Andorra", iso:"ad"},)js"
              R"js({id:"aut", title:"Austria (Krems an der Donau)", iso:"at"},)js"
              R"js({id:"deu", title:"Germany (north of Bayreuth)", iso:"de"},)js"
              R"js({id:"lie", title:"Liechtenstein", iso:"li"},)js"
              R"js({id:"rus", title:"Russia (Moscow, Ostankino)", iso:"ru"}]);)js"
              "\n");
    EXPECT_EQ(Later(R"(MapLoader.InstallMapPackage("mco");)"),
              "handlers.mapLoader.mapInstallFinished({id:\"world\", result:1});\n");
    EXPECT_EQ(Next(60s), "handlers.mapLoader.mapInstallFinished({id:\"mco\", result:1});\n");
    Expect({{R"(MapLoader.LoadMapPackage(["mco","none"]);)", kSuccess}});
    ASSERT_TRUE(WaitUntil([&] { return m_manager->GetMap(Library::CIso("mco")) != nullptr; }));

    // The world overview map is no package the map loader lists as installed.
    EXPECT_EQ(Ask("MapLoader.GetInstalledMapPackages();"),
              R"(handlers.mapLoader.installedMapPackages([)"
              R"({id:"mco", id:"mco", iso:"mc", title:"Monaco", status:"Loaded", sizeOnDisk:")" +
                  std::to_string(CatalogueSize("mco")) +
                  R"(", isGlobeMap:false}]);)"
                  "\n");
    // The built Monaco of OpenStreetMap data ("os") of March 2016, whose header names no parse date; the world map's
    // header names none of the three.
    EXPECT_EQ(Ask("MapLoader.DebugMapPackages();"),
              R"(handlers.mapLoader.installedMapPackages([)"
              R"({id:"mco", title:"Monaco", iso:"mco", status:"Loaded", provider:"os", released:"2016.03.01", )"
              R"(parsed:"", displayed:true},)"
              R"({id:"world", title:"World overview", iso:"wcl", status:"Loaded", provider:"", released:"", )"
              R"(parsed:"", displayed:true}]);)"
              "\n");

    // The device's positions, of which the remote control's own command makes one.
    Morva::Position::PositioningManager& positioning = Morva::Position::PositioningManager::SharedPositioningManager();
    positioning.SetPositionDataSource(positioning.GetPositionDataSource());
    positioning.StartPositioning();
    Expect({{"GPS.SetPosition(742460, 4373840);", std::nullopt}});
    ASSERT_TRUE(m_engine->Idle().WaitForIdle()) << m_engine->Idle().Describe();
    const Morva::Position::GeoPosition fix = positioning.LastValidLocation();
    ASSERT_TRUE(fix.IsValid());
    char position[96];
    std::snprintf(position, sizeof(position), "handlers.mapView.position({lon:%.7g, lat:%.7g});\n",
                  fix.coordinates.longitude, fix.coordinates.latitude);
    Expect({{"MapView.GetPosition();", position}});

    ::Search::CSearchRequest request{Root::CString("Avenue de la Costa")};
    request.SetOnline(true);
    Library::CFuture<::Search::CGeocoderSearchResult> search;
    OnEngine([&] { search = m_engine->Search().GetGeocoder()->Search(request); });
    ASSERT_EQ(m_engine->Idle().RunUntil(
                  m_clock, [&] { return search.IsReady(); }, 30s),
              Library::CIdleBarrier::ERun::Done);
    const ::Search::CGeocoderSearchResult found = search.GetValue();
    ASSERT_FALSE(found.m_results.empty());
    char geocoded[96];
    std::snprintf(geocoded, sizeof(geocoded), "handlers.search.geocode({lat:%.5g, lng:%.5g});\n",
                  found.m_results.front()->m_position.lY / 100000.0, found.m_results.front()->m_position.lX / 100000.0);
    EXPECT_EQ(Later(R"(Search.Geocode("Avenue de la Costa");)"), geocoded);
    EXPECT_EQ(Later(R"(Search.Geocode("Qwzxv Yplkj");)"), "handlers.search.geocode();\n");

    // A route of the compute mode the commands set: its notices from the remote control, the route from the route
    // manager with the waypoints of the list.
    CRoutesHeard heard;
    Expect({{R"(Route.SetService("offline");)", std::nullopt},
            {R"(Route.SetMode("pedestrian");)", std::nullopt},
            {"Route.SetAlternatives(1);", std::nullopt}});
    ASSERT_TRUE(Client().SendText(R"(Route.Calculate(["lat:43.7384 lng:7.4246",{lat:43.7402 lng:7.4266}]);)"
                                  "\n"));
    std::vector<std::string> notices;
    for (std::optional<std::string> notice = Next(); notice; notice = Next())
    {
        notices.push_back(notice->substr(0, notice->find('(')));
        if (notices.back() == "handlers.routeAvailable")
            break;
    }
    EXPECT_EQ(notices,
              (std::vector<std::string>{"handlers.routeStatus", "handlers.routeStatus", "handlers.routeAvailable"}));
    ASSERT_TRUE(WaitUntil([&] { return !heard.routes.empty(); }));
    const Morva::Router::RouteInfo& route = *heard.routes.front();
    ASSERT_EQ(route.waypoints.size(), 2u);
    EXPECT_EQ(route.waypoints[0]->type, Morva::Router::EWaypointType::Start);
    EXPECT_EQ(route.waypoints[0]->originalPosition, Morva::Position::GeoCoordinates(43.7384, 7.4246));
    EXPECT_EQ(route.waypoints[1]->type, Morva::Router::EWaypointType::End);
    EXPECT_EQ(route.waypoints[1]->originalPosition, Morva::Position::GeoCoordinates(43.7402, 7.4266));
    ASSERT_NE(route.computeMode, nullptr);
    EXPECT_EQ(route.computeMode->GetRouteComputeMode(), Morva::Router::ETransportMode::Pedestrian);
    EXPECT_TRUE(
        route.computeMode->GetAlternativeSetRaw().contains(Morva::Router::ERoutingAlternatives::AvoidLongestRoads));

    // A brace element with a comma is split into pieces that are no elements: a computation without waypoints,
    // which fails, as the remote control's notice and the route manager tell.
    const std::optional<std::string> notice = Later("Route.Calculate([{lat:43.7384, lng:7.4246}]);");
    EXPECT_NE(notice.value_or("").find("signal:'RouteComputeError'"), std::string::npos) << notice.value_or("");
    ASSERT_TRUE(WaitUntil([&] { return !heard.failures.empty(); }));
    EXPECT_EQ(heard.failures.back(), Morva::Router::ERouteManagerError::OutOfMap);
    // A list of one element is one start, one waypoint, which fails as too few waypoints.
    const size_t failures = heard.failures.size();
    const std::optional<std::string> alone = Later(R"(Route.Calculate(["lat:43.7384 lng:7.4246"]);)");
    EXPECT_NE(alone.value_or("").find("signal:'RouteComputeError'"), std::string::npos) << alone.value_or("");
    ASSERT_TRUE(WaitUntil([&] { return heard.failures.size() > failures; }));
    EXPECT_EQ(heard.failures.back(), Morva::Router::ERouteManagerError::OutOfMap);

    EXPECT_EQ(Later(R"(MapLoader.UninstallMapPackage("mco");)"),
              "handlers.mapLoader.mapUninstallFinished({id:\"mco\", result:1});\n");
}
}  // namespace

namespace
{
// A catalogue whose group and package titles would run as script if they were written into the answers as they are:
// one closes the answer's call and starts a statement of its own, others hold quotes, backslashes, line breaks, the
// two line separators of script and the end of a script element.
class RemoteCommandsHostileTextTest : public RemoteCommandsTest
{
protected:
    void SetUp() override
    {
        m_description.WriteFile("catalogue.json", R"json({
  "required": [{"id": "world", "title": "World overview", "map": "wcl"}],
  "groups": [{"id": "x-y", "title": "Quotes \"q\", back\\slash, </script><img src=x onerror=alert(1)>",
              "packages": [
    {"id": "p1", "title": "x\"}]);document.title=\"injected\";handlers.mapLoader.mapPackagesLoaded([{\"a\":\"",
     "map": "mco"},
    {"id": "p2", "title": "line\nbreak\u2028sep\u2029end </script><b>bold</b> \\", "map": "and"}]}]
})json");
        m_content.Serve(std::make_shared<MorvaServices::ContentCatalogue>(
            m_description.Path() + "/catalogue.json",
            std::vector<std::filesystem::path>{MorvaTest::ContentFolder() / "maps"}));
        RemoteCommandsTest::SetUp();
    }

    const MorvaTest::TempFolder m_description;
};

const std::string kGroupTitle = R"(Quotes "q", back\slash, </script><img src=x onerror=alert(1)>)";
const std::string kInjectingTitle = R"(x"}]);document.title="injected";handlers.mapLoader.mapPackagesLoaded([{"a":")";
const std::string kBreakingTitle = "line\nbreak\xE2\x80\xA8sep\xE2\x80\xA9"
                                   "end </script><b>bold</b> \\";

// The answers hold every title as a string literal of the same text.
TEST_F(RemoteCommandsHostileTextTest, TitlesAreStringLiteralsInTheAnswers)
{
    EXPECT_EQ(Later("MapLoader.GetMapGroups();"),
              R"(handlers.mapLoader.mapGroupsLoaded({"x-y":"Quotes \"q\", back\\slash, )"
              R"(\u003c/script\u003e\u003cimg src=x onerror=alert(1)\u003e"});)"
              "\n");
    EXPECT_EQ(
        Later("MapLoader.GetMapPackagesForGroup(x-y);"),
        R"js(handlers.mapLoader.mapPackagesLoaded([{id:"world", title:"World overview", iso:""},)js"
        R"js({id:"p1", title:"x\"}]);document.title=\"injected\";)js"
        R"js(handlers.mapLoader.mapPackagesLoaded([{\"a\":\"", iso:"mc"},)js"
        R"js({id:"p2", title:"line\nbreak\u2028sep\u2029end \u003c/script\u003e\u003cb\u003ebold\u003c/b\u003e \\", )js"
        R"js(iso:"ad"}]);)js"
        "\n");
}

// In the remote control's page in Chromium, the titles are shown as the text they are: no statement of theirs runs
// (the page's title stays), no markup of theirs is made, and no answer fails to run.
TEST_F(RemoteCommandsHostileTextTest, ThePageShowsTheTitlesAsText)
{
    const std::string page =
        "http://127.0.0.1:" + std::to_string(m_webPort) + "/index.html?socket=" + std::to_string(m_socketPort);
    auto shown =
        std::async(std::launch::async,
                   [&]
                   {
                       return MorvaTest::RunNodeScript(MorvaTest::SourceFolder() / "Tests/Apps/Peer/remote-page.js",
                                                       {"--json", page, "MapLoader.GetMapGroups();",
                                                        "MapLoader.GetMapPackagesForGroup(x-y);", "Version.Get();"});
                   });
    // The map loader answers on the main thread.
    ASSERT_TRUE(WaitUntil([&] { return shown.wait_for(0s) == std::future_status::ready; }, 120s));
    const auto json = [](const std::string& text)
    {
        const std::unique_ptr<cJSON, decltype(&cJSON_Delete)> string(cJSON_CreateString(text.c_str()), cJSON_Delete);
        const std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(string.get()), cJSON_free);
        return std::string(printed.get());
    };
    const std::vector<std::string> expected{
        "channel: connected to ws://127.0.0.1:" + std::to_string(m_socketPort) + "/",
        "replies.sent: " + json("> MapLoader.GetMapGroups();"),
        "replies: " + json("groups: x-y " + kGroupTitle),
        "replies.sent: " + json("> MapLoader.GetMapPackagesForGroup(x-y);"),
        "replies: " +
            json("packages: world World overview ; p1 " + kInjectingTitle + " mc; p2 " + kBreakingTitle + " ad"),
        "replies.sent: " + json("> Version.Get();"),
        "replies: " + json("version: linux release unknown"),
        "markup: 0",
        "title: MorvaMaps remote control",
    };
    EXPECT_EQ(shown.get(), expected);
}
}  // namespace

namespace
{
// The maps of the host's default maps folder, which no package of the map loader installed, Monaco loaded: each
// listed as installed (no package found, so not displayed), and Monaco once more as loaded (shown, with its header's
// values).
TEST_F(RemoteCommandsTest, AMapLoadedWithoutItsPackageIsListedTwice)
{
    std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                          std::filesystem::copy_options::recursive);
    OnEngine([this] { EXPECT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")})); });
    ASSERT_TRUE(WaitUntil([&] { return m_manager->GetMap(Library::CIso("mco")) != nullptr; }));
    EXPECT_EQ(Ask("MapLoader.DebugMapPackages();"),
              R"(handlers.mapLoader.installedMapPackages([)"
              R"({id:"", title:"", iso:"mco", status:"Unknown", provider:"", released:"", parsed:"", displayed:false},)"
              R"({id:"", title:"", iso:"wcl", status:"Unknown", provider:"", released:"", parsed:"", displayed:false},)"
              R"({id:"", title:"", iso:"mco", status:"Online", provider:"os", released:"2016.03.01", parsed:"", )"
              R"(displayed:true}]);)"
              "\n");
}
}  // namespace

// Clients that ask at once, two and then twenty: each hears the answers to its own commands, those given at once on
// the engine thread and those the map loader gives later on the main thread, and none of another's (every answer
// went to the client that connected last).
TEST_F(RemoteCommandsTest, EachClientHearsTheAnswersToItsOwnCommands)
{
    constexpr size_t kVersions = 5;
    struct CHeard
    {
        std::unique_ptr<MorvaTest::WebSocketTestClient> client;
        std::mutex mutex;
        size_t versions = 0;
        size_t groups = 0;
        std::thread reader;
    };
    for (const size_t count : {size_t{2}, size_t{20}})
    {
        SCOPED_TRACE(std::to_string(count) + " clients");
        std::vector<std::unique_ptr<CHeard>> heard;
        for (size_t i = 0; i < count; ++i)
        {
            heard.push_back(std::make_unique<CHeard>());
            heard.back()->client = std::make_unique<MorvaTest::WebSocketTestClient>(m_socketPort);
            ASSERT_TRUE(heard.back()->client->IsOpen()) << i;
        }
        std::string commands;
        for (size_t i = 0; i < kVersions; ++i)
            commands += "Version.Get();\n";
        commands += "MapLoader.GetMapGroups();\n";
        for (const auto& one : heard)
            ASSERT_TRUE(one->client->SendText(commands));
        for (const auto& one : heard)
            one->reader = std::thread(
                [&one = *one]
                {
                    for (;;)
                    {
                        const std::optional<std::string> message = one.client->ReceiveText(10s);
                        if (!message)
                            return;
                        std::lock_guard lock(one.mutex);
                        one.versions += message->starts_with("handlers.version.report(");
                        one.groups += message->starts_with("handlers.mapLoader.mapGroupsLoaded(");
                        if (one.groups == 1 && one.versions == kVersions)
                            return;
                    }
                });
        const auto heardAll = [&]
        {
            return std::all_of(heard.begin(), heard.end(),
                               [](const std::unique_ptr<CHeard>& one)
                               {
                                   std::lock_guard lock(one->mutex);
                                   return one->groups == 1 && one->versions == kVersions;
                               });
        };
        EXPECT_TRUE(WaitUntil(heardAll));
        for (const auto& one : heard)
            one->reader.join();
        for (size_t i = 0; i < count; ++i)
        {
            SCOPED_TRACE("client " + std::to_string(i));
            EXPECT_EQ(heard[i]->versions, kVersions);
            EXPECT_EQ(heard[i]->groups, 1u);
        }
        // Nothing of theirs reached the client connected before them.
        EXPECT_EQ(Ask("Ping();"), "handlers.pong();\n");
    }
    EXPECT_EQ(TakeWarnings(), std::vector<std::string>());
}
