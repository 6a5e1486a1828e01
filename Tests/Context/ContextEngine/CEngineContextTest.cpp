#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Context/Source/ContextEngine/IEngineOnline.h"
#include "Context/Source/ContextEngine/MadeModule.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Context/ContextEngine/EngineSteps.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/File/CFile.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "PAL/System/CVirtualClock.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Routing/Support/PictureRouting.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Support/Library/VirtualTime.h"
#include "Support/Log/CLogCapture.h"
#include "Support/MapFixtures/MapsReleasedFlag.h"
#include "Support/Roots/FileLayerFixture.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Waylog/Source/Waylog/CSDKWaylog.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using Context::CEngineContext;
using Context::EModule;
using Context::EngineOptions;

class CEngineContextTest : public MorvaTest::FileLayerFixture
{
};

// The process-wide entries hand out the modules of the context that runs, and the locators it provides are
// withdrawn with it.
TEST_F(CEngineContextTest, TheEntriesReachTheRunningContextOnly)
{
    EXPECT_THROW(CEngineContext::Running(), std::logic_error);
    EXPECT_THROW(Routing::ISDKRouting::SharedInstance(), std::logic_error);
    EXPECT_EQ(MapReader::IMapManager::SharedInstance(), nullptr);
    {
        CEngineContext engine;
        EXPECT_EQ(&CEngineContext::Running(), &engine);
        EXPECT_EQ(Search::ISDKSearch::SharedInstance(), &engine.Search());
        EXPECT_EQ(Traffic::ISDKTraffic::SharedInstance().get(), &engine.Traffic());
        EXPECT_EQ(Routing::ISDKRouting::SharedInstance(), &engine.Routing());
        EXPECT_EQ(&Position::ISDKPosition::SharedInstance(), &engine.Position());
        EXPECT_EQ(&Audio::ISDKAudio::SharedInstance(), &engine.Audio());
        EXPECT_NO_THROW(engine.Navigation());
        EXPECT_EQ(MapReader::IMapManager::SharedInstance().get(), &engine.Maps());
        EXPECT_EQ(MapReader::ISDKMapReader::SharedInstance(), &engine.MapReader());
        EXPECT_EQ(Online::MapManagerLocator::Find(), &engine.Maps());
        EXPECT_NE(Routing::RoadLocatorService::Service(), nullptr);
    }
    EXPECT_THROW(CEngineContext::Running(), std::logic_error);
    EXPECT_THROW(Position::ISDKPosition::SharedInstance(), std::logic_error);
    EXPECT_EQ(MapReader::IMapManager::SharedInstance(), nullptr);
    EXPECT_EQ(Online::MapManagerLocator::Find(), nullptr);
    EXPECT_EQ(Routing::RoadLocatorService::Service(), nullptr);
}

TEST_F(CEngineContextTest, ASecondContextIsRefusedWhileOneRuns)
{
    CEngineContext engine({.modules = {}});
    EXPECT_THROW(CEngineContext({.modules = {}}), std::logic_error);
    EXPECT_EQ(&CEngineContext::Running(), &engine);
    EXPECT_EQ(MapReader::IMapManager::SharedInstance().get(), &engine.Maps());
}

// Routing is made over search and traffic; what no module asked for needs is not made.
TEST_F(CEngineContextTest, AModuleBringsWhatItIsMadeOver)
{
    CEngineContext engine({.modules = {EModule::Routing}});
    EXPECT_EQ(Routing::ISDKRouting::SharedInstance(), &engine.Routing());
    EXPECT_NO_THROW(engine.Search());
    EXPECT_NO_THROW(engine.Traffic());
    EXPECT_THROW(engine.Position(), std::logic_error);
    EXPECT_THROW(engine.Audio(), std::logic_error);
    EXPECT_THROW(engine.Resources(), std::logic_error);
    EXPECT_THROW(Position::ISDKPosition::SharedInstance(), std::logic_error);
}

// Online services that note what of the engine is made when their clients start and stop; the session connects at
// once.
class CNotingOnline : public Context::IEngineOnline
{
public:
    Library::CFuture<bool> StartSession(CEngineContext&) override { return Library::MakeReadyFuture(true); }
    bool IsSessionOffline() const override { return false; }
    void StartClients(CEngineContext& engine) override
    {
        bRoutingMadeAtStart = Context::MadeModule(engine, &CEngineContext::Routing) != nullptr;
        bNavigationMadeAtStart = Context::MadeModule(engine, &CEngineContext::Navigation) != nullptr;
    }
    void StartRouting(CEngineContext&) override {}
    void StopClients() override
    {
        bNavigationMadeAtStop = Context::MadeModule(CEngineContext::Running(), &CEngineContext::Navigation) != nullptr;
    }
    void StopRouting() override {}
    void StopSession() override {}

