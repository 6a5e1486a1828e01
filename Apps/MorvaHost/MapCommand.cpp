#include "MorvaHost/MapCommand.h"

#include "MorvaHost/CommandClock.h"
#include "MorvaHost/FrameColours.h"
#include "MorvaHost/GestureScript.h"
#include "MorvaHost/MapDrive.h"
#include "MorvaHost/MapLoad.h"
#include "MorvaHost/MapObjectsShown.h"
#include "MorvaHost/MapTrafficFile.h"
#include "MorvaHost/PickedObjects.h"
#include "MorvaHost/RouteComputation.h"
#include "MorvaHost/RouteSvg.h"
#include "MorvaHost/RoutingSession.h"
#include "MorvaHost/ShaderFailure.h"
#include "MorvaHost/TappedRoad.h"

#include "Map/Source/LayerLinks/MapLayerLinks.h"
#include "Map/Source/Map/Debug/RoadElement/CRoadElementLogModel.h"
#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/City/3DMapLandMark/CLandMarkGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Groups/World/Route/CJunctionsGroup.h"
#include "Map/Source/Map/Groups/World/Route/CRouteGroup.h"
#include "Map/Source/Map/Groups/World/SmartLabels/Layer/SmartLabelGroup.h"
#include "Map/Source/Map/Groups/World/Traffic/CTrafficGroup.h"
#include "Map/Source/Map/MapModel/CMapRoute.h"
#include "Map/Source/Map/MapModel/ISDKMapModel.h"
#include "Map/Source/Map/Views/C3DMapView.h"
#include "Map/Source/Map/Views/Camera/CCameraPositionValues.h"
#include "Map/Source/MapView/CSDKMapView.h"
#include "Map/Source/MapViewManager/CMapViewManager.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Renderer/Source/3D/Engine/CEngine.h"
#include "Renderer/Source/3D/Resources/Effects/CEffect.h"
#include "Renderer/Source/3D/Resources/Shaders/CShader.h"
#include "Renderer/Source/Skin/CSkinManager.h"
#include "Routing/Source/Routing/Track/Route/IRoute.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Async/ErrorText.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/Graphics/GL/CPngHostView.h"
#include "PAL/Graphics/LowFonts/CLowFont.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"

#include <algorithm>
#include <chrono>
#include <cmath>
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
constexpr int kLoadFrames = 200;
// The effect of the roads at level 0, which every map draws.
constexpr const char* kRoadsEffect = "map/roads/effects/effect.roads3";
// A label placed anew is hidden for 0.2 s and then fades in over 0.25 s.
constexpr int kFadeFrames = 12;

// The frame rate of the view's render timer: a frame each kFrameStep of the engine's clock.
constexpr float kFrameRate = 1000.0f / static_cast<float>(kFrameStep.count());

// The map view made on the host view by the engine's map view manager with the skin set asked for, drawn on its
// render timer; its developer GUI shown with --gui, its panels and the "Map view" window, the stored GUI values kept
// as they were. Made on the engine's thread and destroyed there by the manager.
struct MapScene
{
    MapScene(const MapArguments& arguments, Context::CEngineContext& context, PAL::Graphics::CPngHostView& host)
        : host(host), manager(context.MapViews())
    {
        Library::CSettings& settings = Root::CSingleton<Library::CSettings>::ref();
        const Root::CString visible(settings[Library::MapGuiVisible]);
        const Root::CString views(settings[Library::MapGuiViews]);
        settings[Library::MapGuiVisible] = Root::CString(arguments.gui ? "1" : "0");
        settings[Library::MapGuiViews] = Root::CString("Basic Renderer Stats\nMap view\nLog\nRoad element");
        view = manager.CreateMapView(&host, {Root::CString(arguments.skin.c_str())});
        settings[Library::MapGuiVisible] = visible;
        settings[Library::MapGuiViews] = views;
        if (view == nullptr)
        {
            failure = "the renderer cannot draw on the host's view";
            return;
        }
        Library::CSkinManager& skins = *view->SkinManager();
        const Library::CSkinManager::Names active = skins.GetActiveSkin();
        if (std::find(active.begin(), active.end(), Root::CString(arguments.skin.c_str())) == active.end())
        {
            failure = "the skin set \"" + arguments.skin + "\" cannot be read from res/skin/skin_config.xml";
            for (const std::string& problem : skins.GetProblems())
                failure += "; " + problem;
            return;
        }
        const std::optional<FrameColours> colours = ReadFrameColours(skins, failure);
        if (!colours)
            return;
        Renderer::CEngine::ms_pEngine->m_dwClearColor = colours->background;
        view->SetFpsLimit(kFrameRate);
    }
    ~MapScene()
    {
        if (view != nullptr)
            manager.DestroyView(view);
    }
    MapScene(const MapScene&) = delete;
    MapScene& operator=(const MapScene&) = delete;

