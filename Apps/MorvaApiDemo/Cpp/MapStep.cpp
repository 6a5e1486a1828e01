#include "MorvaApiDemo/Cpp/MapStep.h"

#include "MorvaApiDemo/Common/ApplicationDocuments.h"
#include "MorvaApiDemo/Cpp/FrameSurface.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"

#include "Core/Context/Context.h"
#include "Core/Map/View/MapView.h"
#include "Core/MapLoader/MapLoader.h"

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
// The harbour of Monaco, north-west and south-east corners.
const Morva::Position::GeoBoundingBox kHarbour({43.7390, 7.4190}, {43.7320, 7.4290});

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
            view->ToggleGeometryGroup(layer, layer == Morva::Map::EGeometryGroup::Area ||
                                                 layer == Morva::Map::EGeometryGroup::Roads);
        }
        // The box needs the view's field of view, which its first frame sets.
        Poll(Deadline(), "no frame was drawn", [this] { return surface.FramesPresented() > 0; },
             [this]
             {
                 view->GetCamera()->SetMapRectangle(kHarbour, {});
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

    void Stop(const std::string& failure)
    {
        Morva::Map::MapView::DestroyViewInstance(view);
        view = nullptr;
        Morva::Context::Deinitialize();
        const StepRun run = step;
        delete this;
        run.Finish(failure);
    }

    StepRun step;
    std::filesystem::path picture;
    FrameSurface surface;
    Morva::Map::MapView* view = nullptr;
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
            Morva::Map::Camera::Values values;
            values.center = Morva::Position::GeoCoordinates(43.7355, 7.4240);
            values.zoomLevel = 16.0f;
            values.tilt = 0.0f;
            values.screenCenterSettings = {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}};
            run->view = Morva::Map::MapView::CreateViewInstance(&run->surface, values, {});
            run->view->ViewCreated.connect(run, &MapRun::Created);
        });
}
}  // namespace MorvaApiDemo
