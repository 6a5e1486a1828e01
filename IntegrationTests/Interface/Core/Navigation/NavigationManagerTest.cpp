// The navigation manager over a running engine on the built Monaco: its switchboard of analyzers, the engine's
// results as public records on the main thread, and starting and stopping a route.
#include "Interface/Core/Navigation/NavigationRecorder.h"
#include "Interface/Core/Routing/ForeignRoute.h"

#include "Core/Navigation/NavigationManagerImpl.h"
#include "Core/Routing/Manager/EngineRoutes.h"

#include "Support/Audio/TestVoices.h"
#include "Support/Guidance/DriveGoldenMaps.h"
#include "Support/Interface/MainQueueFixture.h"
#include "Support/Lanes/LaneAssistRoads.h"
#include "Support/Log/CLogCapture.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Support/Threads/CGate.h"

#include "Support/Environment/BuildPaths.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "DriveReplay/DriveRun.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "Navigation/Source/NavigationSettings/CWarningSettings.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/Track/Junctions/CJunctionEntry.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "PAL/Sound/CLowSound.h"
#include "PAL/Sound/SoundSink.h"

#include "Root/Source/Base/CSingleton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Morva::Navigation::NavigationManager;
using Morva::Navigation::NavigationManagerImpl;
using Notification = NavigationManager::ENaviNotification;

// On Boulevard Albert 1er and at the far end of Avenue de la Costa.
const Library::LONGPOSITION kHarbour(742322, 4373553);
const Library::LONGPOSITION kCosta(742549, 4374162);

