#include "MorvaApiDemo/Cpp/MapStep.h"

#include "MorvaApiDemo/Common/ApplicationDocuments.h"
#include "MorvaApiDemo/Common/MapCases.h"
#include "MorvaApiDemo/Cpp/FrameSurface.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"

#include "Core/Context/Context.h"
#include "Core/Map/View/MapView.h"
#include "Core/MapLoader/MapLoader.h"
#include "Core/Routing/Manager/RouteManager.h"

#include "Dispatch/Dispatch.h"

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace MorvaApiDemo
{
namespace
{
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
// Of the route's box, on each side: the pin's text on the start stays in view.
constexpr double kBoxMargin = 0.15;

bool IsShown(Morva::Map::EGeometryGroup layer)
{
    using Morva::Map::EGeometryGroup;
    return layer == EGeometryGroup::Area || layer == EGeometryGroup::Roads || layer == EGeometryGroup::Route ||
           layer == EGeometryGroup::MapObjects;
}

// Offline, the primary route alone.
Morva::Router::RouteComputeMode::Ptr OfflineMode()
{
    const Morva::Router::RouteComputeMode::Ptr mode =
        Morva::Router::RouteComputeModeFactory::CreateDefaultRouteComputeMode();
    mode->SetRouteComputeService(Morva::Router::ERoutingService::Offline);
    mode->EnableAlternatives(false);
    return mode;
}

// The view and the surface it draws on, from the start of the framework to its stop.
struct MapRun : Morva::Sigslot::has_slots<>
{
    MapRun(StepRun run, std::filesystem::path file)
        : step(std::move(run)), picture(std::move(file)), surface(kWidth, kHeight)
    {
    }

    void Created(Morva::Map::MapView* const, const bool created)
    {
        if (!created)
            return Stop("the engine could not draw on the view");
        for (int group = 1; group <= static_cast<int>(Morva::Map::EGeometryGroup::Vehicle); ++group)
        {
            const auto layer = static_cast<Morva::Map::EGeometryGroup>(group);
            view->ToggleGeometryGroup(layer, IsShown(layer));
        }
        using Morva::Router::EWaypointStatus;
        using Morva::Router::EWaypointType;
        using Morva::Router::Waypoint;
        routes->PrimaryRouteComputed.connect(this, &MapRun::RouteComputed);
        routes->RouteComputeFailed.connect(this, &MapRun::RouteFailed);
        job = routes->CalculateRouteWithStops(
            {Waypoint::WaypointWithPosition(Coordinates(kRouteStart), EWaypointType::Start, kRouteStart.street,
                                            EWaypointStatus::Ahead),
             Waypoint::WaypointWithPosition(Coordinates(kRouteEnd), EWaypointType::End, kRouteEnd.street,
                                            EWaypointStatus::Ahead)},
            OfflineMode());
        Poll(Deadline(), "no route was computed", [this] { return route || !failure.empty(); },
             [this]
             {
                 if (!failure.empty())
                     return Stop(failure);
                 step.Print(DescribeRoute(route->length, route->duration));
                 step.Print(DescribeBox(route->boundingBox));
                 ShowRoute();
             });
    }

    bool IsOurs(const Morva::Router::RouteManager::RouteIDPtr& id) const
    {
        return id && job && id->GetRouteProcessID() == job->GetRouteProcessID();
    }

    void RouteComputed(const Morva::Router::RouteManager::RouteIDPtr id, const Morva::Router::RoutePtr computed,
                       const Morva::Router::ERouteManagerError&, const Morva::Router::RouteManagerSignals::Flags&)
    {
        if (IsOurs(id) && !route)
            route = computed;
    }

    void RouteFailed(const Morva::Router::RouteManager::RouteIDPtr id, const Morva::Router::ERouteManagerError& error)
    {
        if (IsOurs(id) && !route)
            failure = "no route: error " + std::to_string(static_cast<int>(error));
    }

    // The route and the pin through the view's model, then the camera on the route's box.
    void ShowRoute()
    {
        Morva::Map::MapModel& model = *view->GetMapModel();
        Morva::Map::MapRoute line;
        line.route = route;
        if (const Morva::Map::EMapObjectResult result = model.AddObjectImpl(line);
            result != Morva::Map::EMapObjectResult::Success)
            return Stop("the view did not take the route: result " + std::to_string(static_cast<int>(result)));
        Morva::Map::MapMarker pin(Coordinates(kRouteStart), PinPicture());
        pin.anchor = {0.5f, 0.5f};
        pin.text.text = kRouteStart.street;
        pin.text.style.fontSize = kPinTextSize;
        if (const Morva::Map::EMapObjectResult result = model.AddObjectImpl(pin);
            result != Morva::Map::EMapObjectResult::Success)
            return Stop("the view did not take the pin: result " + std::to_string(static_cast<int>(result)));
        step.Print("shown: the route and a pin on " + std::string(kRouteStart.street));
        // The box needs the view's field of view, which its first frame sets.
        Poll(Deadline(), "no frame was drawn", [this] { return surface.FramesPresented() > 0; },
             [this]
             {
                 view->GetCamera()->SetMapRectangle(Widened(route->boundingBox, kBoxMargin), {});
                 const Morva::Position::GeoCoordinates centre = view->GetCamera()->GetPosition();
                 step.Print("camera at " + std::to_string(centre.latitude) + ", " +
                            std::to_string(centre.longitude) + ", zoom " +
                            std::to_string(view->GetCamera()->GetZoomLevel()));
                 WaitForMap();
             });
    }

    // Polled from the main queue, as a run loop's timer would, until done or a minute has passed.
    template <class Done, class Then>
    void Poll(std::chrono::steady_clock::time_point deadline, const char* what, Done done, Then then)
    {
        if (done())
            return then();
        if (std::chrono::steady_clock::now() > deadline)
            return Stop(std::string(what) + " within a minute");
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        dispatch_async(dispatch_get_main_queue(), [=, this] { Poll(deadline, what, done, then); });
    }

    static std::chrono::steady_clock::time_point Deadline()
    {
        return std::chrono::steady_clock::now() + std::chrono::minutes(1);
    }

    // The load status is the engine's state at its last frame, whatever reports are still on their way: read once
    // frames of the camera moved have been drawn. Two frames later every layer has drawn what it loaded.
    void WaitForMap()
    {
        const uint64_t moved = surface.FramesPresented();
        Poll(Deadline(), "the map did not load",
             [this, moved] { return surface.FramesPresented() > moved + 1 && view->GetMapLoadStatus() >= 1.0f; },
             [this]
             {
                 const uint64_t loaded = surface.FramesPresented();
                 Poll(
                     Deadline(), "no frame was drawn", [this, loaded] { return surface.FramesPresented() > loaded + 2; },
                     [this]
                     {
                         if (!surface.WritePng(picture.string()))
                             return Stop("cannot write " + picture.string());
                         step.Print("wrote " + picture.filename().string() + ", " + std::to_string(kWidth) + "x" +
                                    std::to_string(kHeight));
                         Stop({});
                     });
             });
    }

    void Stop(const std::string& reason)
    {
        if (job && !route)
            routes->CancelCalculation(job);
        Morva::Map::MapView::DestroyViewInstance(view);
        view = nullptr;
        Morva::Context::Deinitialize();
        // The reason may be a member.
        const StepRun run = step;
        const std::string why = reason;
        delete this;
        run.Finish(why);
    }

    StepRun step;
    std::filesystem::path picture;
    FrameSurface surface;
    Morva::Map::MapView* view = nullptr;
    const std::shared_ptr<Morva::Router::RouteManager> routes = Morva::Router::RouteManager::SharedRouteManager();
    Morva::Router::RouteManager::RouteIDPtr job;
    Morva::Router::RoutePtr route;
    std::string failure;
};
}  // namespace

void ShowMap(const StepRun& step, const std::filesystem::path& picture)
{
    const std::filesystem::path folder = ProgramFolder();
    auto* run = new MapRun(step, std::filesystem::absolute(picture));
    Morva::Context::Initialize(
        "demo-app-key", "demo-app-secret", folder / "MorvaMaps.bundle", folder / "MorvaOverride",
        [run](Morva::ContextInitResult result)
        {
            if (result == Morva::ContextInitResult::Failed)
            {
                const StepRun failed = run->step;
                delete run;
                return failed.Finish("the framework did not start");
            }
            // The framework's bundle comes with no country's map: the demo's install step installs Monaco.
            Morva::MapLoader::MapLoader* const maps = Morva::MapLoader::MapLoader::SharedMapLoader();
            if (maps == nullptr || !maps->IsAnyMapLoaded())
                return run->Stop("no map is installed in " + ApplicationDocuments(ProgramFolder()).string() +
                                 ": the demo's steps install Monaco (scripts/api-demo.sh runs them)");
            // Near where the route's box puts it, so that the roads load at the level they are drawn at.
            Morva::Map::Camera::Values values;
            values.center = Morva::Position::GeoCoordinates((kRouteStart.latitude + kRouteEnd.latitude) / 2,
                                                            (kRouteStart.longitude + kRouteEnd.longitude) / 2);
            values.zoomLevel = 17.0f;
            values.tilt = 0.0f;
            values.screenCenterSettings = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}};
            run->view = Morva::Map::MapView::CreateViewInstance(&run->surface, values, {});
            run->view->ViewCreated.connect(run, &MapRun::Created);
        });
}
}  // namespace MorvaApiDemo
