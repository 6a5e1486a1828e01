/*
 * Runs the engine's whole life on one engine thread. Initialize creates that thread and posts
 * Start, which chains the pools, the online session, the maps and then the modules, and reports a
 * single outcome through m_InitSignal. Deinitialize works from the caller's thread: it closes an
 * open trip, has the modules stopped on the engine thread, posts StopCore as the last handler,
 * waits for the thread and only then releases the objects. Start and stop steps share the flags
 * and pointers in Modules, which record how far the start-up came, so that one that failed
 * half-way can be stopped too.
 */
#include "Context/Source/ContextEngine/CEngineContext.h"

#include "Context/Source/ContextAudio/AudioStart.h"
#include "Context/Source/ContextEngine/ApplicationProcess.h"
#include "Context/Source/ContextEngine/IEngineOnline.h"
#include "Context/Source/ContextEngine/NavigationServicesOfEngine.h"
#include "Context/Source/ContextEngine/WaylogFeeds.h"
#include "Context/Source/ContextRenderer/RendererStart.h"
#include "Context/Source/ContextResources/CResourceSync.h"
#include "Context/Source/ContextRouting/CSearchRoadLocator.h"

#include "Context/Source/ContextResources/SkinClasses.h"

#include "Audio/Source/Audio/Module/CSDKAudio.h"
#include "Map/Source/MapViewManager/CMapViewManager.h"
#include "Navigation/Source/NavigationImpl/CSDKNavigation.h"
#include "OnlineServices/OnlineRouting/Source/RoutingServiceLocator.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "OnlineServices/OnlineTraffic/Source/Module/TrafficServiceLocator.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Rendering/CRenderer.h"
#include "Routing/Source/Routing/Common/MapAccess/RoutingMaps.h"
#include "Routing/Source/Routing/Track/Request/IRoadLocator.h"
#include "Routing/Source/RoutingImpl/CSDKRouting.h"
#include "Search/Source/Search/Module/CSDKSearch.h"
#include "Traffic/Source/Module/SDKTraffic.h"
#include "Waylog/Source/Waylog/CSDKWaylog.h"

#include "Library/Source/App/CStorageFolders.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Library/Source/Dispatcher/CTimer.h"
#include "Library/Source/File/Online/COnlineMapCache.h"
#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/CompactGraph/CompactGraphs.h"
#include "MapReader/Source/MapReader/Graph/SharedGraphReader.h"
#include "MapReader/Source/MapReader/MapManagerImpl/Internal/MapManagerImpl.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/Graphics/GL/CLowGL.h"
#include "PAL/System/CLowTime.h"
#include "PAL/System/CVirtualClock.h"
#include "Root/Source/Base/CDeletableBaseObjectSingleton.h"
#include "Root/Source/Base/CRTTI.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <utility>

