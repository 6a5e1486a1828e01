#include "MorvaHost/MapCommand.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/FrameColours.h"
#include "MorvaHost/GestureScript.h"
#include "MorvaHost/MapLoad.h"
#include "MorvaHost/RouteComputation.h"
#include "MorvaHost/RouteSvg.h"
#include "MorvaHost/RoutingSession.h"

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/PointTiles/PointTileCaches.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Tiles/CRoadGroupManager.h"
#include "Map/Source/Map/Groups/World/Route/CRouteGroup.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/MapModel/CSDKMapModel.h"
#include "Map/Source/Map/Utils/Path/CPathGeometryManager.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Map/Source/Map/Window/C3DWindow.h"

#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Position/Source/Position/Module/CSDKPosition.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Renderer/Source/Terrain/C3DMapHeightmap.h"
#include "Renderer/Source/Terrain/CHeightmapManager.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/Graphics/GL/CPngHostView.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace MorvaHost
{
namespace
{
constexpr double kPi = 3.14159265358979;
constexpr std::chrono::milliseconds kFrameStep{40};
// Longer than a double tap's interval.
constexpr std::chrono::milliseconds kFingersRest{400};
// The developer GUI sizes its windows on its third frame.
constexpr int kGuiFrames = 3;
constexpr int kRoadLoadFrames = 200;

// The developer GUI the window makes shows its panels and the "Map view" window, the stored GUI values kept as they
// were.
std::unique_ptr<C3DWindow> MakeWindow(Renderer::CEngine& engine, bool gui)
{
    if (!gui)
        return std::make_unique<C3DWindow>(engine, /*withGui=*/false);
    Library::CSettings& settings = Root::CSingleton<Library::CSettings>::ref();
    const Root::CString visible(settings[Library::MapGuiVisible]);
    const Root::CString views(settings[Library::MapGuiViews]);
    settings[Library::MapGuiVisible] = Root::CString("1");
    settings[Library::MapGuiViews] = Root::CString("Basic Renderer Stats\nMap view\nLog");
    auto window = std::make_unique<C3DWindow>(engine, /*withGui=*/true);
    settings[Library::MapGuiVisible] = visible;
    settings[Library::MapGuiViews] = views;
    return window;
}

// The skin, the terrain and the map window with its view over the engine's renderer, made on the engine's thread and
// undone there in reverse order.
struct MapScene
{
    MapScene(const MapArguments& arguments, Context::CEngineContext& context, PAL::Graphics::CPngHostView& host)
        : host(host)
    {
        skins = std::make_shared<Library::CSkinManager>();
        if (!skins->Init(Root::CFilePath("res/skin/skin_config.xml")) ||
            !skins->SetActiveSkin({Root::CString(arguments.skin.c_str())}, false))
        {
            failure = "the skin set \"" + arguments.skin + "\" cannot be read from res/skin/skin_config.xml";
            for (const std::string& problem : skins->GetProblems())
                failure += "; " + problem;
            return;
        }
        const std::optional<FrameColours> colours = ReadFrameColours(*skins, failure);
        if (!colours)
            return;
        Renderer::CEngine& engine = context.RenderEngine();
        engine.m_dwClearColor = colours->background;
        Position::CSDKPosition& position = context.Position();
        cells = std::make_unique<CHeightmapManager>();
        heightmap = std::make_unique<C3DMapHeightmap>(*cells, context.MapReader(), context.MapSignals());
        pointTiles =
            std::make_unique<Map::PointTileCaches>(context.MapSignals(), context.Pools(), context.CommonPool());
        roadTiles = std::make_unique<Map::CRoadGroupManager>(context.MapSignals(), context.Pools());
        pathGeometries = std::make_unique<Map::CPathGeometryManager>(context.MapSignals(), context.Pools());
        window = MakeWindow(engine, arguments.gui);
        Map::MapViewServices services{engine,
                                      skins,
                                      *heightmap,
                                      context.MapReader(),
                                      context.MapSignals(),
                                      *pointTiles,
                                      *roadTiles,
                                      *pathGeometries,
                                      position,
                                      position.Trajectories(),
                                      context.Timer(),
                                      context.Dispatcher()};
        services.gui = window->GetGui();
        services.model = &model;
        const Library::CSize size{arguments.width, arguments.height};
        view = std::make_shared<C3DMapView>(services, size, Renderer::CView::HaStretch, Renderer::CView::VaStretch,
                                            Library::TMargin<float>{});
        window->SetMainView(size, view);
    }
    ~MapScene()
    {
        view.reset();
        window.reset();
        roadTiles.reset();
        // The ribbons' buffers go while the renderer still lives.
        if (pathGeometries)
            pathGeometries->ClearAllHolders();
        pathGeometries.reset();
        pointTiles.reset();
        heightmap.reset();
        cells.reset();
        if (skins)
            skins->Destroy();
    }
    MapScene(const MapScene&) = delete;
    MapScene& operator=(const MapScene&) = delete;

    PAL::Graphics::CPngHostView& host;
    std::string failure;  // empty when the view is made
    std::shared_ptr<Library::CSkinManager> skins;
    std::unique_ptr<CHeightmapManager> cells;
    std::unique_ptr<C3DMapHeightmap> heightmap;
    std::unique_ptr<Map::PointTileCaches> pointTiles;
    std::unique_ptr<Map::CRoadGroupManager> roadTiles;
    std::unique_ptr<Map::CPathGeometryManager> pathGeometries;
    // The routes drawn.
    Map::CSDKMapModel model;
    std::unique_ptr<C3DWindow> window;
    std::shared_ptr<C3DMapView> view;
};

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

void PlaceCamera(C3DMapView& view, const MapArguments& arguments, const Library::LONGPOSITION& mapCentre)
{
    Map::CViewCamera& camera = view.GetViewCamera();
    const Library::DOUBLEPOSITION centre =
        arguments.latitude ? Library::DOUBLEPOSITION(*arguments.longitude * 1e5, *arguments.latitude * 1e5)
                           : Library::DOUBLEPOSITION(mapCentre.lX, mapCentre.lY);
    camera.SetPosition(centre, {});
    camera.SetDistance(view.ConvertZoomLevelToDistance(static_cast<float>(arguments.zoom)), {});
    camera.SetRotation(static_cast<float>(arguments.rotation * kPi / 180.0), {});
    camera.SetTilt(static_cast<float>((arguments.tilt - 90.0) * kPi / 180.0), {});
}

std::string Camera(const C3DMapView& view)
{
    const Map::CViewCamera& camera = view.GetViewCamera();
    const Library::DOUBLEPOSITION centre = camera.GetPosition();
    char text[200];
    std::snprintf(text, sizeof(text), "centre %.5f, %.5f, zoom %.2f (distance %.0f), rotation %.1f, tilt %.1f",
                  centre.lY * 1e-5, centre.lX * 1e-5, static_cast<double>(view.GetZoomLevel()),
                  static_cast<double>(camera.GetDistance()), Degrees(camera.GetRotation()),
                  Degrees(camera.GetTilt()) + 90.0);
    return text;
}

void PrintView(const C3DMapView& view)
{
    std::printf("camera: %s\n", Camera(view).c_str());
    const int lod = view.GetLod();
    std::printf("level of detail: %d (%s)\n", lod, lod == 0 ? "the flat map" : "the globe");
    const Library::LONGRECT& area = view.GetMaxVisibleArea();
    if (area.IsValid())
        std::printf("visible area: %.5f, %.5f to %.5f, %.5f\n", area.lBottom * 1e-5, area.lLeft * 1e-5,
                    area.lTop * 1e-5, area.lRight * 1e-5);
    else
        std::printf("visible area: none\n");
    std::string drawn;
    for (const std::unique_ptr<Renderer::CGeometryGroup>& layer : view.GetGroups())
    {
        if (!layer->m_bEnabled)
            continue;
        const char* name = Map::LayerKindName(Map::CGeometryGroupToggler::GetGroupByClassInfo(layer->GetClassInfo()));
        drawn += std::string(drawn.empty() ? "" : ", ") +
                 (name != nullptr ? name : layer->GetClassInfo()->GetClassName().GetBuffer());
        if (dynamic_cast<const Map::CRoadsGroup*>(layer.get()) != nullptr)
            drawn += " (" + std::to_string(layer->m_vecObjects.size()) + " road tiles)";
        if (const auto* routes = dynamic_cast<const Map::CRouteGroup*>(layer.get()))
            drawn += " (" + std::to_string(routes->GetDrawCalls().size()) + " ribbons)";
    }
    std::printf("layers drawn: %s\n", drawn.empty() ? "none" : drawn.c_str());
}

// Only the named kinds switched on; a named kind this build has no layer of is said so.
void ChooseLayers(C3DMapView& view, const std::vector<std::string>& names)
{
    std::string missing;
    for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
    {
        const auto group = static_cast<Map::EGeometryGroup>(kind);
        const bool wanted = std::find(names.begin(), names.end(), Map::LayerKindName(group)) != names.end();
        const Root::CClassInfo* classInfo = Map::CGeometryGroupToggler::GetGroupClassInfo(group);
        if (wanted && (classInfo == nullptr || view.GetGeometryGroupByClass(classInfo) == nullptr))
            missing += std::string(missing.empty() ? "" : ", ") + Map::LayerKindName(group);
        view.ToggleGeometryGroup(group, wanted);
    }
    if (!missing.empty())
        std::printf("layers: no layer of %s in this build yet\n", missing.c_str());
}

const char* LabelKind(Map::ELabelType type)
{
    switch (type)
    {
    case Map::ELabelType::LtRoute:
        return "route";
    case Map::ELabelType::LtSpeedCam:
        return "speed camera";
    case Map::ELabelType::LtPoi:
        return "POI";
    case Map::ELabelType::LtCityCenter:
        return "city centre";
    case Map::ELabelType::LtMapPosition:
        return "map position";
    case Map::ELabelType::LtMapMarker:
        return "map marker";
    case Map::ELabelType::LtSmartLabel:
        return "smart label";
    case Map::ELabelType::LtNone:
        break;
    }
    return "nothing";
}

void PrintPicked(const C3DMapView& view, const Library::CPointerEventArgs& tap)
{
    std::string picked;
    for (const Map::CScreenLabel& label : view.ObjectsAtPoint(Library::Point2i(tap.m_iX, tap.m_iY)))
    {
        char text[120];
        std::snprintf(text, sizeof(text), "%s%s at %.5f, %.5f", picked.empty() ? "" : "; ", LabelKind(label.GetType()),
                      label.GetPosition().lY * 1e-5, label.GetPosition().lX * 1e-5);
        picked += text;
    }
    std::printf("tap %d,%d: %s\n", tap.m_iX, tap.m_iY, picked.empty() ? "nothing, no map under it" : picked.c_str());
}

class FrameTimes
{
public:
    void Add(int64_t nanoseconds)
    {
        m_nSum += nanoseconds;
        m_nLongest = std::max(m_nLongest, nanoseconds);
        ++m_nCount;
    }
    void Print() const
    {
        std::printf(
            "frames: %d, %lld ms apart on the engine's clock, drawn in %.2f ms on average, %.2f ms the longest\n",
            m_nCount, static_cast<long long>(kFrameStep.count()),
            m_nCount == 0 ? 0.0 : static_cast<double>(m_nSum) / m_nCount / 1e6, static_cast<double>(m_nLongest) / 1e6);
    }

private:
    int64_t m_nSum = 0;
    int64_t m_nLongest = 0;
    int m_nCount = 0;
};

// Whether the roads layer holds every road cell in view, or draws none (switched off, or the camera too high).
bool RoadsLoaded(C3DMapView& view)
{
    auto* roads = dynamic_cast<Map::CRoadsGroup*>(view.GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
    if (roads == nullptr || !roads->m_bEnabled)
        return true;
    return roads->GetLoadStatus({MapReader::Lod::FromNew(view.GetLod())}).front() >= 1.0f;
}

// The roads read on the workers and upload within a budget per frame: frames at rest, uncounted, until the roads in
// view are loaded, so that the picture shows them; false when they are not after kRoadLoadFrames.
bool LoadRoads(Context::CEngineContext& context, MapScene& scene)
{
    for (int k = 0; k < kRoadLoadFrames; ++k)
    {
        context.OnEngine([&] { scene.window->Update(static_cast<float>(kFrameStep.count()) / 1000.0f); });
        if (!context.Idle().WaitForIdle())
            return false;
        bool loaded = false;
        context.OnEngine([&] { loaded = RoadsLoaded(*scene.view); });
        if (loaded)
            return true;
    }
    return false;
}

bool RunFrames(const MapArguments& arguments, Context::CEngineContext& context, MapScene& scene)
{
    C3DMapView& view = *scene.view;
    const std::vector<std::vector<ScriptedEvent>> events = GestureEvents(
        arguments.gestures, arguments.frames, arguments.width, arguments.height, CLowDevice::DeviceGetScaleFactor());
    FrameTimes times;
    const auto frame = [&](const std::vector<ScriptedEvent>& sent)
    {
        std::vector<Library::CPointerEventArgs> taps;
        for (const ScriptedEvent& scripted : sent)
        {
            if (scripted.rest)
                CommandClock::Advance(kFingersRest);
            context.OnEngine(
                [&]
                {
                    Library::CPointerEventArgs event = scripted.event;
                    event.m_dwTime = CLowTime::TimeGetTickApp();
                    scene.window->PointerEvent(event);
                });
            if (scripted.tap)
                taps.push_back(scripted.event);
        }
        CommandClock::Advance(kFrameStep);
        context.OnEngine(
            [&]
            {
                // The engine's clock stands still within a frame: its drawing time is the host's.
                const auto start = std::chrono::steady_clock::now();
                scene.window->Update(static_cast<float>(kFrameStep.count()) / 1000.0f);
                times.Add(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start)
                              .count());
                for (const Library::CPointerEventArgs& tap : taps)
                    PrintPicked(view, tap);
            });
    };
    // The first frames place the camera; the GUI sizes its windows over them.
    for (int k = 0; k < (arguments.gui ? kGuiFrames : 1); ++k)
        frame({});
    if (!LoadRoads(context, scene))
    {
        std::printf("map failed: the roads in view did not load within %d frames\n", kRoadLoadFrames);
        return false;
    }
    const bool animated = arguments.frames > 1;
    for (size_t k = 0; k < events.size(); ++k)
    {
        if (events[k].empty() && !animated)
            continue;
        frame(events[k]);
        if (!animated)
            continue;
        const std::string file = FramePicture(arguments.picture, static_cast<int>(k) + 1);
        bool written = false;
        context.OnEngine([&] { written = scene.host.WriteTo(file); });
        if (!written)
        {
            std::printf("map failed: the picture could not be written to %s\n", file.c_str());
            return false;
        }
        context.OnEngine([&] { std::printf("frame %zu: %s, %s\n", k + 1, file.c_str(), Camera(view).c_str()); });
    }
    context.OnEngine([&] { PrintView(view); });
    times.Print();
    if (animated)
        return true;
    bool written = false;
    context.OnEngine([&] { written = scene.host.Write(); });
    if (!written)
    {
        std::printf("map failed: the picture could not be written to %s\n", arguments.picture.c_str());
        return false;
    }
    std::printf("picture: %s, %dx%d\n", arguments.picture.c_str(), arguments.width, arguments.height);
    return true;
}
// The primary route and its alternatives into the map model the route layer draws.
void ShowRoutes(Map::CSDKMapModel& model, const ComputedRoutes& routes)
{
    const std::lock_guard lock(model.m_lock);
    if (routes.primary)
    {
        Map::CMapRoute shown(Map::CMapObject{}, routes.primary, Map::ERouteDisplay::Primary);
        model.AddObjectImpl(shown);
        std::printf("route shown: %.0f m\n", routes.primary->Length());
    }
    for (const std::shared_ptr<Routing::IRoute>& alternative : routes.alternatives)
    {
        Map::CMapRoute shown(Map::CMapObject{}, alternative, Map::ERouteDisplay::Alternative);
        model.AddObjectImpl(shown);
        std::printf("alternative shown: %.0f m\n", alternative->Length());
    }
}
}  // namespace

bool DrawMap(const MapArguments& arguments)
{
    try
    {
        const CommandClock clock(/*virtualClock=*/true);
        PAL::Graphics::CPngHostView host(arguments.picture, arguments.width, arguments.height);
        std::vector<Context::EModule> modules{Context::EModule::Position, Context::EModule::Renderer};
        if (arguments.route)
            modules.push_back(Context::EModule::Routing);
        RoutingSession routing(modules, {.view = &host});
        SearchSession& session = routing.Search();
        if (!session.HasMaps())
        {
            std::printf("map failed: %s\n", NoMapLoaded().c_str());
            return false;
        }
        const ComputedRoutes routes =
            arguments.route ? ComputeRoutesBetween(routing, *arguments.route, arguments.alternatives) : ComputedRoutes{};
        Context::CEngineContext& context = session.Engine();
        std::unique_ptr<MapScene> scene;
        context.OnEngine(
            [&]
            {
                scene = std::make_unique<MapScene>(arguments, context, host);
                if (!scene->failure.empty())
                    return;
                PlaceCamera(*scene->view, arguments, session.Centre());
                ShowRoutes(scene->model, routes);
                if (arguments.layers)
                    ChooseLayers(*scene->view, *arguments.layers);
            });
        bool drawn = false;
        if (!scene->failure.empty())
            std::printf("map failed: %s\n", scene->failure.c_str());
        else
            drawn = RunFrames(arguments, context, *scene);
        context.OnEngine([&] { scene.reset(); });
        return drawn;
    }
    catch (...)
    {
        std::printf("map failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
