#pragma once

#include "Context/Source/ContextEngine/EngineOptions.h"
#include "Context/Source/ContextEngine/SDKContextInitResult.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "PAL/System/ClockSource.h"
#include "PAL/System/Sigslot.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace Audio
{
class CSDKAudio;
}  // namespace Audio

namespace Library
{
class CDispatcher;
class CThreadPoolManager;
class CTimer;
class LFThreadPool;
}  // namespace Library

namespace Map
{
class CMapViewManager;
struct MapViewTraffic;
}  // namespace Map

namespace MapReader
{
class CompactGraphs;
class CSDKMapReader;
class IMapManager;
class MapManagerImpl;
struct MapSignals;
}  // namespace MapReader

namespace Navigation
{
class CSDKNavigation;
}  // namespace Navigation

namespace Position
{
class CSDKPosition;
}  // namespace Position

namespace Renderer
{
class CEngine;
}  // namespace Renderer

namespace Online
{
class ISDKOnlineComputing;
class ISDKOnlineTraffic;
}  // namespace Online

namespace RouteCompute
{
struct RoutingMaps;
}  // namespace RouteCompute

namespace Routing
{
class CSDKRouting;
}  // namespace Routing

namespace Search
{
class CSDKSearch;
}  // namespace Search

namespace Traffic
{
class CSDKTraffic;
}  // namespace Traffic

namespace Waylog
{
class CSDKWaylog;
}  // namespace Waylog

namespace Context
{
class CResourceSync;

// The engine: the one place where its modules are made, each handed the collaborators it needs when it is made,
// started in the engine's start-up order and stopped in its shutdown order. It starts the dispatcher thread and the
// worker pools and stops them last; it owns the map manager with its facade and the search, traffic, routing,
// position, navigation and audio modules and the trip log (those the options name), the resource hand-over and the
// renderer, and starts and stops the online services it is given. One context runs at a time: it is the process's,
// which the modules' SharedInstance() entries hand out (SharedInstances.cpp).
//
// Start-up runs on the engine thread in two phases joined by a future. The core: the pools, the process's files,
// logging, network and settings (EngineOptions::application), the online map cache, the map manager and the online
// session, whose first connection attempt is awaited without blocking the engine thread; once it has answered, the
// map manager starts and the modules' phase follows: the modules made, the graphics layer, the online clients,
// position, search, routing (after the online routing service), navigation (made now, over what the online services
// provided), audio, traffic, the resource hand-over, the renderer, the map view manager and, for an application, the
// loading of every offline map. The outcome is emitted once through m_InitSignal: 0 to 2 leave a running engine
// (the session connected, failed, or is offline: the engine works on its offline maps either way), 3 a start-up that
// failed, logged as "Context initialization fail with exception: " and its message; what started before the failure
// stays started until Deinitialize.
//
// Shutdown: the map views, the renderer's engine, the online clients, traffic, position, search, routing, navigation,
// audio, the resource hand-over, the graphics layer; then the core on the engine thread while the caller waits for it
// to end: the common pool (its running tasks end, its queued ones are dropped: none reads a map that has gone), the
// map manager, the online session, the online map cache, the process's settings, network and files, the dispatcher,
// the registered singletons and the renderer. Each step is named in the log
// ("Engine start: routing"). The trip log is made with the modules but neither started nor stopped: it records only
// between its own start and stop, and goes with the context once every thread has ended, a trip it had open left in
// its file for the next run.
//
//   Context::CEngineContext engine({.modules = {Context::EModule::Routing}});   // routing with search and traffic
//   engine.Maps().LoadOfflineMaps(Root::CFilePath(), {});
//   engine.Routing().Compute(id, requests, settings);
//
//   auto engine = std::make_unique<Context::CEngineContext>(options, Context::CEngineContext::kStartLater);
//   engine->m_InitSignal.connect(&receiver, &CReceiver::Started);   // on the engine thread
//   engine->Initialize();                                            // returns at once
//   ...
//   engine->Deinitialize();                                          // returns once the engine thread has ended
//
// With a virtual clock in the options, the context installs it before anything starts and every wait of the engine
// reads it; Idle() tells when the clock may move (Library::CIdleBarrier).
//
// Two threads by name: the engine thread, the dispatcher's ("CDispatcher"), the one thread that is main
// (CLowThread::ThreadIsMain), where start-up, shutdown, the modules' engine work and the renderer's frames run; and the
// UI thread, the host's, which makes, starts, stops and destroys the context and hands it work (OnEngine), and to
// which the public interface hands its callbacks over. Made and destroyed on a thread other than the engine thread.
// Throws std::logic_error while another context runs, and std::runtime_error when the dispatcher does not start.
class CEngineContext
{
public:
    struct StartLater
    {
    };
    static constexpr StartLater kStartLater{};

    // Starts and returns once started (0 to 2); throws what made start-up fail.
    explicit CEngineContext(EngineOptions options = {});
    // Made without starting anything: Initialize starts it.
    CEngineContext(EngineOptions options, StartLater);
    // Deinitialize, when it has not run.
    ~CEngineContext();
    CEngineContext(const CEngineContext&) = delete;
    CEngineContext& operator=(const CEngineContext&) = delete;