    C3DMapView& Map() const { return view->MapView(); }

    PAL::Graphics::CPngHostView& host;
    Map::CMapViewManager& manager;
    std::string failure;  // empty when the view is made
    CSDKMapView* view = nullptr;
};

// The views of the command, the first the one the gestures go to.
using Scenes = std::vector<std::unique_ptr<MapScene>>;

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

// The layer's kind as the words name it, else its class.
std::string LayerName(const Renderer::CGeometryGroup& layer)
{
    const char* name = Map::LayerKindName(Map::CGeometryGroupToggler::GetGroupByClassInfo(layer.GetClassInfo()));
    return name != nullptr ? name : layer.GetClassInfo()->GetClassName().GetBuffer();
}

// What the view's limits changed of the camera asked for: its zoom range, and the tilt its distance allows.
void PrintLimitedCamera(const C3DMapView& view, const MapArguments& arguments)
{
    constexpr double kAsked = 0.01;
    const double zoom = view.GetZoomLevel();
    if (std::abs(zoom - arguments.zoom) > kAsked)
        std::printf("camera limits: zoom %.2f asked, %.2f drawn (the view's zoom range)\n", arguments.zoom, zoom);
    const double tilt = Degrees(view.GetViewCamera().GetTilt()) + 90.0;
    if (std::abs(tilt - arguments.tilt) > kAsked)
        std::printf("camera limits: tilt %.1f asked, %.1f drawn (the most the view allows at its distance)\n",
                    arguments.tilt, tilt);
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
        drawn += std::string(drawn.empty() ? "" : ", ") + LayerName(*layer);
        if (dynamic_cast<const Map::CRoadsGroup*>(layer.get()) != nullptr)
            drawn += " (" + std::to_string(layer->m_vecObjects.size()) + " road tiles)";
        if (dynamic_cast<const Map::CLandMarkGroup*>(layer.get()) != nullptr)
            drawn += " (" + std::to_string(layer->m_vecObjects.size()) + " landmarks)";
        if (const auto* routes = dynamic_cast<const Map::CRouteGroup*>(layer.get()))
            drawn += " (" + std::to_string(routes->GetDrawCalls().size()) + " ribbons)";
        if (const auto* traffic = dynamic_cast<const Map::CTrafficGroup*>(layer.get()))
            drawn += " (" + std::to_string(traffic->GetLabels().size()) + " events, " +
                     std::to_string(traffic->m_vecObjects.size()) + " ribbons)";
        if (const auto* junctions = dynamic_cast<const Map::CJunctionsGroup*>(layer.get()))
            drawn += " (" + std::to_string(junctions->GetArrows().size()) + " arrows, " +
                     std::to_string(junctions->m_vecObjects.size()) + " drawn)";
        if (const auto* labels = dynamic_cast<const Map::SmartLabelGroup*>(layer.get()))
            drawn += " (" + std::to_string(labels->GetStreetLabels().size()) + " street labels, " +
                     std::to_string(labels->GetDrawnLabels().size()) + " drawn)";
    }
    std::printf("layers drawn: %s\n", drawn.empty() ? "none" : drawn.c_str());
}