// Each test gets its own map copy, running engine, manager and recorder. Engine results reach the
// recorder in two steps: the engine thread emits, then Delivered() runs the main queue. A test
// therefore waits or emits first and reads afterwards.
class NavigationManagerTest : public MorvaTest::FileLayerFixture
{
protected:
    // The order matters: the maps must be in place before the engine is built, the manager is made
    // from the engine's objects, and the recorder listens to the manager.
    void SetUp() override
    {
        FileLayerFixture::SetUp();
        std::filesystem::copy(MorvaTest::ExtractMaps("monaco"), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        // RunOptions() is virtual and is called here rather than in a constructor, so a derived
        // fixture's override takes effect.
        m_run = std::make_unique<DriveReplay::CDriveRun>(RunOptions());
        m_manager = MakeManager();
        m_recorder = std::make_unique<InterfaceTest::NavigationRecorder>(*m_manager);
        ASSERT_TRUE(m_run->WaitForIdle());
        // What the analyzers say as they start.
        Delivered();
    }
    // Takes things down in the reverse order of SetUp: the recorder refers to the manager, and the
    // manager was made from objects that m_run owns. The files go last, once the engine has gone.
    void TearDown() override
    {
        m_recorder.reset();
        m_manager.reset();
        m_run.reset();
        FileLayerFixture::TearDown();
    }

    // The manager plays the warnings.
    virtual DriveReplay::CDriveRun::Options RunOptions()
    {
        DriveReplay::CDriveRun::Options options;
        options.playWarnings = false;
        return options;
    }
    // Needs m_run, as the navigation, position and dispatcher it passes on belong to that engine.
    // The warning settings are the process-wide singleton instead.
    std::shared_ptr<NavigationManagerImpl> MakeManager() const
    {
        DriveReplay::DriveEngine& engine = m_run->Engine();
        return std::make_shared<NavigationManagerImpl>(Morva::Navigation::NavigationManagerServices{
            engine.Navigation(), engine.Position(),
            Root::CSingleton<Navigation::CWarningSettings>::ref(), engine.Context().Dispatcher()});
    }
    // The engine's navigation signals, emitted on the engine thread as its analyzers emit them.
    static void OnEngine(const std::function<void()>& work) { DriveReplay::DriveEngine::OnEngine(work); }
    // As the route manager makes it, on the engine thread.
    static std::shared_ptr<Morva::Router::Route> PublicRouteOf(const std::shared_ptr<Routing::IRoute>& engineRoute)
    {
        // Filled in through a reference by the work on the engine thread, so this relies on
        // OnEngine returning after the work is done. The tests that capture locals by reference
        // rely on the same.
        std::shared_ptr<Morva::Router::Route> route;
        OnEngine([&] { route = Morva::Router::PublicRoute(engineRoute); });
        return route;
    }
    Navigation::CSDKNavigation& Engine() const { return m_run->Engine().Navigation(); }
    // Runs what already waits on the main queue and hands over the recorded lines, leaving the
    // list empty for the next call. The condition stays false and the time limit is zero, so it
    // does not wait for work still to come from the engine; call WaitForIdle() before it for that.
    // Running the queue is also what lets a delegate be asked.
    std::vector<std::string> Delivered()
    {
        Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
        return std::exchange(m_recorder->lines, {});
    }
    // A multiset ignores the order in which the manager lists the notifications but still shows
    // one that is listed twice.
    std::multiset<Notification> Active() const
    {
        const std::vector<Notification> active = m_manager->GetActiveNotifications();
        return {active.begin(), active.end()};
    }

    // Members are destroyed from the bottom up, so the order of declaration repeats the order of
    // TearDown: recorder, manager, engine, and the dispatcher last.
    InterfaceTest::ProvidedUIThreadDispatcher m_dispatcher;
    std::unique_ptr<DriveReplay::CDriveRun> m_run;
    std::shared_ptr<NavigationManagerImpl> m_manager;
    std::unique_ptr<InterfaceTest::NavigationRecorder> m_recorder;
};

// The drive runs the traffic analyzer, which no notification stands for: it is reported as Invalid.
TEST_F(NavigationManagerTest, NotificationsChooseTheAnalyzersThatRun)
{
    // One Invalid for the traffic analyzer, plus the values 0 to 15 once each.
    std::multiset<Notification> every = {Notification::Invalid};
    for (int n = 0; n < 16; ++n)
        every.insert(static_cast<Notification>(n));
    EXPECT_EQ(Active(), every) << "all from the start";
    struct Case
    {
        const char* name;
        std::vector<Notification> chosen;
        std::multiset<Notification> running;
    };
    // The third case shows that a repeated value counts once and that 99, which names no
    // notification, is dropped without disturbing the rest. Invalid stays in each expected set,
    // even when nothing is chosen.
    const Case cases[] = {
        {"none", {}, {Notification::Invalid}},
        {"only Invalid", {Notification::Invalid}, {Notification::Invalid}},
        {"one twice and an unknown one",
         {Notification::WaypointPassed, Notification::WaypointPassed, static_cast<Notification>(99)},
         {Notification::WaypointPassed, Notification::Invalid}},
        {"two", {Notification::Direction, Notification::RouteInfo},
         {Notification::Direction, Notification::RouteInfo, Notification::Invalid}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The cases share one manager, and each choice replaces the one before it: WaypointPassed
        // runs after the third case and must be gone after the fourth.
        m_manager->SetActiveNotifications(c.chosen);
        ASSERT_TRUE(m_run->WaitForIdle());
        EXPECT_EQ(Active(), c.running);
    }
}

// A kind chosen twice is heard once; both signals of the waypoints are connected by one notification.
TEST_F(NavigationManagerTest, AKindChosenTwiceIsHeardOnce)
{
    m_manager->SetActiveNotifications({Notification::WaypointPassed, Notification::WaypointPassed});
    ASSERT_TRUE(m_run->WaitForIdle());
    // Throws away whatever the change of analyzers itself reported, so that the lines compared
    // below come from the two signals alone.
    Delivered();
    // A second connection made for the repeated kind would show up here as a second "waypoint
    // part=0" or "finish" line.
    OnEngine(
        [this]
        {
            Engine().m_waypointPassed.emit(0);
            Engine().m_finishReached.emit();
        });
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"waypoint part=0", "finish"}));
}

