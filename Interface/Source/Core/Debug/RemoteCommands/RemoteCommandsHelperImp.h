#pragma once

// The command interpreter of the developer remote control: the commands of the table below, each carried out through
// the public interface on the engine thread and answered, where it answers, through Debug::RemoteControlSend. Its
// state lasts as long as it does: the camera commands' animation (linear, 1 s) and view, the compute mode of the
// route commands (the engine's defaults), and the package list that install and uninstall look ids up in (the map
// loader's last package list, or the installed packages that some commands fetch).
//
//   MapView.GetPosition();                  the positioning manager's last valid position
//   MapView.SetAnimationDuration(0.25);     seconds; MapView.SetZoom(16); .SetRotation(90); .SetTilt(30);
//   MapView.SetPosition(43.7384,7.4246);    latitude, longitude
//   MapLoader.GetMapGroups();  MapLoader.GetMapPackagesForGroup(europe);  MapLoader.InstallMapPackage("mco");
//   MapLoader.UninstallMapPackage("mco");  MapLoader.LoadMapPackage(["mco"]);  MapLoader.UnloadMapPackage(["mco"]);
//   MapLoader.GetInstalledMapPackages();  MapLoader.DebugMapPackages();
//   Search.Geocode("Avenue de la Costa");
//   Route.SetAlternatives(true);  Route.SetMode("pedestrian");  Route.SetService("offline");
//   Route.Calculate(["lat:43.7384 lng:7.4246","lat:43.7402 lng:7.4266"]);  Route.Calculate([]);   (cancels)
//   OnlineMaps.Enable();  OnlineMaps.Disable();  OnlineMaps.Clear();
//   Traffic.Enable();  Traffic.Disable();       the online traffic service
//   Version.Get();
//
// The "." after the area is any one character. A command that matches but cannot run (no map loader, no online
// session, no engine or one without the module) answers "handlers.failure();". A number that does not parse, a value
// the command does not know and any other text are refused (false), and change nothing.

#include "Core/Debug/RemoteCommands/CommandText.h"
#include "Core/Debug/RemoteCommandsHelper.h"
#include "Core/Map/Camera/AnimationProperties.h"
#include "Core/MapLoader/MapLoader.h"
#include "Core/Routing/RouteComputeMode.h"

#include <memory>
#include <string>
#include <vector>

namespace Morva::Map
{
class Camera;
}  // namespace Morva::Map

namespace Morva::Debug
{
class MapLoaderReplies;
class RemotePackages;

class RemoteCommandsHelperImp final : public RemoteCommandsHelper
{
public:
    // Listens to the map loader from the main thread on.
    RemoteCommandsHelperImp();
    ~RemoteCommandsHelperImp() override;
    RemoteCommandsHelperImp(const RemoteCommandsHelperImp&) = delete;
    RemoteCommandsHelperImp& operator=(const RemoteCommandsHelperImp&) = delete;

    void SetMapView(Morva::Map::MapView* view) override;
    bool CommandHandler(const std::string& command) override;

private:
    using Arguments = std::vector<std::string>;
    struct Command
    {
        CommandForm form;
        bool (RemoteCommandsHelperImp::*run)(const Arguments& arguments);
    };
    static const std::vector<Command>& Table();

    using CameraSetter = unsigned int (Morva::Map::Camera::*)(float, const Morva::Map::AnimationProperties&);
    using PackageChange =
        MapLoader::MapPackageOperations (MapLoader::MapLoader::*)(const std::shared_ptr<MapLoader::MapPackage>&);
    using LoadChange = void (MapLoader::MapLoader::*)(const MapLoader::MapPackages&);

    // The registered view's camera; null without a view or before the view is ready.
    Morva::Map::Camera* Camera() const;
    bool SetCameraValue(const Arguments& arguments, CameraSetter set);
    bool GetPosition(const Arguments& arguments);
    bool SetAnimationDuration(const Arguments& arguments);
    bool SetZoom(const Arguments& arguments);
    bool SetRotation(const Arguments& arguments);
    bool SetTilt(const Arguments& arguments);
    bool SetPosition(const Arguments& arguments);

    // The running framework's map loader; null (and the failure answered) without one.
    static MapLoader::MapLoader* Loader();
    // The installed packages become the package list.
    void FetchInstalled(MapLoader::MapLoader& loader);
    // The change of the package of the id in the package list (after fetching the installed ones); failure when none
    // has it.
    bool ChangePackage(const Arguments& arguments, bool fetchInstalled, PackageChange change);
    // The change of the installed packages of the list's ids; failure when none has one.
    bool ChangeLoad(const Arguments& arguments, LoadChange change);
    bool GetMapGroups(const Arguments& arguments);
    bool GetMapPackagesForGroup(const Arguments& arguments);
    bool InstallMapPackage(const Arguments& arguments);
    bool UninstallMapPackage(const Arguments& arguments);
    bool LoadMapPackage(const Arguments& arguments);
    bool UnloadMapPackage(const Arguments& arguments);
    bool GetInstalledMapPackages(const Arguments& arguments);
    bool DebugMapPackages(const Arguments& arguments);
    bool ClearOnlineMaps(const Arguments& arguments);

    bool Geocode(const Arguments& arguments);
    bool SetAlternatives(const Arguments& arguments);
    bool SetMode(const Arguments& arguments);
    bool SetService(const Arguments& arguments);
    bool Calculate(const Arguments& arguments);

    bool StreamOnlineMaps(bool enable);
    bool EnableOnlineMaps(const Arguments& arguments);
    bool DisableOnlineMaps(const Arguments& arguments);
    bool EnableTraffic(const Arguments& arguments);
    bool DisableTraffic(const Arguments& arguments);
    bool GetVersion(const Arguments& arguments);

    const std::shared_ptr<RemotePackages> m_packages;
    // Lives on the main thread, where the map loader's signals are.
    std::shared_ptr<MapLoaderReplies> m_replies;
    Morva::Map::MapView* m_mapView = nullptr;
    Morva::Map::AnimationProperties m_animation{Morva::Map::AnimationProperties::AnimationCurve::Linear, 1000};
    Router::RouteComputeMode::Ptr m_computeMode;
};
}  // namespace Morva::Debug