// Only the named kinds switched on (the host links a layer of every kind).
void ChooseLayers(C3DMapView& view, const std::vector<std::string>& names)
{
    for (int kind = 1; kind <= Map::kLayerKindCount; ++kind)
    {
        const auto group = static_cast<Map::EGeometryGroup>(kind);
        view.ToggleGeometryGroup(group, std::find(names.begin(), names.end(), Map::LayerKindName(group)) != names.end());
    }
}

// The objects under the tap, read where the view drew them; engine thread.
std::vector<Map::CScreenLabel> Picked(const C3DMapView& view, const Library::CPointerEventArgs& tap)
{
    return view.ObjectsAtPoint(Library::Point2i(tap.m_iX, tap.m_iY));
}

// A tap reaches the road whose centre line lies within this many pixels of it: half a main road's ribbon near the
// ground and a fingertip's slack.
constexpr double kTapReachPixels = 10.0;

// Ground metres within a tap's reach at the view's camera; engine thread.
double TapReach(C3DMapView& view)
{
    return kTapReachPixels * view.GetCamera().GetGroundMpp();
}

void PrintPicked(Context::CEngineContext& context, const Library::CPointerEventArgs& tap,
                 const std::vector<Map::CScreenLabel>& picked, double reach)
{
    std::string text = DescribePicked(context.MapReader(), picked);
    const auto position = std::find_if(picked.begin(), picked.end(), [](const Map::CScreenLabel& label)
                                       { return label.GetType() == Map::ELabelType::LtMapPosition; });
    if (position != picked.end())
        if (const std::string road = TappedRoad(*context.Search().GetReverseGeocoder(), position->GetPosition(), reach);
            !road.empty())
            text = road + "; " + text;
    std::printf("tap %d,%d: %s\n", tap.m_iX, tap.m_iY, text.empty() ? "nothing, no map under it" : text.c_str());
}