TEST_F(NavigationManagerTest, EngineResultsArriveAsPublicRecords)
{
    CLogCapture log;
    OnEngine(
        [this]
        {
            Engine().m_vehicleTypeChanged.emit(Routing::Bicycle);
            // A value outside the known vehicles is still delivered, as "vehicle unknown", and
            // leaves the one error line counted at the end.
            Engine().m_vehicleTypeChanged.emit(static_cast<Routing::ERouteVehicle>(42));
            using namespace units::literals;
            // Distance and time lose their fraction towards zero: 1234.9 m becomes 1234, where
            // rounding would give 1235, and -3.7 s becomes -3, where rounding would give -4.
            Engine().m_onRouteInfoChanged.emit(Navigation::COnRouteInfo(1234.9_m, -3.7_s, 0.25f));
            // Empty lists are results too: they arrive as a count of 0 instead of being left out.
            Engine().m_signpostsChanged.emit({});
            Engine().m_highwayExitsChanged.emit({});
            Engine().m_directionChanged.emit(Navigation::CDirectionInfo());
        });
    // Compares the whole list, so it checks the order of delivery as well: the records arrive in
    // the order in which the engine emitted them.
    EXPECT_EQ(Delivered(), (std::vector<std::string>{"vehicle 10", "vehicle unknown",
                                                     "onroute left=1234 time=-3 progress=0.2500", "signs count=0",
                                                     "exits count=0",
                                                     "directions primary=-@0 secondary=-+0 tunnel=0 remaining=-1"}));
    EXPECT_EQ(log.Count("E Routing interface: Asking for unknown transport mode."), 1u);
}

TEST_F(NavigationManagerTest, ARouteIsFollowedOnceUntilStopped)
{
    // A null route and one that is not a public route of an engine route are both refused with
    // false, and the checks below show that neither leaves a trace in the manager's state.
    EXPECT_FALSE(m_manager->StartNavigationWithRoute(nullptr));
    EXPECT_FALSE(m_manager->StartNavigationWithRoute(std::make_shared<InterfaceTest::ForeignRoute>()));
    EXPECT_FALSE(m_manager->IsNavigating());
    EXPECT_TRUE(m_manager->GetCurrentRouteWaypoints().empty());
    EXPECT_FALSE(m_manager->GetCurrentRoute());

    const std::shared_ptr<Routing::IRoute> engineRoute = m_run->ComputeRoute({kHarbour, kCosta});
    ASSERT_TRUE(engineRoute);
    const std::shared_ptr<Morva::Router::Route> route = PublicRouteOf(engineRoute);
    ASSERT_TRUE(m_manager->StartNavigationWithRoute(route));
    // The start is answered at once, but the engine follows the route on its own thread, so the
    // state is read after it has gone idle.
    ASSERT_TRUE(m_run->WaitForIdle());
    EXPECT_TRUE(m_manager->IsNavigating());
    ASSERT_TRUE(m_manager->GetCurrentRoute());
    EXPECT_EQ(m_manager->GetCurrentRoute()->routeId, route->routeId);
    // Nothing has been driven yet, so the distance left is the whole length of the route with its
    // fraction cut off.
    EXPECT_EQ(m_manager->GetRouteDistanceToDestination(), static_cast<int32_t>(engineRoute->Length()));
    EXPECT_GT(m_manager->GetRouteTimeToDestination(), 0);
    const std::vector<std::shared_ptr<Morva::Router::Waypoint>> waypoints = m_manager->GetCurrentRouteWaypoints();
    ASSERT_EQ(waypoints.size(), 2u);
    EXPECT_EQ(waypoints[0]->type, Morva::Router::EWaypointType::Start);
    // The start counts as reached as soon as the route is followed, while the destination is still
    // ahead.
    EXPECT_EQ(waypoints[0]->status, Morva::Router::EWaypointStatus::Reached);
    EXPECT_EQ(waypoints[1]->type, Morva::Router::EWaypointType::End);
    EXPECT_EQ(waypoints[1]->status, Morva::Router::EWaypointStatus::Ahead);
    EXPECT_EQ(waypoints[1]->originalPosition, route->waypoints[1]->originalPosition);
    ASSERT_EQ(Delivered().front().rfind("route parts=1 ", 0), 0u);

    // The same route again, or another public route of the same engine route: nothing changes.
    CLogCapture log;
    // A second public object for the same engine route. It is recognised by the route behind it,
    // not by its address: the call answers true, logs one warning and announces no new route.
    const std::shared_ptr<Morva::Router::Route> again = PublicRouteOf(engineRoute);
    EXPECT_TRUE(m_manager->StartNavigationWithRoute(again));
    ASSERT_TRUE(m_run->WaitForIdle());
    EXPECT_EQ(log.Count("W Trying to set route for navigation that is same as current - ignoring"), 1u);
    // Searching backwards from position 0 can match at the start alone, so a result of 0 means
    // that the line begins with "route ".
    for (const std::string& line : Delivered())
        EXPECT_NE(line.rfind("route ", 0), 0u) << line;

    m_manager->StopNavigation();
    ASSERT_TRUE(m_run->WaitForIdle());
    EXPECT_FALSE(m_manager->IsNavigating());
    EXPECT_EQ(m_manager->GetRouteDistanceToDestination(), 0);
    EXPECT_EQ(m_manager->GetRouteProgress(), 0.0f);
    EXPECT_TRUE(m_manager->GetCurrentRouteWaypoints().empty());
    // Stopping is announced as a route line with no route in it. It is looked for anywhere in the
    // list, since other results may arrive around it.
    const std::vector<std::string> stopped = Delivered();
    EXPECT_NE(std::find(stopped.begin(), stopped.end(), "route -"), stopped.end());
}