    // Creates the dispatcher thread (or takes the one that runs) and queues the start-up; returns at once. Once; throws
    // std::logic_error when called again, std::runtime_error when the thread does not start.
    void Initialize();
    // Stops what has started, in the engine's shutdown order, and returns once the engine thread has ended; nothing
    // when the context was never started or has stopped already. Never on the engine thread.
    void Deinitialize();

    // Emitted once per Initialize, on the engine thread, with the outcome of the start-up.
    sigslot::signal<const SDKContextInitResult> m_InitSignal;

    // The context that runs (from its construction to its Deinitialize); throws std::logic_error "no engine context
    // runs" while none does.
    static CEngineContext& Running();
    // The same, null while none runs.
    static CEngineContext* Current();

    Library::CDispatcher& Dispatcher() const;
    Library::CTimer& Timer() const;
    Library::CThreadPoolManager& Pools() const;
    // The common pool the context starts and stops, the executor of the engine's background work.
    Library::LFThreadPool& CommonPool() const;
    const Library::CIdleBarrier& Idle() const { return m_idle; }

    // Made with the context, started once the online session has answered.
    MapReader::IMapManager& Maps() const;
    // The same, for what keeps the map manager while it lives.
    std::shared_ptr<MapReader::IMapManager> SharedMaps() const;
    // The maps' services, through which what was read from a map reads on (a map file bundle, a graph element).
    MapReader::MapServicesPtr MapServices() const;
    // The map manager itself, whose class is the map reader's own: for the engine's tests and benchmarks.
    MapReader::MapManagerImpl& Manager() const { return *m_maps; }
    MapReader::CSDKMapReader& MapReader() const;
    // The loaded maps' compact routing graphs, built on the common pool when first asked for.
    MapReader::CompactGraphs& CompactGraphs() const { return *m_compactGraphs; }
    // The maps' notices (loaded, unloaded, updated), which readers of map data follow.
    MapReader::MapSignals& MapSignals() const;
    // What routing reads: the facade, the map manager, the graph reader and the maps' services.
    RouteCompute::RoutingMaps RoutingMaps() const;

    // Each throws std::logic_error when the options did not ask for the module (nor for one that needs it).
    Search::CSDKSearch& Search() const;
    Traffic::CSDKTraffic& Traffic() const;
    // What the map views' traffic layers draw from; all empty without the traffic module.
    Map::MapViewTraffic ViewTraffic() const;
    Routing::CSDKRouting& Routing() const;
    // The online routing service the online services provide while they run; null without one.
    Online::ISDKOnlineComputing* OnlineRouting() const;
    // The online traffic service the same way.
    Online::ISDKOnlineTraffic* OnlineTraffic() const;
    Position::CSDKPosition& Position() const;
    // Made once start-up reaches it.
    Navigation::CSDKNavigation& Navigation() const;
    Audio::CSDKAudio& Audio() const;
    CResourceSync& Resources() const;
    // The renderer's engine, for the engine thread.
    Renderer::CEngine& RenderEngine() const;
    // Made once start-up reaches it.
    Map::CMapViewManager& MapViews() const;
    Waylog::CSDKWaylog& Waylog() const;

    // Runs the work on the dispatcher thread and returns once it ran (at once on the dispatcher thread); what it
    // throws is thrown here. Throws std::runtime_error when the dispatcher did not run it.
    void OnEngine(const std::function<void()>& work) const;

private:
    struct Modules;

    // Start-up's phases, on the dispatcher thread: the core up to the session's answer, then the modules.
    void Start();
    Library::CFuture<SDKContextInitResult> StartCore();
    SDKContextInitResult StartMaps(bool bSessionConnected);
    void MakeModules();
    void StartModules();
    void StartNavigation();
    void LoadOfflineMaps();
    // Emits the outcome, once.
    void Report(SDKContextInitResult result);
    void ReportFailure(const std::exception_ptr& failure);
    // Shutdown's phases: the trip log's open trip closed, on the caller's thread; then, on the dispatcher thread, what
    // the modules' phase started, then the core, the engine thread's last handler.
    void StopTripRecording();
    void StopModules();
    void StopCore();

    const EngineOptions m_options;
    // Before anything starts and until everything has stopped.
    std::optional<PAL::CInstalledClock> m_clock;
    const Library::CIdleBarrier m_idle;
    std::shared_ptr<MapReader::MapManagerImpl> m_maps;
    std::unique_ptr<MapReader::CompactGraphs> m_compactGraphs;
    std::unique_ptr<Modules> m_modules;
    // The caller's: Initialize ran, the engine thread runs, Deinitialize ended.
    bool m_bInitialized = false;
    bool m_bEngineThread = false;
    bool m_bStopped = false;
    // The engine thread's: the outcome was emitted; shutdown began, so that a session's late answer starts nothing.
    bool m_bReported = false;
    bool m_bStopping = false;
    // What made start-up fail, for the constructor that waits for the outcome.
    std::exception_ptr m_failure;
};
}  // namespace Context