    bool bRoutingMadeAtStart = false;
    bool bNavigationMadeAtStart = true;
    bool bNavigationMadeAtStop = false;
};

// Navigation brings what it follows; it is made once the online clients started, which stop first, while it is
// still made; the steps keep the engine's start-up and shutdown order.
TEST_F(CEngineContextTest, NavigationIsMadeAfterTheOnlineServicesAndStoppedAfterRouting)
{
    CLogCapture log;
    CNotingOnline online;
    {
        CEngineContext engine({.modules = {EModule::Navigation, EModule::Audio}, .online = &online});
        EXPECT_NO_THROW(engine.Position());
        EXPECT_NO_THROW(engine.Search());
        bool navigating = true;
        engine.OnEngine([&] { navigating = engine.Navigation().IsNavigating(); });
        EXPECT_FALSE(navigating);
        EXPECT_THROW(engine.Resources(), std::logic_error);
    }
    EXPECT_TRUE(online.bRoutingMadeAtStart);
    EXPECT_FALSE(online.bNavigationMadeAtStart);
    EXPECT_TRUE(online.bNavigationMadeAtStop);
    EXPECT_EQ(ContextTest::EngineSteps(log, "start"),
              (std::vector<std::string>{"online session", "maps", "position", "search", "routing", "navigation",
                                        "audio"}));
    EXPECT_EQ(ContextTest::EngineSteps(log, "stop"),
              (std::vector<std::string>{"traffic", "position", "search", "routing", "navigation", "audio", "maps",
                                        "online session", "registered singletons"}));
}

// The engine's timer waits on the context's virtual clock, which moves only when told; the host's clocks are back
// once the context has stopped.
TEST_F(CEngineContextTest, AContextWithAVirtualClockWaitsOnIt)
{
    PAL::CVirtualClock clock(MorvaTest::kVirtualWall);
    {
        CEngineContext engine({.modules = {}, .virtualClock = &clock});
        EXPECT_FALSE(PAL::ClockSource().MovesByItself());
        std::atomic<int> fired{0};
        engine.Timer().Schedule("ContextTest", 1000, [&fired] { ++fired; }, /*repeat=*/false);
        ASSERT_TRUE(engine.Idle().Advance(clock, 999ms)) << engine.Idle().Describe();
        EXPECT_EQ(fired, 0);
        ASSERT_TRUE(engine.Idle().Advance(clock, 1ms)) << engine.Idle().Describe();
        EXPECT_EQ(fired, 1);
    }
    EXPECT_TRUE(PAL::ClockSource().MovesByItself());
}

// The trip log is made over the position module only when asked for: it records what the module publishes once told
// to, and notes the country of the current street and the vehicle that navigation publishes.
TEST_F(CEngineContextTest, TheTripLogRecordsWhatThePositionModulePublishes)
{
    {
        const CEngineContext engine;
        EXPECT_THROW(engine.Waylog(), std::logic_error);
    }
    PAL::CVirtualClock clock(MorvaTest::kVirtualWall);
    CEngineContext engine({.modules = {EModule::Waylog, EModule::Navigation}, .virtualClock = &clock});
    EXPECT_EQ(&Waylog::ISDKWaylog::SharedInstance(), &engine.Waylog());
    EXPECT_NO_THROW(engine.Search());
    Waylog::CSDKWaylog& waylog = engine.Waylog();
    waylog.StartTripRecording();
    Position::CLocationBundle bundle;
    bundle.m_raw = Position::CLocation(Library::DOUBLEPOSITION(742460, 4373840));
    engine.OnEngine([&] { engine.Position().m_locationUpdated(bundle); });
    ASSERT_TRUE(engine.Idle().WaitForIdle()) << engine.Idle().Describe();
    ASSERT_NE(waylog.GetCurrentTrip(), nullptr);
    EXPECT_EQ(waylog.GetCurrentTrip()->GetGeometry().size(), 1u);

    engine.OnEngine(
        [&]
        {
            Navigation::CSDKNavigation& navigation = engine.Navigation();
            navigation.m_currentStreetChanged(Navigation::CStreetInfo({742460, 4373840}, "mco", "Monaco", "", "",
                                                                      "Quai Albert 1er", "", "",
                                                                      MapReader::TElementType::EType(3)));
            navigation.m_vehicleTypeChanged(Routing::Pedestrian);
        });
    const std::shared_ptr<Waylog::IStatistics> statistics = waylog.GetCurrentTrip()->GetStatistics();
    EXPECT_EQ(statistics->GetTransitCountries(), std::set<Library::CIso>{Library::CIso("mco")});
    EXPECT_EQ(statistics->GetTransportModes(), std::set<Waylog::ETransportMode>{Waylog::Pedestrian});
    const Library::CFuture<Library::CVoid> stopped = waylog.StopTripRecordingAsync();
    ASSERT_TRUE(engine.Idle().RunUntil(clock, [&] { return stopped.IsReady(); }, 10s) ==
                Library::CIdleBarrier::ERun::Done);
}

