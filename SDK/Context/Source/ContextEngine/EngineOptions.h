#pragma once

#include "Root/Source/String/CFilePath.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace PAL
{
class CVirtualClock;
}  // namespace PAL

namespace PAL::Graphics
{
class IHostView;
}  // namespace PAL::Graphics

namespace Search
{
class ISDKReverseGeocoder;
}  // namespace Search

namespace Context
{
class IEngineOnline;

// The modules an engine context makes beside the dispatcher, the timer, the worker pools and the map manager, which
// it always has. A module brings the modules it is made over: routing brings search and traffic, position brings
// search, navigation brings position and routing, the trip log position. Search starts whenever it is made; traffic
// brought by routing only is made but not started.
enum class EModule
{
    Search,
    Traffic,
    Routing,
    Position,
    // Over position, routing, search and traffic, and audio when that is made too.
    Navigation,
    Audio,
    // The repeating hand-over of the resources loaded in the background, for the renderer.
    Resources,
    // The graphics layer: the font layer over the resources' fonts folder, for the renderer and the texts it draws.
    Graphics,
    // The renderer on the options' host view and the engine that draws frames over it, on the engine thread.
    Renderer,
    // Over position: the map view manager, whose views on host views make the renderer and its engine as they need
    // them; lane-assist views when navigation is made too.
    MapViews,
    // Over position and search: the trip log, in the waylog storage folder, fed by the position module and, when
    // navigation is made too, told the vehicle and the country of the current street. It records only when told.
    Waylog,
};

// What the navigation module works with in place of the engine's own.
struct NavigationOptions
{
    // Asked for the road at a position instead of the search module's; it must outlive the context.
    Search::ISDKReverseGeocoder* reverseGeocoder = nullptr;
    // The workers of a pool of navigation's own, for its analyzers' work; the common pool for 0.
    size_t workers = 0;
};

// What the renderer draws into.
struct RendererOptions
{
    // The view whose OpenGL ES context the renderer makes; it must outlive the context.
    PAL::Graphics::IHostView* view = nullptr;
    // The samples of a multisampled frame; none for 0.
    int samples = 0;
};

// The folders of an application's engine (the public interface's start). With them the engine sets the process up
// itself at start-up and takes it down again at shutdown: the class registry and the clock, the file roots (the
// resources as the bundle, the override folder's files in place of theirs, the platform's writable root kept), the
// logging set-up and the settings store read from the resources, and the network layer. Once its modules have
// started, it loads every offline map of the maps storage folder. Without them the host or the test sets the process
// up and loads the maps it wants.
struct ApplicationFolders
{
    // The framework's own resources.
    Root::CFilePath resourceRoot;
    // Files that replace resources of the same relative path; none when empty.
    Root::CFilePath overrideRoot{};
};

struct EngineOptions
{
    // The engine's modules, all but the resource hand-over, the graphics layer and the renderer.
    std::vector<EModule> modules = {EModule::Search,   EModule::Traffic,    EModule::Routing,
                                    EModule::Position, EModule::Navigation, EModule::Audio};
    // Installed before anything starts and until everything has stopped; null for the host's clocks. It must
    // outlive the context.
    PAL::CVirtualClock* virtualClock = nullptr;
    // The audio module's voices, instead of the voices storage folder. Initialised, so that g++ lets designated
    // initializers leave it out.
    Root::CFilePath voicesFolder{};
    // The workers of the common pool; its default count for 0.
    size_t commonWorkers = 0;
    NavigationOptions navigation{};
    RendererOptions renderer{};
    // The online services, in the steps IEngineOnline names; none for an offline engine. It must outlive the context.
    IEngineOnline* online = nullptr;
    std::optional<ApplicationFolders> application{};
};
}  // namespace Context