// The lines the "Road element" window shows, each after "road element: "; nothing without the window.
void PrintRoadElement(const C3DMapView& view)
{
    const Map::CRoadElementLogModel* log = view.GetRoadElementLog();
    if (log == nullptr)
        return;
    const std::string text = log->GetText();
    if (text.empty())
        std::printf("road element: empty: no road at the tap, or the tap fell on a GUI window\n");
    for (size_t from = 0; from < text.size();)
    {
        const size_t end = std::min(text.find('\n', from), text.size());
        std::printf("road element: %s\n", text.substr(from, end - from).c_str());
        from = end + 1;
    }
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
            "frames: %d, %lld ms apart on the engine's clock, each step drawn in %.2f ms on average, %.2f ms the "
            "longest\n",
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

// The layers whose data of the last frame is not all there, by kind: the roads while a road cell in view is missing,
// the junction arrows while their scan of the followed route goes on, any other layer while a cell it needed is not
// ready. Empty once everything in view is loaded.
std::string LayersLoading(C3DMapView& view)
{
    std::string loading;
    for (const std::unique_ptr<Renderer::CGeometryGroup>& layer : view.GetGroups())
    {
        const auto* mapLayer = dynamic_cast<const C3DMapBaseGroup*>(layer.get());
        if (mapLayer == nullptr || !mapLayer->m_bEnabled)
            continue;
        const auto* junctions = dynamic_cast<const Map::CJunctionsGroup*>(mapLayer);
        const bool pending = dynamic_cast<const Map::CRoadsGroup*>(mapLayer) != nullptr ? !RoadsLoaded(view)
                             : junctions != nullptr                                     ? junctions->IsScanPending()
                                                    : mapLayer->m_DataState.m_nPendingCount > 0;
        if (pending)
            loading += std::string(loading.empty() ? "" : ", ") + LayerName(*layer);
    }
    return loading;
}

// The roads and the point layers' tiles read on the workers and upload within a budget per frame: frames at rest,
// uncounted, until what is in view is loaded and the labels have faded in, so that the picture shows them; false
// when it is not loaded after kLoadFrames, with the layers still loading.
bool LoadLayers(Context::CEngineContext& context, const Scenes& scenes, std::string& loading)
{
    for (int k = 0; k < kLoadFrames; ++k)
    {
        CommandClock::Advance(kFrameStep);
        context.OnEngine(
            [&]
            {
                loading.clear();
                for (const std::unique_ptr<MapScene>& scene : scenes)
                {
                    const std::string more = LayersLoading(scene->Map());
                    if (!more.empty())
                        loading += (loading.empty() ? "" : "; ") + more;
                }
            });
        if (!loading.empty())
            continue;
        for (int fade = 0; fade < kFadeFrames; ++fade)
            CommandClock::Advance(kFrameStep);
        return true;
    }
    return false;
}

// The picture file of each view: OUT.png, then OUT-view2.png.
std::string PictureOf(const MapArguments& arguments, size_t view)
{
    return view == 0 ? arguments.picture : ViewPicture(arguments.picture, static_cast<int>(view) + 1);
}

// The gestures go to the first view; every view draws at each step, and each writes its picture.
// Why the roads, drawn in every view, cannot be drawn with the skin's shaders; empty when they can. Without them the
// picture is one flat colour.
std::string UnshadedRoads(C3DMapView& view)
{
    const Library::ResPtr<Library::CEffect> roads(view.GetSkinManager().Get(Root::CString(kRoadsEffect)));
    if (roads.Get() == nullptr)
        return std::string("the skin has no effect ") + kRoadsEffect;
    // A shader the skin could not load names no files: those of the shipped skin's roads are looked for.
    const Library::CShader* shader = roads->m_resShader.Get();
    return ShaderFailure("the roads'", roads.Get(),
                         shader != nullptr ? shader->m_ShaderFiles
                                           : Library::CShaderFiles("roads.vsh", "roads.psh", "", "", ""));
}

bool RunFrames(const MapArguments& arguments, Context::CEngineContext& context, const Scenes& scenes)
{
    MapScene& scene = *scenes.front();
    C3DMapView& view = scene.Map();
    const std::vector<std::vector<ScriptedEvent>> events = GestureEvents(
        arguments.gestures, arguments.frames, arguments.width, arguments.height, CLowDevice::DeviceGetScaleFactor());
    FrameTimes times;
    // timed: false for the frames before what is in view has loaded, whose time is the loading's.
    const auto frame = [&](const std::vector<ScriptedEvent>& sent, bool timed)
    {
        std::vector<Library::CPointerEventArgs> taps;
        std::vector<std::vector<Map::CScreenLabel>> picked;
        double reach = 0.0;
        for (const ScriptedEvent& scripted : sent)
        {
            if (scripted.rest)
                CommandClock::Advance(kFingersRest);
            context.OnEngine(
                [&]
                {
                    Library::CPointerEventArgs event = scripted.event;
                    event.m_dwTime = CLowTime::TimeGetTickApp();
                    scene.view->Window().PointerEvent(event);
                });
            if (scripted.tap)
                taps.push_back(scripted.event);
        }
        // The view's render timer draws the frame within the step; the engine's clock stands still while it draws,
        // so the step's time is the host's.
        const auto start = std::chrono::steady_clock::now();
        CommandClock::Advance(kFrameStep);
        if (timed)
            times.Add(
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count());
        context.OnEngine(
            [&]
            {
                for (const Library::CPointerEventArgs& tap : taps)
                    picked.push_back(Picked(view, tap));
                reach = TapReach(view);
            });
        // The names are read while the engine runs on.
        for (size_t k = 0; k < taps.size(); ++k)
            PrintPicked(context, taps[k], picked[k], reach);
        if (!taps.empty())
            context.OnEngine([&] { PrintRoadElement(view); });
    };
    // The first frames place the camera; the GUI sizes its windows over them.
    for (int k = 0; k < (arguments.gui ? kGuiFrames : 1); ++k)
        frame({}, /*timed=*/false);
    std::string loading;
    if (!LoadLayers(context, scenes, loading))
    {
        std::printf("map failed: the layers in view did not load within %d frames (%s still loading)\n", kLoadFrames,
                    loading.c_str());
        return false;
    }
    std::string unshaded;
    context.OnEngine([&] { unshaded = UnshadedRoads(view); });
    if (!unshaded.empty())
    {
        std::printf("map failed: %s\n", unshaded.c_str());
        return false;
    }
    // A font that stands in for one of the fonts folder draws the shields and icons wrong.
    if (const std::vector<std::string> refused = CLowFont::FontGetRefusals(); !refused.empty())
    {
        std::string said;
        for (const std::string& refusal : refused)
            said += (said.empty() ? "" : "; ") + refusal;
        std::printf("map failed: %s\n", said.c_str());
        return false;
    }
    const bool animated = arguments.frames > 1;
    if (arguments.gestures.empty())
        context.OnEngine([&] { PrintLimitedCamera(view, arguments); });
    // A still picture's frame is drawn once more, loaded, for its time.
    if (!animated && std::all_of(events.begin(), events.end(), [](const auto& sent) { return sent.empty(); }))
        frame({}, /*timed=*/true);
    for (size_t k = 0; k < events.size(); ++k)
    {
        if (events[k].empty() && !animated)
            continue;
        frame(events[k], /*timed=*/true);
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
    for (size_t k = 0; k < scenes.size(); ++k)
    {
        const std::string file = PictureOf(arguments, k);
        bool written = false;
        int32_t width = 0;
        int32_t height = 0;
        context.OnEngine(
            [&]
            {
                written = scenes[k]->host.WriteTo(file);
                scenes[k]->host.GetPixelSize(width, height);
            });
        if (!written)
        {
            std::printf("map failed: the picture could not be written to %s\n", file.c_str());
            return false;
        }
        std::printf("picture: %s, %dx%d\n", file.c_str(), width, height);
    }
    return true;
}
// The primary route and its alternatives into a view's map model, which its route layer draws.
void ShowRoutes(Map::ISDKMapModel& model, const ComputedRoutes& routes)
{
    const std::lock_guard lock(model.m_lock);
    if (routes.primary)
    {
        Map::CMapRoute shown(Map::CMapObject{}, routes.primary, Map::ERouteDisplay::Primary);
        model.AddObjectImpl(shown);
    }
    for (const std::shared_ptr<Routing::IRoute>& alternative : routes.alternatives)
    {
        Map::CMapRoute shown(Map::CMapObject{}, alternative, Map::ERouteDisplay::Alternative);
        model.AddObjectImpl(shown);
    }
}

// The drive of the trace up to its time, each view then centred on the vehicle unless a centre was asked for.
DriveMoment ShowDrive(const MapArguments& arguments, Context::CEngineContext& context, const Scenes& scenes,
                      const ComputedRoutes& routes)
{
    DriveMoment moment = DriveUntil(context, routes.primary, *arguments.trace, *arguments.at, kFrameStep);
    std::printf("drive: %.0f s of %s%s, ", *arguments.at, arguments.trace->c_str(),
                moment.ended ? " (the log ended sooner)" : "");
    if (moment.along >= 0.0)
        std::printf("%.0f m along the route\n", moment.along);
    else
        std::printf("off the route\n");
    if (arguments.latitude)
        return moment;
    // A frame at rest first: one due at the drive's last moment may have run before its last fix was placed, and a
    // view holds the vehicle where its last frame saw it.
    CommandClock::Advance(kFrameStep);
    context.OnEngine(
        [&]
        {
            for (const std::unique_ptr<MapScene>& scene : scenes)
            {
                const Library::DOUBLEPOSITION vehicle = scene->Map().GetVehiclePosition();
                if (!Map::IsNoPosition(vehicle))
                    scene->Map().GetViewCamera().SetPosition(vehicle, {});
                // Following the vehicle, as navigation does: the street labels show only then.
                scene->Map().GetViewCamera().SetMovementMode(Map::CameraMovementMode::FollowPosition);
            }
        });
    return moment;
}

void PrintRoutes(const ComputedRoutes& routes)
{
    if (routes.primary)
        std::printf("route shown: %.0f m\n", routes.primary->Length());
    for (const std::shared_ptr<Routing::IRoute>& alternative : routes.alternatives)
        std::printf("alternative shown: %.0f m\n", alternative->Length());
}
}  // namespace

bool DrawMap(const MapArguments& arguments)
{
    try
    {
        const CommandClock clock(/*virtualClock=*/true);
        Map::LinkMapLayers();
        PAL::Graphics::CPngHostView host(arguments.picture, arguments.width, arguments.height);
        PAL::Graphics::CPngHostView beside(PictureOf(arguments, 1), std::max(1, arguments.width / 2),
                                           std::max(1, arguments.height / 2));
        PAL::Graphics::CPngHostView* const hosts[] = {&host, &beside};
        // The fonts of the resources' fonts folder, not ones the system has under their names.
        std::vector<Context::EModule> modules{Context::EModule::MapViews, Context::EModule::Graphics};
        if (arguments.route)
            modules.push_back(Context::EModule::Routing);
        if (arguments.traffic)
            modules.push_back(Context::EModule::Traffic);
        // A drive is navigated: the views hear of its route.
        if (arguments.trace)
            modules.push_back(Context::EModule::Navigation);
        RoutingSession routing(modules);
        SearchSession& session = routing.Search();
        if (!session.HasMaps())
        {
            std::printf("map failed: %s\n", NoMapLoaded().c_str());
            return false;
        }
        const ComputedRoutes routes =
            arguments.route ? ComputeRoutesBetween(routing, *arguments.route, arguments.alternatives) : ComputedRoutes{};
        Context::CEngineContext& context = session.Engine();
        if (arguments.traffic)
        {
            const TrafficFileEvents loaded = LoadTrafficFile(context, *arguments.traffic);
            std::printf("traffic: %zu events of the %zu records of %s\n", loaded.decoded, loaded.records,
                        arguments.traffic->c_str());
        }
        Scenes scenes;
        std::string failure;
        context.OnEngine(
            [&]
            {
                for (int k = 0; k < arguments.views && failure.empty(); ++k)
                {
                    scenes.push_back(std::make_unique<MapScene>(arguments, context, *hosts[k]));
                    failure = scenes.back()->failure;
                    if (!failure.empty())
                        return;
                    PlaceCamera(scenes.back()->Map(), arguments, session.Centre());
                    ShowRoutes(scenes.back()->view->MapModel(), routes);
                    ShowMapObjects(scenes.back()->view->MapModel(), arguments.objects);
                    if (arguments.layers)
                        ChooseLayers(scenes.back()->Map(), *arguments.layers);
                }
            });
        bool drawn = false;
        if (!failure.empty())
        {
            std::printf("map failed: %s\n", failure.c_str());
        }
        else
        {
            PrintRoutes(routes);
            PrintMapObjects(arguments.objects);
            DriveMoment drive;
            try
            {
                if (arguments.trace)
                    drive = ShowDrive(arguments, context, scenes, routes);
                drawn = RunFrames(arguments, context, scenes);
            }
            catch (...)
            {
                // The views go on the engine's thread below.
                std::printf("map failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
            }
            EndDrive(context, drive);
        }
        context.OnEngine([&] { scenes.clear(); });
        return drawn;
    }
    catch (...)
    {
        std::printf("map failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
        return false;
    }
}
}  // namespace MorvaHost