// The answer names the route asked about in a new public object of it; an empty route asks nothing.
TEST_F(NavigationManagerTest, TheCamerasOfARouteComeWithTheRoute)
{
    m_manager->GetCamerasOnRoute(nullptr);
    ASSERT_TRUE(m_run->WaitForIdle());
    EXPECT_TRUE(Delivered().empty());
    const std::shared_ptr<Routing::IRoute> engineRoute = m_run->ComputeRoute({kHarbour, kCosta});
    ASSERT_TRUE(engineRoute);
    const std::shared_ptr<Morva::Router::Route> route = PublicRouteOf(engineRoute);
    m_manager->GetCamerasOnRoute(route);
    ASSERT_TRUE(m_run->WaitForIdle());
    const std::vector<std::string> heard = Delivered();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].rfind("cameras count=", 0), 0u) << heard[0];
    ASSERT_EQ(m_recorder->camerasOf.size(), 1u);
    ASSERT_TRUE(m_recorder->camerasOf[0]);
    // Identity and content are checked apart: a different object, but the same routeId, which is
    // how a listener matches the answer to its question.
    EXPECT_NE(m_recorder->camerasOf[0], route);
    EXPECT_EQ(m_recorder->camerasOf[0]->routeId, route->routeId);
}

TEST_F(NavigationManagerTest, AManagerGoneDeliversNothingQueuedForIt)
{
    // Both signals have been emitted by the time this returns, while their deliveries wait for the
    // main queue, which has not run yet.
    OnEngine(
        [this]
        {
            Engine().m_finishReached.emit();
            Engine().m_waypointPassed.emit(1);
        });
    // The recorder is kept, so a delivery that still got through would appear as a line.
    m_manager.reset();
    EXPECT_TRUE(Delivered().empty());
}

