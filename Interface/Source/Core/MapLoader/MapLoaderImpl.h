#pragma once

#include "Core/MapLoader/MapLoader.h"
#include "Core/MapLoader/MapLoaderServices.h"
#include "Core/MapLoader/MapPackageImpl.h"
#include "Core/MapLoader/RequiredPackages.h"

#include "Library/Source/Async/AsyncTaskStatus.h"
#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MapSignals.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/CCountrySplitProgress.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/ISDKOnlineMapLoader.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CString.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Morva::Operations
{
class OperationsManagerImpl;
}  // namespace Morva::Operations

namespace MapReader
{
class IMap;
}  // namespace MapReader

namespace Morva::MapLoader
{
// The map loader over the engine. Every engine call, every package lookup and every report of an installation runs
// on the engine thread (an installation's reports are queued there in the order the task makes them); answers go to
// the main thread, where an operation that is still registered is removed and answered, so a cancelled or forgotten
// one answers nothing. The map manager's load and release reports come through the slots, on the engine thread.
// Made by the public context once the engine has started, dropped on the engine thread before it stops.
//
//   auto loader = std::make_shared<MapLoaderImp>(MapLoaderServices{maps, onlineLoader, engine});
//   Morva::MapLoader::ProvideMapLoader(loader);   // MapLoaderServiceLocator.h
class MapLoaderImp final : public MapLoader,
                           public sigslot::has_slots<>,
                           public std::enable_shared_from_this<MapLoaderImp>
{
public:
    explicit MapLoaderImp(const MapLoaderServices& services);
    ~MapLoaderImp() override;

    OperationId GetMapGroups() override;
    OperationId GetMapPackagesForGroup(const std::string& groupId) override;
    bool GetInstalledMapPackages(MapPackages& packages) override;
    OperationId CheckForMapDataUpdate() override;
    void LoadMapPackages(const MapPackages& packages) override;
    void UnloadMapPackages(const MapPackages& packages) override;
    MapPackageOperations InstallMapPackage(const std::shared_ptr<MapPackage>& package) override;
    MapPackageOperations UninstallMapPackage(const std::shared_ptr<MapPackage>& package) override;
    OperationId UpdateMapPackages(const MapPackages& packages) override;
    OperationId AttachRunningMapPackageInstallations() override;
    bool IsAnyMapLoaded() override;
    bool GetMapInfo(const std::string& countryIso, MapInfo& info) override;
    void ClearOnlineMapsCache() override;

    // On the engine thread, over the installed packages the online map loader keeps; never null. A package or a
    // region of the id; else a package without id titled by the id (logged as an error).
    MapPackageImplPtr PackageForId(const Root::CString& id) const;
    // The package of the country code, or the region of the region code; else a package of the code alone, titled
    // by it.
    MapPackageImplPtr PackageForIso(const Library::CIso& code) const;
    // The id of the country the package is a region of; empty for any other.
    Root::CString ParentPackageId(const std::shared_ptr<MapPackage>& package) const;
    // The codes under which the packages' maps load, in order: "wcl" for the globe, a country's regions', a region's,
    // else the country's. Codes that are empty or unknown are left out.
    static std::vector<Library::CIso> GetLoadUnloadIsoForPackages(const MapPackages& packages);
    // The catalogue's packages marked required, by id, as the package lists of every group named them (of an
    // earlier run too).
    std::unordered_map<std::string, MapPackageImplPtr> RequiredPackages() const;

private:
    using InstallTask = ::Online::InstallTaskPtr;
    using Finish = std::function<void(MapLoaderImp&, const OperationStatus&)>;
    using Started = std::vector<std::pair<OperationId, InstallTask>>;

    static Operations::OperationsManagerImpl& Registry();
    // The map loader's package of an argument; a foreign one or null throws std::invalid_argument.
    static MapPackageImplPtr Own(const std::shared_ptr<MapPackage>& package);
    ::Online::ISDKOnlineMapLoader& Loader() const { return m_services->loader; }
    MapReader::IMapManager& Maps() const { return m_services->maps; }
    MapPackageImplPtr Package(const ::Online::MapPackage& record) const;
    std::shared_ptr<const MapReader::IMap> LoadedMapOfCountry(const Library::CIso& country) const;
    void OnEngine(std::function<void()>&& work) const;
    // Runs on the engine thread while the caller waits (at once there).
    void OnEngineWaited(std::function<void()>&& work) const;
    // A handler for the threads an engine task reports on: each call queued on the engine thread, with copies of
    // its arguments, and run there while the map loader lives. The queue keeps a task's reports in their order.
    template <typename... TArgs>
    std::function<void(TArgs...)> OnEngineQueued(std::function<void(MapLoaderImp&, std::decay_t<TArgs>...)> work)
    {
        return [loader = weak_from_this(), work = std::move(work)](TArgs... args)
        {
            if (const std::shared_ptr<MapLoaderImp> self = loader.lock())
                self->OnEngine(
                    [loader, work, ... values = std::decay_t<TArgs>(args)]
                    {
                        if (const std::shared_ptr<MapLoaderImp> owner = loader.lock())
                            work(*owner, values...);
                    });
        };
    }
    // Queued for the main thread; dropped when the map loader has gone by then.
    void OnMain(std::function<void(MapLoaderImp&)>&& work);
    // On the main thread, once, while the operation is registered: unregisters it and tells its end.
    void Finished(OperationId id, const Library::AsyncTaskStatus& status, Finish&& finish);
    // A catalogue request: its task registered under a new id and run; the records, none on failure, answered.
    template <typename TRecord, typename TAnswer>
    OperationId Request(std::function<Library::CAsyncTaskPtr<std::vector<TRecord>>()> task,
                        std::function<TAnswer(const std::vector<TRecord>&)> convert,
                        std::function<void(MapLoaderImp&, OperationId, const TAnswer&, const OperationStatus&)> emit);
    MapPackages Packages(const std::vector<::Online::MapPackage>& records) const;

    // Installations (on the engine thread). The id of the entry of the country the package's regions are summed in,
    // made for a region or a country in regions.
    std::optional<Root::CString> PrepareCountrySplitProgressData(const MapPackageImplPtr& package);
    void InstallRecord(const ::Online::MapPackage& record, const MapPackageImplPtr& requested,
                       MapPackageOperations& operations);
    // Registers the task under a new id, its package in the operations; its progress reported from now on.
    OperationId Register(const Root::CString& packageId, const InstallTask& task, MapPackageOperations& operations,
                         const std::optional<Root::CString>& country);
    void Start(const Started& started);
    void StartFailed(const MapPackageImplPtr& package, MapPackageOperations& operations, const char* message,
                     bool install);
    void Uninstalled(OperationId id, const MapPackageImplPtr& package, const Library::AsyncTaskStatus& status);
    void UpdateAnswered(OperationId id, const ::Online::InstallTasks& tasks, const Library::AsyncTaskStatus& status);
    void AttachInstallations(OperationId id);
    std::function<void(const ::Online::InstallProgress&)> ProgressReporter(OperationId id);
    std::function<void(const ::Online::InstallResult&, const Library::AsyncTaskStatus&)>
    CompletionReporter(OperationId id);
    void ReportMapInstallProgress(OperationId id, const ::Online::InstallProgress& progress);
    void ReportMapInstallCompleted(OperationId id, const ::Online::InstallResult& result,
                                   const Library::AsyncTaskStatus& status);
    void CleanupCountrySplitInstallProgress(const MapPackageImplPtr& package, bool failed);

    // Loads and releases (slots of the map manager, on the engine thread).
    using Outcomes = std::vector<std::pair<Library::CIso, EMapLoadStatus>>;
    using MapSignal = decltype(MapLoaderSignals::OnMapPackageLoaded) MapLoaderSignals::*;
    void MapsLoadedSlot(const MapReader::MapList& maps);
    void MapLoadFailedSlot(const MapReader::MapLoadFailures& maps);
    void MapReleasedSlot(const MapReader::MapList& maps);
    void MapReleaseFailedSlot(const MapReader::MapList& maps);
    // Each package's outcome, then once each country whose regions all are in the state of one of them.
    void ReportMaps(const Outcomes& outcomes, MapSignal signal);
    // The country of the region when all its regions are in the region's state; null else.
    MapPackageImplPtr ParentToSendStatus(const MapPackageImplPtr& package) const;

    const std::shared_ptr<const MapLoaderServices> m_services;
    mutable std::mutex m_requiredMutex;
    CRequiredPackages m_requiredRecords;
    std::unordered_map<std::string, MapPackageImplPtr> m_required;
    ::Online::CCountrySplitProgress m_countrySplit;
};
}  // namespace Morva::MapLoader