namespace Context
{
namespace
{
// The one context of the process: claimed in the constructor by an atomic exchange and given back
// as the last act of Deinitialize, after which another context can be made.
std::atomic<CEngineContext*> g_running{nullptr};

// What the closing of the trip open at shutdown may take (the addresses of its finish, the writing of its group): a
// guard against a geocoder that never answers, far above what the closing takes.
constexpr std::chrono::milliseconds kTripClosingBound{60000};

bool Asks(const EngineOptions& options, EModule module)
{
    return std::find(options.modules.begin(), options.modules.end(), module) != options.modules.end();
}

// Whether the context makes the module: asked for, or needed by a module asked for.
bool Makes(const EngineOptions& options, EModule module)
{
    // The recursion ends because Routing and Position only look at what was asked. Asking for
    // Navigation alone makes Navigation, Routing, Position, Search and Traffic; asking for
    // MapViews alone makes MapViews, Position and Search. MakeModules dereferences these
    // prerequisites without a test, so a dependency added there needs its case here.
    switch (module)
    {
    case EModule::Search:
        return Asks(options, EModule::Search) || Makes(options, EModule::Routing) || Makes(options, EModule::Position);
    case EModule::Traffic:
        return Asks(options, EModule::Traffic) || Makes(options, EModule::Routing);
    case EModule::Routing:
        return Asks(options, module) || Asks(options, EModule::Navigation);
    case EModule::Position:
        return Asks(options, module) || Asks(options, EModule::Navigation) || Asks(options, EModule::MapViews) ||
               Asks(options, EModule::Waylog);
    default:
        return Asks(options, module);
    }
}

// Takes smart and raw pointers alike, since it only tests and dereferences. A module the options
// did not lead to thus ends in a named exception and not in a null dereference.
template <class Pointer> auto& Made(const Pointer& module, const char* name)
{
    if (!module)
        throw std::logic_error(std::string("CEngineContext: the context made no ") + name);
    return *module;
}

Library::CDispatcher& EngineDispatcher()
{
    return Root::CSingleton<Library::CDispatcher>::ref();
}

// Each step of start-up and shutdown is named in the log, so that their order can be read there.
void LogStep(const char* phase, const char* step)
{
    MORVA_LOG(Debug) << "Engine " << phase << ": " << step;
}

// The folder of the resources' fonts, as the file layer finds it.
std::string FontsFolder()
{
    const Root::CFilePath folder =
        Library::CStorageFolders::GetPath(Library::CStorageFolders::PathResources, Root::CFilePath("fonts"));
    return CMorvaWritable::realMorvaPath(folder.GetBuffer(), EPathDestination::Bundle);
}

// The exception's own message.
std::string Message(const std::exception_ptr& failure)
{
    // An exception_ptr cannot be inspected directly, so it is rethrown to reach what(). Something
    // thrown that is not a std::exception gets the fixed text.
    try
    {
        std::rethrow_exception(failure);
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "unknown exception";
    }
}

// Receives the outcome of a start-up on the engine thread, for the caller that waits for it.
class CStartOutcome : public sigslot::has_slots<>
{
public:
    // A promise takes one value only and would throw at a second; Report emits just once.
    void Started(const SDKContextInitResult result) { m_result.set_value(result); }
    SDKContextInitResult Wait() { return m_result.get_future().get(); }

private:
    std::promise<SDKContextInitResult> m_result;
};
}  // namespace

// Members are destroyed in the reverse order of their declaration, so a module has to stand after
// those it was made over: routing after traffic, position after search, navigation after audio and
// its pool, the map views after navigation.
struct CEngineContext::Modules
{
    std::unique_ptr<Search::CSDKSearch> search;
    std::shared_ptr<Traffic::CSDKTraffic> traffic;
    std::unique_ptr<Routing::CSDKRouting> routing;
    std::unique_ptr<Position::CSDKPosition> position;
    std::unique_ptr<Audio::CSDKAudio> audio;
    std::unique_ptr<CResourceSync> resources;
    // Not owned: taken from the options, null when the engine runs without online services, and
    // set back to null by StopCore.
    IEngineOnline* online = nullptr;
    // Their steps that have started.
    bool bOnlineClients = false;
    bool bOnlineRouting = false;
    bool bGraphics = false;
    // Set from the options in MakeModules, because the module itself is made only later, in
    // StartNavigation; the stop goes by the module's pointer instead.
    bool bNavigation = false;
    // Set once the renderer has started, until its engine stops.
    bool bRenderer = false;
    // Navigation's own pool, when the options give it workers; it outlives the module.
    std::unique_ptr<Library::LFThreadPool> navigationPool;
    std::unique_ptr<Navigation::CSDKNavigation> navigation;
    std::unique_ptr<Map::CMapViewManager> mapViews;
    // Gone first: what may still be in processing ran on the pools, which have stopped.
    std::unique_ptr<Waylog::CSDKWaylog> waylog;
    std::unique_ptr<WaylogFeeds> waylogFeeds;
};

// Blocks the caller until the start-up has an outcome. Because it delegates, the object counts as
// constructed once the other constructor returns, so an exception thrown in this body still runs
// the destructor.
CEngineContext::CEngineContext(EngineOptions options) : CEngineContext(std::move(options), kStartLater)
{
    CStartOutcome outcome;
    // Connected before the start is posted, since the outcome is emitted once and could otherwise
    // pass before anyone listens.
    m_InitSignal.connect(&outcome, &CStartOutcome::Started);
    Initialize();
    // An offline or failed session also comes back here and does not throw: the engine then runs
    // without it. For a failed start, m_failure was stored before the signal was emitted, and the
    // promise makes that write visible to this thread.
    const SDKContextInitResult result = outcome.Wait();
    m_InitSignal.disconnect(&outcome);
    // The destructor stops what started.
    if (result == ContextInitFailed)
        std::rethrow_exception(m_failure);
}

CEngineContext::CEngineContext(EngineOptions options, StartLater)
    : m_options(std::move(options)), m_maps(MapReader::MapManagerImpl::Create()), m_modules(std::make_unique<Modules>())
{
    // The exchange writes the value it found into its first argument when it fails, so it needs a
    // variable and not a bare nullptr.
    CEngineContext* none = nullptr;
    // Throwing at this point leaves the destructor unrun, so the claim of the context that is
    // already running is not cleared.
    if (!g_running.compare_exchange_strong(none, this))
        throw std::logic_error("CEngineContext: an engine context runs already");
    // In place before the engine thread and the pools exist, so that they run under the virtual
    // clock from their start.
    if (m_options.virtualClock)
        m_clock.emplace(*m_options.virtualClock);
}

CEngineContext::~CEngineContext()
{
    Deinitialize();
}

// Returns as soon as the start is posted; the outcome arrives later through m_InitSignal, emitted
// on the engine thread. A context starts once in its life: the flag is set before the thread is
// created and never cleared, so a second call throws even after a failed first one or after a
// stop.
void CEngineContext::Initialize()
{
    if (m_bInitialized)
        throw std::logic_error("CEngineContext: the context was started already");
    m_bInitialized = true;
    if (!Library::CDispatcher::CreateThread())
        throw std::runtime_error("CEngineContext: the engine thread did not start");
    // Tells Deinitialize that there is a thread to run the stop on. If the creation failed, it
    // only releases the objects.
    m_bEngineThread = true;
    EngineDispatcher().RunAsync(Library::CDispatchedHandler::Create("StartEngine", [this] { Start(); }));
}

void CEngineContext::Start()
{
    // Failures come by two ways and both end in ReportFailure: what is thrown while StartCore
    // itself runs reaches the catch below, what is thrown in a later continuation reaches
    // OnFailure. The continuations are given the dispatcher, so they run on the engine thread, one
    // after another with the stop.
    try
    {
        StartCore()
            .Then(
                "StartModules",
                [this](Library::CFuture<SDKContextInitResult> core)
                {
                    const SDKContextInitResult result = core.GetValue();
                    // The stop may have had its turn on the engine thread while the session was
                    // still answering. It has then reported the outcome and stopped the modules,
                    // so modules made now would be stopped by nobody.
                    if (m_bStopping)
                        return;
                    MakeModules();
                    StartModules();
                    if (m_options.application)
                        LoadOfflineMaps();
                    Report(result);
                },
                Dispatcher())
            .OnFailure("StartFailed", [this](std::exception_ptr failure) { ReportFailure(failure); }, Dispatcher());
    }
    catch (...)
    {
        // A core step before the session's answer.
        ReportFailure(std::current_exception());
    }
}

// The process, the pools, the maps and the session; the maps start once the session has answered.
Library::CFuture<SDKContextInitResult> CEngineContext::StartCore()
{
    if (m_options.application)
    {
        Root::CRTTI::Init();
        CLowTime::TimeInitialize();
    }
    // The pools come before the session and the maps, which lets the steps that follow take
    // CommonPool().
    Library::CThreadPoolManager::Initialize(m_options.commonWorkers);
    if (m_options.application)
    {
        LogStep("start", "application files");
        OpenApplicationProcess(*m_options.application);
    }
    // The engine's pools live within its life: none outlives a clock that the engine was run on.
    Library::COnlineMapCache::Init();
    Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().SetVersionScheduling(
        {Dispatcher(), CommonPool()});
    m_modules->online = m_options.online;
    // Without an online side the session counts as connected. StartMaps then returns success
    // before it reaches the online pointer, which is null in that case.
    Library::CFuture<bool> session = Library::MakeReadyFuture(true);
    if (m_modules->online)
    {
        LogStep("start", "online session");
        session = m_modules->online->StartSession(*this);
    }
    return session.Then(
        "StartMaps", [this](Library::CFuture<bool> connected) { return StartMaps(connected.GetValue()); },
        Dispatcher());
}

SDKContextInitResult CEngineContext::StartMaps(bool bSessionConnected)
{
    // After a stop the maps must not be initialized any more. The value is not emitted, as the
    // next continuation sees the same flag and returns.
    if (m_bStopping)
        return ContextInitFailed;
    LogStep("start", "maps");
    m_maps->Initialize();
    m_compactGraphs =
        std::make_unique<MapReader::CompactGraphs>(m_maps->Facade(), *m_maps, m_maps->m_signals, CommonPool());
    // Published through the locator for as long as the maps run; StopCore takes it back before
    // anything else.
    Online::MapManagerLocator::Provide(*m_maps);
    if (bSessionConnected)
        return ContextInitSucceeded;
    // Only a real session can answer false, so the online pointer is set here. The maps are up
    // either way, and the modules are made and started with this result too.
    return m_modules->online->IsSessionOffline() ? ContextInitSessionOffline : ContextInitSessionFailed;
}

void CEngineContext::LoadOfflineMaps()
{
    LogStep("start", "offline maps");
    m_maps->LoadMaps(m_maps->GetAvailableOfflineMaps(Root::CFilePath()));
}

void CEngineContext::Report(SDKContextInitResult result)
{
    // The first outcome wins and later ones are dropped. A plain bool is enough because the
    // reports are made on the engine thread.
    if (std::exchange(m_bReported, true))
        return;
    m_InitSignal.emit(result);
}

void CEngineContext::ReportFailure(const std::exception_ptr& failure)
{
    // Tested here as well as in Report, so that a late failure neither replaces m_failure nor is
    // logged as a failed start. The exception is stored before the report because a waiting
    // constructor rethrows it as soon as it wakes.
    if (m_bReported)
        return;
    MORVA_LOG(Error) << "Context initialization fail with exception: " << Message(failure);
    m_failure = failure;
    Report(ContextInitFailed);
}

// Must be called from outside the engine thread, whose end it waits for. A second call returns at
// once, so an explicit stop followed by the destructor does the work only one time.
void CEngineContext::Deinitialize()
{
    if (m_bStopped)
        return;
    m_bStopped = true;
    if (m_bEngineThread)
    {
        StopTripRecording();
        // Run on the engine thread and waited for, so the flag cannot change in the middle of a
        // start-up continuation: each of them runs either wholly before the stop or sees
        // m_bStopping set.
        OnEngine(
            [this]
            {
                m_bStopping = true;
                // A start-up stopped before its outcome ends as one that failed.
                if (!m_bReported)
                    ReportFailure(std::make_exception_ptr(std::runtime_error("stopped during start-up")));
                StopModules();
            });
        // Posted and not waited for as a handler, since StopCore ends the very dispatcher it runs
        // on; the wait is for the end of the thread.
        EngineDispatcher().RunAsync(Library::CDispatchedHandler::Create("StopEngine", [this] { StopCore(); }));
        Library::CDispatcher::WaitForTermination();
        m_bEngineThread = false;
    }
    // Ended before the modules are released, as traffic, position, the trip log and the resource
    // hand-over were all made with this timer.
    Root::CSingleton<Library::CTimer>::ref().Terminate();
    // Every thread that might still reach a module has been joined.
    m_modules.reset();
    // Its builds ran on the common pool, which has stopped.
    m_compactGraphs.reset();
    // Gives up the context's own share only: whoever still holds a pointer from SharedMaps keeps
    // the object alive.
    m_maps.reset();
    // Comes last, so that no other context can be made while parts of this one remain. Until here,
    // Running and Current still return this context.
    g_running = nullptr;
}

// A trip still open is closed and stored while the modules its closing asks run: only a crash leaves one for the next
// run to pick up. Off the engine thread, which the closing needs.
void CEngineContext::StopTripRecording()
{
    if (!m_modules->waylog)
        return;
    LogStep("stop", "trip log");
    // When the bound runs out, the shutdown goes on and only the log tells of it.
    if (m_modules->waylog->StopTripRecordingAsync().WaitFor(kTripClosingBound) != Library::EFutureStatus::Ready)
        MORVA_LOG(Error) << "The open trip was not closed within " << kTripClosingBound.count()
                         << " ms: it stays for the next run";
}

// The engine thread's last handler: the maps, the pools and the session, the process's own set-up; then the
// dispatcher told to end, the registered singletons deleted and the renderer, in whose context the resource
// managers among them have freed their objects.
void CEngineContext::StopCore()
{
    // Taken back first, so that nothing finds the map manager through the locator while it is
    // being stopped.
    Online::MapManagerLocator::Reset();
    // The compact graphs' builds read the maps.
    if (m_compactGraphs)
        m_compactGraphs->Stop();
    // So do the tasks still on the common pool (a match's pass, a search): the running ones end and the queued ones
    // are dropped before the maps go, and none can be posted after.
    Library::CThreadPoolManager::Deinitialize();
    if (m_maps)
    {
        LogStep("stop", "maps");
        m_maps->Deinitialize();
    }
    // The pointer is cleared together with the stop. The session is stopped after the maps and
    // after StopModules has ended the online clients and online routing that were started on it.
    if (IEngineOnline* const online = std::exchange(m_modules->online, nullptr))
    {
        LogStep("stop", "online session");
        online->StopSession();
    }
    // Once, after the map manager let its streamed maps go.
    Library::COnlineMapCache::Destroy();
    if (m_options.application)
    {
        LogStep("stop", "application files");
        CloseApplicationProcess();
    }
    // Asks the dispatcher to end but does not cut this handler short: the deletions below still
    // run on the engine thread.
    EngineDispatcher().Terminate();
    LogStep("stop", "registered singletons");
    Root::CDeletableBaseObjectSingletonBase::DeleteAll();
    Renderer::CRenderer::Destroy();
    // Undoes the first part of StartCore and so comes after everything else that the engine thread
    // does.
    if (m_options.application)
        CLowTime::TimeDeinitialize();
}

CEngineContext& CEngineContext::Running()
{
    // Read once into a local, so that the pointer tested is the pointer returned even if a context
    // ends in between.
    CEngineContext* const running = g_running;
    if (!running)
        throw std::logic_error("no engine context runs");
    return *running;
}

// The form for callers that can do without an engine: null when there is none, where Running
// throws.
CEngineContext* CEngineContext::Current()
{
    return g_running;
}

// In dependency order: each module is made over those made before it.
void CEngineContext::MakeModules()
{
    const EngineOptions& options = m_options;
    Modules& modules = *m_modules;
    MapReader::CSDKMapReader& facade = m_maps->Facade();
    // StartMaps has run by now, so the compact graphs exist and the pointer handed on is not null.
    if (Makes(options, EModule::Search))
        modules.search = std::make_unique<Search::CSDKSearch>(*m_maps, facade, CommonPool(), m_compactGraphs.get());
    if (Makes(options, EModule::Traffic))
        modules.traffic = std::make_shared<Traffic::CSDKTraffic>(*m_maps, facade, Dispatcher(), Timer(), CommonPool());
    // Traffic is dereferenced untested, because Makes answers yes for Traffic whenever it does for
    // Routing. Position and the trip log below rely on the search module in the same way.
    if (Makes(options, EModule::Routing))
        modules.routing =
            std::make_unique<Routing::CSDKRouting>(RoutingMaps(), *modules.traffic, CommonPool(), Dispatcher());
    if (Makes(options, EModule::Position))
        modules.position = std::make_unique<Position::CSDKPosition>(
            facade, *m_maps, *modules.search->GetReverseGeocoder(), Dispatcher(), Timer(), CommonPool());
    if (Makes(options, EModule::Audio))
    {
        modules.audio = std::make_unique<Audio::CSDKAudio>(CommonPool());
        // Set before StartAudio runs, which looks for a voice right after initializing the module.
        if (!options.voicesFolder.IsEmpty())
            modules.audio->SetVoicesFolder(options.voicesFolder);
    }
    if (Makes(options, EModule::Waylog))
        modules.waylog = std::make_unique<Waylog::CSDKWaylog>(Waylog::WaylogServices{
            *modules.position, *modules.search->GetReverseGeocoder(), Dispatcher(), Timer(), CommonPool(),
            Library::CStorageFolders::GetPath(Library::CStorageFolders::PathWaylog, Root::CFilePath())});
    if (Makes(options, EModule::Resources))
        modules.resources = std::make_unique<CResourceSync>(Timer());
    modules.bGraphics = Makes(options, EModule::Graphics);
    modules.bNavigation = Makes(options, EModule::Navigation);
}

// In the engine's start-up order. Traffic made only for routing's sake stays unstarted: routing reads the entries it
// holds, none until it is started.
void CEngineContext::StartModules()
{
    const EngineOptions& options = m_options;
    Modules& modules = *m_modules;
    if (modules.bGraphics)
    {
        LogStep("start", "graphics");
        CLowGL::GrxInitialize(FontsFolder().c_str(), -1, -1);
    }
    // The online clients are started ahead of the modules below, and online routing ahead of
    // routing and navigation. Each flag is set only after its call has returned, so the stop does
    // not end a step that threw.
    if (modules.online)
    {
        modules.online->StartClients(*this);
        modules.bOnlineClients = true;
    }
    if (modules.position)
    {
        LogStep("start", "position");
        modules.position->Initialize();
    }
    if (modules.search)
    {
        LogStep("start", "search");
        modules.search->Initialize();
    }
    if (modules.routing)
    {
        if (modules.online)
        {
            modules.online->StartRouting(*this);
            modules.bOnlineRouting = true;
        }
        LogStep("start", "routing");
        // The locator is built over the reverse geocoder of search, which was started just above,
        // and is in place before routing initializes. StopModules replaces it with null.
        Routing::RoadLocatorService::Provide(
            std::make_shared<CSearchRoadLocator>(*modules.search->GetReverseGeocoder()));
        modules.routing->Initialize(nullptr);
    }
    if (modules.bNavigation)
    {
        LogStep("start", "navigation");
        StartNavigation();
    }
    if (modules.audio)
    {
        LogStep("start", "audio");
        StartAudio(*modules.audio, *m_maps);
    }
    // Asks and not Makes: with only Routing requested, the module exists but is not initialized
    // here.
    if (modules.traffic && Asks(options, EModule::Traffic))
    {
        LogStep("start", "traffic");
        modules.traffic->Initialize();
    }
    if (modules.resources)
    {
        LogStep("start", "resource timer");
        modules.resources->Start();
    }
    if (Makes(options, EModule::Renderer))
    {
        LogStep("start", "renderer");
        // Throwing here fails the start-up with the earlier modules already running; they stay up
        // until Deinitialize stops them.
        if (options.renderer.view == nullptr)
            throw std::logic_error("CEngineContext: the renderer has no view to draw into");
        StartRenderer(*options.renderer.view, options.renderer.samples);
        // RenderEngine and the stop both go by this flag, so it is set only once the renderer has
        // started.
        modules.bRenderer = true;
    }
    if (Makes(options, EModule::MapViews))
    {
        LogStep("start", "map views");
        // The views' skins and effects create their style classes by name.
        RegisterSkinClasses();
        // Runs after the skin classes are registered, even if StartCore has already run it for an
        // application.
        Root::CRTTI::Init();
        Position::CSDKPosition& position = *modules.position;
        Map::MapViewEngine engine{MapReader(), MapSignals(), Pools(), CommonPool(), position, position.Trajectories(),
                                  Timer(),     Dispatcher()};
        if (modules.search)
        {
            engine.reverseGeocoder = modules.search->GetReverseGeocoder();
            engine.maps = MapServices();
        }
        engine.traffic = ViewTraffic();
        // The navigation pointer is null when navigation was not asked for. The views keep company
        // with modules they do not own, which is why StopModules lets them go first.
        modules.mapViews = std::make_unique<Map::CMapViewManager>(engine, modules.navigation.get());
    }
}

// Made only now: it finds the online services their start-up provided.
void CEngineContext::StartNavigation()
{
    const NavigationOptions& options = m_options.navigation;
    Modules& modules = *m_modules;
    // With no workers configured the pool pointer stays null and is passed on as such.
    if (options.workers > 0)
    {
        modules.navigationPool = std::make_unique<Library::LFThreadPool>("Navigation pool", options.workers);
        modules.navigationPool->TryCreate();
    }
    // Audio is handed over made but not yet started, as StartModules starts it only after
    // navigation. The pointer is null when the options do not ask for audio.
    modules.navigation = std::make_unique<Navigation::CSDKNavigation>(NavigationServicesOfEngine(
        *this, modules.audio.get(), options.reverseGeocoder, modules.navigationPool.get()));
    modules.navigation->Initialize();
    // The feeds join navigation to the trip log, so they are made only when both exist.
    if (modules.waylog)
        modules.waylogFeeds = std::make_unique<WaylogFeeds>(*modules.navigation, *modules.waylog);
}

// In the engine's shutdown order.
void CEngineContext::StopModules()
{
    // Modules are shut down here, but apart from the map views and the feeds their objects stay
    // until Deinitialize has joined the threads, because pool tasks may still reach them. Each
    // step tests its pointer or flag, since a start-up that failed may have left any of them
    // unset.
    Modules& modules = *m_modules;
    if (modules.mapViews)
    {
        LogStep("stop", "map views");
        modules.mapViews.reset();
    }
    if (modules.bRenderer)
    {
        LogStep("stop", "renderer");
        Renderer::CEngine::Destroy();
        modules.bRenderer = false;
    }
    // Exchanged and not just read, so that a repeated pass would not stop the clients twice.
    if (std::exchange(modules.bOnlineClients, false))
        modules.online->StopClients();
    // Goes by the pointer alone, so traffic that was made for routing and never initialized is
    // deinitialized as well.
    if (modules.traffic)
    {
        LogStep("stop", "traffic");
        modules.traffic->Deinitialize();
    }
    if (modules.position)
    {
        LogStep("stop", "position");
        modules.position->StopUpdating();
        modules.position->Deinitialize();
    }
    if (modules.search)
    {
        LogStep("stop", "search");
        modules.search->Deinitialize();
    }
    if (modules.routing)
    {
        if (std::exchange(modules.bOnlineRouting, false))
            modules.online->StopRouting();
        LogStep("stop", "routing");
        modules.routing->Deinitialize();
        // Withdraws the locator built over search's geocoder, long before the search module itself
        // is destroyed.
        Routing::RoadLocatorService::Provide(nullptr);
    }
    if (modules.navigation)
    {
        LogStep("stop", "navigation");
        // The feeds were made over navigation and the trip log, so they go before navigation is
        // shut down.
        modules.waylogFeeds.reset();
        modules.navigation->Deinitialize();
    }
    // Ended only after navigation, which was given this pool. The pool object itself remains until
    // the modules are released.
    if (modules.navigationPool)
        modules.navigationPool->TryInvalidateAndDestroy();
    // Audio follows navigation, which holds a pointer to it.
    if (modules.audio)
    {
        LogStep("stop", "audio");
        StopAudio(*modules.audio);
    }
    if (modules.resources)
    {
        LogStep("stop", "resource timer");
        modules.resources->Stop();
    }
    // Graphics was the first to start and is the last to stop, after the map views and the
    // renderer.
    if (modules.bGraphics)
    {
        LogStep("stop", "graphics");
        CLowGL::GrxDeinitialize();
        modules.bGraphics = false;
    }
}

Library::CDispatcher& CEngineContext::Dispatcher() const
{
    return EngineDispatcher();
}

Library::CTimer& CEngineContext::Timer() const
{
    return Root::CSingleton<Library::CTimer>::ref();
}

Library::CThreadPoolManager& CEngineContext::Pools() const
{
    return Root::CSingleton<Library::CThreadPoolManager>::ref();
}

Library::LFThreadPool& CEngineContext::CommonPool() const
{
    return Library::CThreadPoolManager::CommonThreadPool();
}

// The reference holds until Deinitialize lets the map manager go; a caller that may live longer
// needs SharedMaps.
MapReader::IMapManager& CEngineContext::Maps() const
{
    return *m_maps;
}

std::shared_ptr<MapReader::IMapManager> CEngineContext::SharedMaps() const
{
    return m_maps;
}

MapReader::MapServicesPtr CEngineContext::MapServices() const
{
    return m_maps;
}

MapReader::CSDKMapReader& CEngineContext::MapReader() const
{
    return m_maps->Facade();
}

MapReader::MapSignals& CEngineContext::MapSignals() const
{
    return m_maps->m_signals;
}

RouteCompute::RoutingMaps CEngineContext::RoutingMaps() const
{
    return RouteCompute::RoutingMaps{m_maps->Facade(), *m_maps, MapReader::SharedGraphReader(), MapServices()};
}

// Like the other accessors built on Made, it throws std::logic_error when the module was not made.
// With only Routing asked for, this one and Traffic return a module while Audio throws.
Search::CSDKSearch& CEngineContext::Search() const
{
    return Made(m_modules->search, "search module");
}

Traffic::CSDKTraffic& CEngineContext::Traffic() const
{
    return Made(m_modules->traffic, "traffic module");
}

// Without a traffic module the views get an empty value. Otherwise the online service is looked up
// at each call of the function, not captured once.
Map::MapViewTraffic CEngineContext::ViewTraffic() const
{
    if (!m_modules->traffic)
        return {};
    // The online service starts after the views, when it does.
    return {m_modules->traffic.get(), m_maps.get(), [] { return Online::TrafficServiceLocator::Find(); }};
}

Routing::CSDKRouting& CEngineContext::Routing() const
{
    return Made(m_modules->routing, "routing module");
}

// Hands on what the locator finds, without the check that Made does for modules.
Online::ISDKOnlineComputing* CEngineContext::OnlineRouting() const
{
    return Online::RoutingServiceLocator::Find();
}

Online::ISDKOnlineTraffic* CEngineContext::OnlineTraffic() const
{
    return Online::TrafficServiceLocator::Find();
}

Position::CSDKPosition& CEngineContext::Position() const
{
    return Made(m_modules->position, "position module");
}

Navigation::CSDKNavigation& CEngineContext::Navigation() const
{
    return Made(m_modules->navigation, "navigation module");
}

Audio::CSDKAudio& CEngineContext::Audio() const
{
    return Made(m_modules->audio, "audio module");
}

CResourceSync& CEngineContext::Resources() const
{
    return Made(m_modules->resources, "resource hand-over");
}

Map::CMapViewManager& CEngineContext::MapViews() const
{
    return Made(m_modules->mapViews, "map view manager");
}

Waylog::CSDKWaylog& CEngineContext::Waylog() const
{
    return Made(m_modules->waylog, "trip log");
}

Renderer::CEngine& CEngineContext::RenderEngine() const
{
    // The engine's static pointer is consulted only while the flag says the renderer runs;
    // otherwise Made receives null and throws.
    return Made(m_modules->bRenderer ? Renderer::CEngine::ms_pEngine : nullptr, "renderer");
}

// Waits until the work has run, so the work may refer to the caller's locals. If the dispatcher
// does not run it, the caller gets an exception and not a silent skip.
void CEngineContext::OnEngine(const std::function<void()>& work) const
{
    if (!EngineDispatcher().RunSync(Library::CDispatchedHandler::Create("Engine", work)))
        throw std::runtime_error("CEngineContext: the engine thread did not run the work");
}
}  // namespace Context