// The framework's stop destroys the manager on the main thread while its commands may still wait behind a busy
// engine thread: they run without it.
TEST_F(NavigationManagerTest, WorkQueuedBeforeTheManagerGoesRunsWithoutIt)
{
    const std::shared_ptr<Routing::IRoute> engineRoute = m_run->ComputeRoute({kHarbour, kCosta});
    ASSERT_TRUE(engineRoute);
    const std::shared_ptr<Morva::Router::Route> route = PublicRouteOf(engineRoute);
    ASSERT_TRUE(m_manager->StartNavigationWithRoute(route));
    ASSERT_TRUE(m_run->WaitForIdle());
    ASSERT_TRUE(m_manager->IsNavigating());

    // Blocks the engine thread until it is opened. Everything the manager sends there in the
    // meantime has to wait in line behind it.
    CGate held;
    m_run->Engine().Context().Dispatcher().RunAsync(
        Library::CDispatchedHandler::Create("Held", [&held] { held.Wait(); }));
    // These four calls must return while the engine thread is held. If one of them waited for the
    // engine, the test would hang here, because the gate is opened further down on this same
    // thread.
    m_manager->GetCamerasOnRoute(route);
    m_manager->SetEnableBackgroundNavigation(true);
    m_manager->NotifyWithLastValue(Notification::Direction);
    m_manager->StopNavigation();
    m_recorder.reset();
    m_manager.reset();
    // From here the waiting commands run in their order, with the manager already destroyed.
    held.Open();
    ASSERT_TRUE(m_run->WaitForIdle());
    // Starts as true, so the false expected below has to come from the engine. It shows that the
    // queued stop still took effect. The engine is asked directly, as there is no manager left to
    // ask.
    bool navigating = true;
    OnEngine([&] { navigating = Engine().IsNavigating(); });
    EXPECT_FALSE(navigating);
}

// A lane result that cannot be converted is logged and not delivered; the results before and after it are.
TEST_F(NavigationManagerTest, ABrokenLaneResultIsNotDeliveredWhileThoseAroundItAre)
{
    CLogCapture log;
    std::vector<Navigation::CRouteRoadData> roads = MorvaTest::LaneAssistRoute({{1, {{0, 0}, {100, 0}}, "left:false|through:true"}});
    const Navigation::CLanesInfo good(roads, units::length::meter_t(12.0), true);
    roads[0].m_lanes[0] = CLaneInfo(5u << 23);  // a lane type the public lanes do not name
    const Navigation::CLanesInfo broken(roads, units::length::meter_t(13.0), true);
    OnEngine(
        [&]
        {
            // The distances tell the results apart: the one at 12 m is delivered, the one at 13 m
            // is missing, and the empty one arrives as "lanes none". The last also shows that the
            // failure did not end the connection.
            Engine().m_lanesChanged.emit(good);
            Engine().m_lanesChanged.emit(broken);
            Engine().m_lanesChanged.emit(Navigation::CLanesInfo());
        });
    const std::vector<std::string> delivered = Delivered();
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0], "lanes active=1 at=12 [RoadId: [iso=mco][lod=0],offset=1]|*-");
    EXPECT_EQ(delivered[1], "lanes none");
    EXPECT_EQ(log.Count("E Lane guidance not delivered: unhandled enum type"), 1u);
}