// The engine stopped while a trip is open (390 m in 39 s): the trip is closed and stored, and no trip waits in the
// intermediate file for the next start.
TEST_F(CEngineContextTest, StoppingTheEngineStoresTheOpenTrip)
{
    PAL::CVirtualClock clock(MorvaTest::kVirtualWall);
    const EngineOptions options{.modules = {EModule::Waylog}, .virtualClock = &clock};
    Root::CFilePath intermediate;
    {
        CEngineContext engine(options);
        Waylog::CSDKWaylog& waylog = engine.Waylog();
        intermediate = waylog.GetIntermediateLogPath();
        waylog.StartTripRecording();
        Position::CLocationBundle bundle;
        for (int i = 0; i < 40; ++i)
        {
            bundle.m_raw =
                Position::CLocation(Library::DOUBLEPOSITION(742460, 4373840 + 9.0 * i), units::length::meter_t(0.0),
                                    units::length::meter_t(5.0), Library::Heading(0.0f), Library::SpeedT<double>(10.0),
                                    Library::Timestamp::Runtime_t::FromNumber(1000 * (i + 1)),
                                    Library::Timestamp::MorvaUtc_t::FromNumber(700000000 + i));
            engine.OnEngine([&] { engine.Position().m_locationUpdated(bundle); });
            ASSERT_TRUE(engine.Idle().WaitForIdle()) << engine.Idle().Describe();
        }
        ASSERT_NE(waylog.GetCurrentTrip(), nullptr);
        EXPECT_TRUE(Library::CFile::Exists(intermediate));
    }
    EXPECT_FALSE(Library::CFile::Exists(intermediate));
    CEngineContext next(options);
    const std::vector<std::shared_ptr<Waylog::IGroup>> groups = next.Waylog().GetGroups();
    ASSERT_EQ(groups.size(), 1u);
    const std::vector<std::shared_ptr<Waylog::ITrip>> trips = groups[0]->GetTrips();
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0]->GetGeometry().size(), 40u);
}

// Every test's engine starts afresh: the maps one context loaded are not loaded in the next.
class CEngineContextMapsTest : public RoutingTest::PictureRouting
{
};

TEST_F(CEngineContextMapsTest, ANewContextStartsWithoutTheMapsOfTheLast)
{
    LoadPicture("A-------B");
    const std::vector<Library::CIso> loaded = m_engine->Maps().GetLoadedMaps();
    ASSERT_FALSE(loaded.empty());
    m_manager.reset();
    m_engine.reset();

    m_engine = std::make_unique<CEngineContext>(m_options);
    m_manager = m_engine->Manager().shared_from_this();
    EXPECT_TRUE(m_engine->Maps().GetLoadedMaps().empty());
    EXPECT_TRUE(m_engine->Maps().LoadMaps(loaded));
    EXPECT_EQ(m_engine->Maps().GetLoadedMaps(), loaded);
}
// Work on the map reader's own pool, held there until the engine's stop has begun (the pool told to stop, or the maps
// released): the stop waits for it with the reader still there.
TEST_F(CEngineContextMapsTest, WorkOnTheReaderPoolEndsBeforeTheReaderGoes)
{
    LoadPicture("A-------B");
    MapReader::CSDKMapReader& reader = m_engine->MapReader();
    Library::LFThreadPool& pool = m_manager->GetThreadPool();
    const MorvaTest::MapsReleasedFlag released(m_manager->m_signals);
    std::promise<void> started;
    std::atomic<bool> readOverMaps{false};  // with the maps still there
    pool.Post(
        [&]
        {
            started.set_value();
            while (!pool.QueueDone() && !released.IsSet())
                std::this_thread::sleep_for(1ms);
            reader.GetRoadLodRange();
            readOverMaps = !released.IsSet();
        });
    started.get_future().wait();
    m_manager.reset();
    m_engine.reset();
    EXPECT_TRUE(readOverMaps);
}
}  // namespace
