/*
 * Runs the map step as a chain of callbacks on one heap object, MapRun, which holds the view, its
 * surface, the route and the tap's state. Starting the framework leads to the view, the view to
 * the route, and the route to the picture, then the drag, the pinch and the tap; a stage begins
 * the next from its own callback, often after polling the main queue for a condition. Stop ends
 * the run from whichever stage it has reached: it takes down the view and the framework, deletes
 * the object and then reports. A framework that failed to start is the one exit that bypasses it.
 */
#include "MorvaApiDemo/Cpp/MapStep.h"

#include "MorvaApiDemo/Common/MainQueuePoll.h"
#include "MorvaApiDemo/Common/MapCases.h"
#include "MorvaApiDemo/Common/StartCases.h"
#include "MorvaApiDemo/Cpp/FrameSurface.h"
#include "MorvaApiDemo/Cpp/OfflineRoute.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"

#include "Core/Context/Context.h"
#include "Core/Map/View/MapView.h"
#include "Core/Places/PickedObjects/ProxyObjects.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MorvaApiDemo
{
namespace
{
// Created asks this for one group at a time and switches off those not named here.
bool IsShown(Morva::Map::EGeometryGroup layer)
{
    using Morva::Map::EGeometryGroup;
    return layer == EGeometryGroup::Area || layer == EGeometryGroup::Roads || layer == EGeometryGroup::Route ||
           layer == EGeometryGroup::MapObjects;
}

// The view and the surface it draws on, from the start of the framework to its stop.
struct MapRun : Morva::Sigslot::has_slots<>
{
    MapRun(StepRun run, std::filesystem::path file)
        : step(std::move(run)), picture(std::move(file)), surface(kMapWidth, kMapHeight)
    {
    }

    // The view is reached through the member, which ShowMap's callback sets before it connects
    // this handler, so the argument stays unnamed.
    void Created(Morva::Map::MapView* const, const bool created)
    {
        if (!created)
            return Stop("the engine could not draw on the view");
        // Group 0 is passed over and keeps its setting; Vehicle itself is included, and a group
        // numbered after it would not be reached.
        for (int group = 1; group <= static_cast<int>(Morva::Map::EGeometryGroup::Vehicle); ++group)
        {
            const auto layer = static_cast<Morva::Map::EGeometryGroup>(group);
            view->ToggleGeometryGroup(layer, IsShown(layer));
        }
        // The answer just stores what came and the wait below acts on it, so Stop does not destroy
        // the computation from inside the computation's own callback.
        computation = std::make_unique<OfflineRoute>(TheMap().start, TheMap().end,
                                                     [this](const Morva::Router::RoutePtr& computed, std::string why)
                                                     {
                                                         route = computed;
                                                         failure = std::move(why);
                                                     });
        // OfflineRoute answers with a route or with a reason that is not empty, so either answer
        // ends this wait.
        Poll("no route was computed", [this] { return route || !failure.empty(); },
             [this]
             {
                 // Tested before the route is used, because the route is null when there is a
                 // reason.
                 if (!failure.empty())
                     return Stop(failure);
                 step.Print(DescribeRoute(route->length, route->duration));
                 step.Print(DescribeBox(route->boundingBox));
                 ShowRoute();
             });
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
        Morva::Map::MapMarker pin(Coordinates(TheMap().start), PinPicture());
        pin.anchor = {0.5f, 0.5f};
        pin.text.text = TheMap().start.street;
        pin.text.style.fontSize = kPinTextSize;
        if (const Morva::Map::EMapObjectResult result = model.AddObjectImpl(pin);
            result != Morva::Map::EMapObjectResult::Success)
            return Stop("the view did not take the pin: result " + std::to_string(static_cast<int>(result)));
        // Kept so that Tapped can tell this pin from other markers.
        pinIdentifier = pin.identifier;
        step.Print("shown: the route and a pin on " + std::string(TheMap().start.street));
        // The box needs the view's field of view, which its first frame sets.
        Poll("no frame was drawn", [this] { return surface.FramesPresented() > 0; },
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

    // A failed wait stops the step with its reason.
    void Poll(const char* what, std::function<bool()> done, std::function<void()> then)
    {
        // Stop deletes the run, so a callback must not touch a member after calling it; hence the
        // "return Stop(...)" form in the handlers.
        PollMainQueue(what, std::move(done), std::move(then), [this](const std::string& reason) { Stop(reason); });
    }

    // The load status is the engine's state at its last frame, whatever reports are still on their way: read once
    // frames of the camera moved have been drawn. Two frames later every layer has drawn what it loaded.
    void WaitForMap()
    {
        const uint64_t moved = surface.FramesPresented();
        // Begun at frame 10, the wait first looks at the load status at frame 12; the order of the
        // two tests keeps an earlier status from counting.
        Poll("the map did not load",
             [this, moved] { return surface.FramesPresented() > moved + 1 && view->GetMapLoadStatus() >= 1.0f; },
             [this]
             {
                 // Counted afresh from the moment the map has loaded: with 12 frames presented
                 // then, the picture is written once 15 have been.
                 const uint64_t loaded = surface.FramesPresented();
                 Poll("no frame was drawn", [this, loaded] { return surface.FramesPresented() > loaded + 2; },
                     [this]
                     {
                         if (!surface.WritePng(picture.string()))
                             return Stop("cannot write " + picture.string());
                         step.Print("wrote " + picture.filename().string() + ", " + std::to_string(kMapWidth) + "x" +
                                    std::to_string(kMapHeight));
                         Pan();
                     });
             });
    }

    // What lies under a pixel of the view.
    Morva::Position::GeoCoordinates Under(double x, double y) const
    {
        // The casts drop the fraction of a pixel, so 300.7 asks about pixel 300.
        return view->GeoCoordinatesFromScreenPoints({{static_cast<int>(x), static_cast<int>(y)}}).front();
    }

    // Once a few frames more have been drawn.
    template <class Then> void AfterFrames(Then then)
    {
        // The count starts at this call, so the camera is changed before it: called at frame 20,
        // the callback runs once 23 have been presented.
        const uint64_t now = surface.FramesPresented();
        Poll("no frame was drawn", [this, now] { return surface.FramesPresented() > now + 2; }, then);
    }

    // The finger's drag, as the map view's pan does it (in pixels, at once).
    void Pan()
    {
        const double centre[2] = {kMapWidth / 2.0, kMapHeight / 2.0};
        const Morva::Position::GeoCoordinates before = Under(centre[0], centre[1]);
        // Measured at the zoom before the drag, over 100 pixels to the right of the centre: if
        // those two points lie 50 metres apart, a pixel is 0.5 metres.
        const double metresPerPoint = before.DistanceTo(Under(centre[0] + 100, centre[1])) / 100;
        view->GetCamera()->Drag({static_cast<float>(kPanFrom[0]), static_cast<float>(kPanFrom[1])},
                                {static_cast<float>(kPanTo[0]), static_cast<float>(kPanTo[1])}, {});
        // The measurements are captured by value, since Pan has returned by the time the frames
        // are drawn.
        AfterFrames(
            [this, before, metresPerPoint, centre]
            {
                step.Print(DescribePan(before, Under(centre[0], centre[1]), metresPerPoint,
                                       view->GetCamera()->GetZoomLevel()));
                Pinch();
            });
    }

    // The fingers spread about their centre, as the map view's pinch zooms (about a point given as fractions of
    // the view).
    void Pinch()
    {
        // The zoom and the ground under the pinch point are read before the camera changes, as
        // they are what the result is compared with.
        const float zoom = view->GetCamera()->GetZoomLevel();
        const Morva::Position::GeoCoordinates under = Under(kPinchAt[0], kPinchAt[1]);
        // The pixel becomes a fraction of the view: x = 256 of a width of 1024 gives 0.25.
        view->GetCamera()->ZoomBy(static_cast<float>(kPinchScale),
                                  {static_cast<float>(kPinchAt[0] / kMapWidth),
                                   static_cast<float>(kPinchAt[1] / kMapHeight)},
                                  {});
        AfterFrames(
            [this, zoom, under]
            {
                // The same ground point is projected again, and its distance from the pinch point
                // is how far it slid: 3 pixels across and 4 down make 5.
                const Morva::Point2<int> now = view->ScreenPointsFromGeoCoordinates({under}).front();
                step.Print(DescribePinch(zoom, view->GetCamera()->GetZoomLevel(),
                                         std::hypot(now.x - kPinchAt[0], now.y - kPinchAt[1])));
                Tap();
            });
    }

    // What lies under the pin, asked of the view as a tap asks.
    void Tap()
    {
        const Morva::Point2<int> pin = view->ScreenPointsFromGeoCoordinates({Coordinates(TheMap().start)}).front();
        // Connected before the question is asked, so that the handler is in place for the answer.
        view->ObjectsAtPointResult.connect(this, &MapRun::Tapped);
        // The returned number ties the answer to this question; Tapped drops an answer that
        // carries another one.
        tapId = view->ObjectsAtPoint(pin.x, pin.y);
        tapAt = pin;
        // Tapped raises the flag and this wait calls Stop, so the run is not deleted while the
        // view's signal is still calling into it. The empty reason means that nothing failed.
        Poll("the tap was not answered", [this] { return tapAnswered; }, [this] { Stop({}); });
    }

    void Tapped(unsigned int id, const std::vector<std::shared_ptr<Morva::Map::ViewObject>>& objects)
    {
        // A second answer to the same question is dropped too, so the tap prints one line.
        if (id != tapId || tapAnswered)
            return;
        std::vector<TappedThing> things;
        for (const std::shared_ptr<Morva::Map::ViewObject>& object : objects)
        {
            using Kind = TappedThing::Kind;
            // An object that passes none of the casts below stays Map. A marker with another
            // identifier than the pin's becomes OtherMapObject.
            Kind kind = Kind::Map;
            if (const auto* mapObject = dynamic_cast<const Morva::Map::MapObject*>(object.get()))
                kind = mapObject->type == Morva::Map::EMapObjectType::Marker && mapObject->identifier == pinIdentifier
                           ? Kind::Pin
                       : mapObject->type == Morva::Map::EMapObjectType::Route ? Kind::Route
                                                                                : Kind::OtherMapObject;
            else if (dynamic_cast<const Morva::Places::PoiObject*>(object.get()))
                kind = Kind::Poi;
            else if (dynamic_cast<const Morva::Places::CityObject*>(object.get()))
                kind = Kind::City;
            else if (dynamic_cast<const Morva::Places::SpeedCamObject*>(object.get()))
                kind = Kind::SpeedCamera;
            things.push_back({kind, object->coordinates});
        }
        step.Print(DescribeTap(tapAt.x, tapAt.y, things));
        tapAnswered = true;
    }

    // Ends the run and frees it. The computation goes first, because its destructor may still
    // cancel a job at the route manager, which belongs to the framework stopped below.
    void Stop(const std::string& reason)
    {
        computation.reset();
        // Destroyed while the surface still exists: the view draws on a member of this object.
        Morva::Map::MapView::DestroyViewInstance(view);
        view = nullptr;
        Morva::Context::Deinitialize();
        // The reason may be a member.
        const StepRun run = step;
        const std::string why = reason;
        // From here on just the two local copies are used, and the step is told last, when the
        // view and the framework are gone.
        delete this;
        run.Finish(why);
    }

    StepRun step;
    std::filesystem::path picture;
    FrameSurface surface;
    // Null until the framework has started and ShowMap's callback has made the view.
    Morva::Map::MapView* view = nullptr;
    std::unique_ptr<OfflineRoute> computation;
    // This and the reason below are both empty until the computation answers, which then fills one
    // of them.
    Morva::Router::RoutePtr route;
    std::string failure;
    std::int32_t pinIdentifier = 0;
    unsigned int tapId = 0;
    Morva::Point2<int> tapAt{0, 0};
    bool tapAnswered = false;
};
}  // namespace

// Returns without waiting for the step's end: the run owns itself and lives on through its
// callbacks until Stop, or the failed start below, deletes it.
void ShowMap(const StepRun& step, const std::filesystem::path& picture)
{
    const std::filesystem::path folder = ProgramFolder();
    // Made absolute at once, so that a later change of the working directory does not move the
    // picture.
    auto* run = new MapRun(step, std::filesystem::absolute(picture));
    // Offline: a session without a server of its settings logs an error.
    PointSessionAt(folder / "MorvaOverride", folder / "MorvaMaps.bundle", kNoServer);
    Morva::Context::Initialize(
        kAppKey, kAppSecret, folder / "MorvaMaps.bundle", folder / "MorvaOverride",
        [run](Morva::ContextInitResult result)
        {
            // There is no view and no started framework to take down here, so Stop is not used.
            // The step is copied out before the run that holds it is deleted.
            if (result == Morva::ContextInitResult::Failed)
            {
                const StepRun failed = run->step;
                delete run;
                return failed.Finish("the framework did not start");
            }
            // The framework is running by now, so this exit goes through Stop, which shuts it
            // down.
            if (const std::string missing = MissingMapOfTheRun(); !missing.empty())
                return run->Stop(missing);
            // Near where the route's box puts it, so that the roads load at the level they are drawn at.
            Morva::Map::Camera::Values values;
            // The midpoint of the two ends: latitudes 50.10 and 50.14 give 50.12.
            values.center = Morva::Position::GeoCoordinates((TheMap().start.latitude + TheMap().end.latitude) / 2,
                                                            (TheMap().start.longitude + TheMap().end.longitude) / 2);
            values.zoomLevel = 17.0f;
            values.tilt = 0.0f;
            values.screenCenterSettings = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}};
            run->view = Morva::Map::MapView::CreateViewInstance(&run->surface, values, {});
            // Connected after the member is assigned, because Created works on the view through
            // it.
            run->view->ViewCreated.connect(run, &MapRun::Created);
        });
}
}  // namespace MorvaApiDemo