// What the delegate says of each sound. Asked on the main thread; a sound asked about once the delegate has gone is
// dropped without a question.
class NavigationManagerSoundTest : public NavigationManagerTest
{
protected:
    // The sink has to be set up before the base fixture starts an engine with audio. The sound
    // files are copied afterwards, because the base SetUp is what prepares the writable
    // directories.
    void SetUp() override
    {
        ASSERT_TRUE(PAL::Sound::SoundInitialize(m_sink));
        NavigationManagerTest::SetUp();
        std::filesystem::create_directories(m_roots.Writable("res"));
        std::filesystem::copy(MorvaTest::HostResources() / "res" / "sound", m_roots.Writable("res/sound"));
    }
    void TearDown() override
    {
        // The engine and its audio go first, while the sound layer they play through still exists.
        NavigationManagerTest::TearDown();
        PAL::Sound::SoundDeinitialize();
    }
    DriveReplay::CDriveRun::Options RunOptions() override
    {
        // The base SetUp asks for the options after the directories are ready and before it builds
        // the engine, which makes this the place to install the voices. The returned text is empty
        // on success. EXPECT is used because ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_EQ(MorvaTest::Audio::InstallTestVoices(m_roots.Writable("res/voices")), "");
        DriveReplay::CDriveRun::Options options = NavigationManagerTest::RunOptions();
        options.audio = true;
        options.voice = MorvaTest::Audio::kSpeechVoice;
        return options;
    }
    // The sounds of the kind ("instruction", "warning") the audio module was given to play.
    size_t Queued(const std::string& kind) const
    {
        // Counted from the engine's log since its start, so the number grows over a test. Callers
        // compare it with a count taken beforehand.
        const std::vector<std::string> lines = m_run->Log().Lines();
        return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line)
                                                 { return line.find(" audio queued #") != std::string::npos &&
                                                          line.find(" " + kind + " ") != std::string::npos; }));
    }

    const std::shared_ptr<PAL::Sound::CNullSoundSink> m_sink = std::make_shared<PAL::Sound::CNullSoundSink>();
    // A member rather than a local, because the instructions point to it through m_pJunction while
    // the engine and the manager handle them.
    Routing::CJunctionEntry m_turn = RightTurn();

private:
    static Routing::CJunctionEntry RightTurn()
    {
        Routing::CJunctionEntry turn;
        turn.type = Routing::CJunctionBaseData::JTRight;
        turn.nextRoad = "Avenue de la Costa";
        turn.position = kCosta;
        return turn;
    }
};

// The answers of an application's delegate, and where it was asked.
struct Delegate : Morva::Navigation::NavigationManagerDelegate
{
    explicit Delegate(bool yes) : answer(yes) {}
    bool ShouldPlayAudioWarning(Morva::Navigation::WarningInfo* warning) override
    {
        // Records true for a level crossing, and false for a null pointer or another kind of
        // warning, so one list shows both how often and about what it was asked.
        warnings.push_back(warning && dynamic_cast<Morva::Navigation::RailwayInfo*>(warning));
        // Once false it stays false, so a single question on another thread is enough to fail the
        // test. It also stays true when nothing was asked.
        onMain = onMain && Dispatch::IsMainThread();
        return answer;
    }
    bool ShouldPlayAudioInstruction(const Morva::Navigation::VoiceInstruction& instruction) override
    {
        instructions.push_back(instruction.soundFlag);
        onMain = onMain && Dispatch::IsMainThread();
        return answer;
    }

    const bool answer;
    std::vector<bool> warnings;  // each asked about as a level crossing
    std::vector<uint8_t> instructions;
    bool onMain = true;
};

