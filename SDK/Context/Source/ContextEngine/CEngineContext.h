#pragma once

#include "Context/Source/ContextEngine/EngineOptions.h"

#include "Library/Source/Dispatcher/CIdleBarrier.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "PAL/System/ClockSource.h"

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
// Start-up: the map manager, the graphics layer, the online services, then position, search, routing, navigation
// (made now, over what the online services provided), audio, traffic, the resource hand-over, the renderer and the
// map view manager. Shutdown: the map views, the renderer's engine, the online services, traffic, position, search,
// routing, navigation, audio, the resource hand-over, the graphics layer, then the map manager and the pools, and once
// the dispatcher is told to end, the registered singletons and the renderer. Each step is named in the log
// ("Engine start: routing"). The trip log is made with the modules but neither started nor stopped: it records only
// between its own start and stop, and goes with the context once every thread has ended, a trip it had open left in
// its file for the next run.
//
//   Context::CEngineContext engine({.modules = {Context::EModule::Routing}});   // routing with search and traffic
//   engine.Maps().LoadOfflineMaps(Root::CFilePath(), {});
//   engine.Routing().Compute(id, requests, settings);
//
// With a virtual clock in the options, the context installs it before anything starts and every wait of the engine
// reads it; Idle() tells when the clock may move (Library::CIdleBarrier).
//
// Two threads by name: the engine thread, the dispatcher's ("CDispatcher"), the one thread that is main
// (CLowThread::ThreadIsMain), where start-up, shutdown, the modules' engine work and the renderer's frames run; and the
// UI thread, the host's, which makes and destroys the context and hands it work (OnEngine), and to which the public
// interface will hand its callbacks over. Made and destroyed on a thread other than the engine thread.
// Throws std::logic_error while another context runs, and std::runtime_error when the dispatcher does not start.
class CEngineContext
{
public:
    explicit CEngineContext(EngineOptions options = {});
    ~CEngineContext();
    CEngineContext(const CEngineContext&) = delete;
    CEngineContext& operator=(const CEngineContext&) = delete;

    // The context that runs; throws std::logic_error "no engine context runs" while none does.
    static CEngineContext& Running();

    Library::CDispatcher& Dispatcher() const;
    Library::CTimer& Timer() const;
    Library::CThreadPoolManager& Pools() const;
    // The common pool the context starts and stops, the executor of the engine's background work.
    Library::LFThreadPool& CommonPool() const;
    const Library::CIdleBarrier& Idle() const { return m_idle; }

    MapReader::IMapManager& Maps() const;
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

    // Start-up and shutdown of the modules, on the dispatcher thread.
    void MakeModules(const EngineOptions& options);
    void StartModules(const EngineOptions& options);
    void StartNavigation(const NavigationOptions& options);
    void StopModules();
    // What has started stops, the engine thread last; also when start-up failed.
    void Shutdown();

    // Before anything starts and until everything has stopped.
    std::optional<PAL::CInstalledClock> m_clock;
    const Library::CIdleBarrier m_idle;
    std::shared_ptr<MapReader::MapManagerImpl> m_maps;
    std::unique_ptr<MapReader::CompactGraphs> m_compactGraphs;
    std::unique_ptr<Modules> m_modules;
    bool m_bEngineThread = false;
};
}  // namespace Context
