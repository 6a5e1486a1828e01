#pragma once

// The maps of the device and of the content server's catalogue: the catalogue's groups and packages, the installed
// packages, the check for updates, installing, updating and uninstalling packages with progress (a country offered
// in regions installs its regions, and its progress is their sum), loading and unloading the maps of installed
// packages, a country's map information and the cache of streamed maps. The requests return an operation id at once
// and answer later on the main thread through a signal whose first argument is that id; a cancelled operation
// (OperationsManager::CancelOperation) answers nothing, except an installation, which ends cancelled. The calls
// marked waited block their caller until the engine thread has answered: never call them from work the engine thread
// waits for.
//
//   Morva::MapLoader::MapLoader& loader = *Morva::MapLoader::MapLoader::SharedMapLoader();
//   loader.OnMapPackagesLoaded.connect(&listener, &CListener::OnPackages);
//   const Morva::Operations::OperationId id = loader.GetMapPackagesForGroup("europe");

#include "Core/MapLoader/MapPackage.h"
#include "Core/MapLoader/MapPackageInstallProgress.h"
#include "Core/Operations/OperationsManager.h"
#include "Core/Private/MorvaSigslot.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Morva::MapLoader
{
using MapPackages = std::vector<std::shared_ptr<MapPackage>>;
// The operations a request started, each with the package it works on.
using MapPackageOperations = std::unordered_map<Operations::OperationId, std::shared_ptr<MapPackage>>;

// Each on the main thread.
class MapLoaderSignals
{
public:
    using OperationId = Operations::OperationId;
    using OperationStatus = Operations::OperationStatus;

    virtual ~MapLoaderSignals() = default;

    // A package's map loaded, or did not (with why); then a country, once all its regions are in the same state.
    Sigslot::signal<const std::shared_ptr<MapPackage>&, const EMapLoadStatus> OnMapPackageLoaded;
    // Unloaded, or Unknown when the map was not loaded; the same rule for a country.
    Sigslot::signal<const std::shared_ptr<MapPackage>&, const EMapLoadStatus> OnMapPackageUnloaded;
    Sigslot::signal<const OperationId, const std::vector<MapGroup>&, const OperationStatus&> OnMapGroupsLoaded;
    Sigslot::signal<const OperationId, const MapPackages&, const OperationStatus&> OnMapPackagesLoaded;
    // The installed packages that have an update.
    Sigslot::signal<const OperationId, const MapPackages&, const OperationStatus&> OnMapDataUpdateChecked;
    // Of a package, and after each of a region the sum of its country, under the region's operation id.
    Sigslot::signal<const OperationId, const MapPackageInstallProgress&> OnInstallProgress;
    Sigslot::signal<const OperationId, const std::shared_ptr<MapPackage>&, const OperationStatus&> OnInstallFinished;
    Sigslot::signal<const OperationId, const std::shared_ptr<MapPackage>&, const OperationStatus&> OnUninstallFinished;
    // The installations an earlier run left running, by the operation id each runs under now.
    Sigslot::signal<const OperationId, const MapPackageOperations&> OnRunningInstallationsAttached;
    // The installations of the update, by operation id; empty when it was refused or failed.
    Sigslot::signal<const OperationId, const MapPackageOperations&, const OperationStatus&> OnUpdateRequestFinished;
};

// A package argument must be one the map loader handed out: any other (or null) is refused with
// std::invalid_argument before anything starts (the load and unload calls skip a null one).
class MapLoader : public MapLoaderSignals
{
public:
    // The running framework's map loader; null before its start and after its stop.
    static MapLoader* SharedMapLoader();

    // Answered by OnMapGroupsLoaded.
    virtual OperationId GetMapGroups() = 0;
    // Answered by OnMapPackagesLoaded, the packages in the server's order.
    virtual OperationId GetMapPackagesForGroup(const std::string& groupId) = 0;
    // Waited: appends the installed packages, a country in regions with the installed regions as its subregions;
    // false when the list is empty afterwards.
    virtual bool GetInstalledMapPackages(MapPackages& packages) = 0;
    // Answered by OnMapDataUpdateChecked.
    virtual OperationId CheckForMapDataUpdate() = 0;
    // Queued: answered by OnMapPackageLoaded per package (a country's regions each), nothing for no map code.
    virtual void LoadMapPackages(const MapPackages& packages) = 0;
    // Queued: answered by OnMapPackageUnloaded.
    virtual void UnloadMapPackages(const MapPackages& packages) = 0;
    // Waited: one operation per package installed (the catalogue's required packages not installed first, each
    // region of a country in regions), each answered by OnInstallProgress and one OnInstallFinished.
    virtual MapPackageOperations InstallMapPackage(const std::shared_ptr<MapPackage>& package) = 0;
    // Waited: one operation per package removed, each answered by OnUninstallFinished.
    virtual MapPackageOperations UninstallMapPackage(const std::shared_ptr<MapPackage>& package) = 0;
    // Answered by OnUpdateRequestFinished, then by each installation's progress and end.
    virtual OperationId UpdateMapPackages(const MapPackages& packages) = 0;
    // Answered by OnRunningInstallationsAttached, then by each installation's progress and end.
    virtual OperationId AttachRunningMapPackageInstallations() = 0;
    // Waited: whether a map of the maps folder other than the world overview map is loaded.
    virtual bool IsAnyMapLoaded() = 0;
    // Waited: the loaded map's values of the country (ISO 3166), those of a loaded region of a country in regions,
    // Unknown and km/h when none is loaded; false, info unchanged, for a code the interface does not know.
    virtual bool GetMapInfo(const std::string& countryIso, MapInfo& info) = 0;
    // Waited: the streamed maps unloaded and their cache deleted; the offline maps stay loaded or unloaded as they
    // were.
    virtual void ClearOnlineMapsCache() = 0;

protected:
    ~MapLoader() override = default;
};
}  // namespace Morva::MapLoader