// The engine no longer speaks the instruction itself, so that it is heard once, and the delegate has its say; the
// engine speaks again once the manager has gone.
TEST_F(NavigationManagerSoundTest, AnInstructionIsHeardOnceAsTheDelegateSays)
{
    Audio::CInstructionData instruction;
    instruction.m_eSoundFlag = Audio::CInstructionData::SoundFlagPrepare;
    instruction.m_pJunction = &m_turn;
    instruction.m_dJunctionDistance = 280.0;
    OnEngine([&] { Engine().m_instructionReady.emit(instruction); });
    // True once something has been played and the latest sound has ended. Until then the list may
    // be empty, so back() is reached after that check.
    const auto heard = [this] { return !m_sink->Played().empty() && m_sink->Played().back().ended; };
    ASSERT_TRUE(m_run->RunUntil(heard, std::chrono::seconds(20))) << m_run->Log().Text();
    // Long enough for a second sound of it to start.
    m_run->RunUntil([] { return false; }, std::chrono::seconds(2));
    // If the engine and the manager both spoke, there would be two. Checking the queue and the
    // sink covers what was requested as well as what was played.
    EXPECT_EQ(Queued("instruction"), 1u) << m_run->Log().Text();
    EXPECT_EQ(m_sink->Played().size(), 1u);
    EXPECT_GT(m_sink->Played()[0].end - m_sink->Played()[0].start, 500u) << "a spoken sentence";

    const struct
    {
        const char* name;
        bool yes;
        size_t played;
    } cases[] = {{"yes", true, 1}, {"no", false, 0}};
    // The count carries on from the sentence above: "yes" takes it from 1 to 2, and "no" leaves it
    // at 2.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Delegate delegate(c.yes);
        // The manager is given a plain pointer to a local, so it is cleared at the end of each
        // pass, before the delegate goes out of scope.
        m_manager->m_delegate = &delegate;
        const size_t before = Queued("instruction");
        OnEngine([&] { Engine().m_instructionReady.emit(instruction); });
        ASSERT_TRUE(m_run->WaitForIdle());
        // The engine has finished, but the question still waits on the main queue. Nothing may be
        // queued for playing before the delegate has answered.
        EXPECT_EQ(Queued("instruction"), before) << "not before the answer";
        Delivered();
        // The answer is given on the main thread and the sound is then queued by the engine, so a
        // second wait is needed before counting.
        ASSERT_TRUE(m_run->WaitForIdle());
        EXPECT_EQ(delegate.instructions, std::vector<uint8_t>{1});
        EXPECT_TRUE(delegate.onMain);
        EXPECT_EQ(Queued("instruction"), before + c.played);
        m_manager->m_delegate = nullptr;
    }

    const size_t before = Queued("instruction");
    // With the manager gone the engine takes over speaking again. One more instruction with no
    // main queue run in between proves that no question is asked.
    m_recorder.reset();
    m_manager.reset();
    OnEngine([&] { Engine().m_instructionReady.emit(instruction); });
    ASSERT_TRUE(m_run->WaitForIdle());
    EXPECT_EQ(Queued("instruction"), before + 1) << "spoken by the engine itself";
}

TEST_F(NavigationManagerSoundTest, AWarningPlaysWithoutADelegateAfterItsYesAndNeverAfterItsNo)
{
    // The first and last cases differ although neither asks anybody: with no delegate from the
    // outset the warning plays, but if there was one when the warning was raised and it has gone
    // since, the warning is dropped.
    const struct
    {
        const char* name;
        std::optional<bool> answer;  // none: no delegate
        bool goneBeforeAsked;
        size_t asked;
        size_t played;
    } cases[] = {
        {"no delegate", std::nullopt, false, 0, 1},
        {"yes", true, false, 1, 1},
        {"no", false, false, 1, 0},
        {"the delegate gone before it is asked", true, true, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Exists in the case without a delegate too, but is not installed there. Its empty list
        // then shows that it was not asked.
        Delegate delegate(c.answer.value_or(true));
        m_manager->m_delegate = c.answer ? &delegate : nullptr;
        const size_t before = Queued("warning");
        OnEngine([&] { Engine().m_audioWarningReady.emit(std::make_shared<Navigation::CRailwayInfo>()); });
        ASSERT_TRUE(m_run->WaitForIdle());
        // Falls between the engine raising the warning and the main thread asking about it, which
        // is the gap this case is about.
        if (c.goneBeforeAsked)
            m_manager->m_delegate = nullptr;
        Delivered();
        ASSERT_TRUE(m_run->WaitForIdle());
        // Builds as many true entries as there should be questions: one for asked = 1, an empty
        // list for 0. An entry of false, for something other than a level crossing, fails as well.
        EXPECT_EQ(delegate.warnings, std::vector<bool>(c.asked, true));
        EXPECT_TRUE(delegate.onMain);
        EXPECT_EQ(Queued("warning"), before + c.played) << m_run->Log().Text();
        m_manager->m_delegate = nullptr;
    }
}
}  // namespace
