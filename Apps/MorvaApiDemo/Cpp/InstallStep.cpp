/*
 * Adapts the map loader's signals to the callbacks of the install step. The calls that wait for a
 * signal share one Maps: each stores its answer there and starts the loader, and the matching slot
 * later hands over the result. An answer is taken out of its field before it is called, so it runs
 * once and may itself start the next request. The list call has to come first, as it connects the
 * slots and leads to the packages that install and load look up by id.
 */
#include "MorvaApiDemo/Cpp/InstallStep.h"

#include "MorvaApiDemo/Common/InstallCases.h"
#include "MorvaApiDemo/Cpp/OperationFailure.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/MapLoader/MapLoader.h"

#include <map>
#include <memory>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
using Morva::MapLoader::EMapLoadStatus;
using Morva::MapLoader::MapLoader;
using Morva::MapLoader::MapPackage;
using Morva::MapLoader::MapPackages;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;

// As the Objective-C packages read it, a status the engine does not name counts as not installed.
const char* StatusWords(const EMapLoadStatus status)
{
    switch (status)
    {
    case EMapLoadStatus::Loaded:
        return "loaded";
    case EMapLoadStatus::Unloaded:
        return "installed, not loaded";
    case EMapLoadStatus::UpdateAvailable:
        return "update available";
    case EMapLoadStatus::Downloading:
        return "installing";
    case EMapLoadStatus::Uninstalling:
        return "uninstalling";
    default:
        return "not installed";
    }
}

ListedPackage Listed(const MapPackage& package)
{
    return {package.packageId,         package.title,
            package.countryIso,        package.sizeOnDisk,
            package.subregions.size(), StatusWords(package.status())};
}

// The loader's answers, each to the call that waits for it, on the main thread.
struct Maps : Morva::Sigslot::has_slots<>
{
    void Connect(MapLoader& loader)
    {
        // Each list call comes through here, but the slots are connected just the first time;
        // connected twice, they would handle each signal twice.
        if (std::exchange(connected, true))
            return;
        loader.OnMapGroupsLoaded.connect(this, &Maps::OnGroups);
        loader.OnMapPackagesLoaded.connect(this, &Maps::OnPackages);
        loader.OnInstallProgress.connect(this, &Maps::OnProgress);
        loader.OnInstallFinished.connect(this, &Maps::OnInstalled);
        loader.OnMapPackageLoaded.connect(this, &Maps::OnLoaded);
    }
    void OnGroups(const OperationId id, const std::vector<Morva::MapLoader::MapGroup>& list,
                  const OperationStatus& status)
    {
        // A signal of another operation, or one that comes when no list call waits, is ignored.
        if (id != waited || !listed)
            return;
        groups.clear();
        for (const Morva::MapLoader::MapGroup& group : list)
            groups.push_back(group.groupId);
        if (const std::string failure = OperationFailure("the list of map groups", status); !failure.empty())
            return std::exchange(listed, {})({}, {}, failure);
        // The second half of a listing: the answer stays stored, and the id waited for becomes
        // that of the package request, which is how OnPackages knows its signal.
        waited = MapLoader::SharedMapLoader()->GetMapPackagesForGroup(groupId);
    }
    void OnPackages(const OperationId id, const MapPackages& list, const OperationStatus& status)
    {
        if (id != waited || !listed)
            return;
        std::vector<ListedPackage> shown;
        for (const std::shared_ptr<MapPackage>& package : list)
        {
            // The loader's own objects are kept by id, because installing and loading need them
            // and the step knows just the ids. Packages of groups listed earlier stay in the map.
            packages[package->packageId] = package;
            shown.push_back(Listed(*package));
        }
        // Whatever packages came are handed over even when the status is a failure, with the
        // reason beside them.
        std::exchange(listed, {})(groups, std::move(shown),
                                  OperationFailure("the list of the group's packages", status));
    }
    void OnProgress(const OperationId id, const Morva::MapLoader::MapPackageInstallProgress& progress)
    {
        if (progress.package)
            installations.Progress(id, progress.package->packageId, progress.downloadedSize, progress.totalSize);
    }
    void OnInstalled(const OperationId id, const std::shared_ptr<MapPackage>& package, const OperationStatus& status)
    {
        // One request can start several installations, so the answer waits until End says that the
        // whole set is over. Testing the answer first keeps signals that come after it from
        // touching the record.
        if (installed &&
            installations.End(id, OperationFailure(("the installation of " + package->packageId).c_str(), status)))
            std::exchange(installed, {})(installations.Ended(), installations.Failure());
    }
    void OnLoaded(const std::shared_ptr<MapPackage>& package, const EMapLoadStatus status)
    {
        // This signal carries no operation id, so it is matched by the package asked for; other
        // packages may load meanwhile without ending the wait.
        if (!loaded || package->packageId != loading)
            return;
        // Unknown is caught here because StatusWords would call it "not installed", which would
        // hide that the load failed.
        std::exchange(loaded, {})(status == EMapLoadStatus::Unknown ? "failed" : StatusWords(status));
    }

    bool connected = false;
    // The id of the list request under way, first that of the groups, then that of the packages.
    OperationId waited = 0;
    std::string groupId;
    std::vector<std::string> groups;
    std::map<std::string, std::shared_ptr<MapPackage>> packages;
    Installations installations;
    std::string loading;
    // The answers still owed, one for each kind of call; an empty one means that nobody waits.
    std::function<void(std::vector<std::string>, std::vector<ListedPackage>, std::string)> listed;
    std::function<void(std::vector<InstalledPackage>, std::string)> installed;
    std::function<void(std::string)> loaded;
};

MapLoaderApi CppMapLoaderApi()
{
    // Owned by the lambdas that capture it, so the slots live as long as one of those calls is
    // kept.
    const auto maps = std::make_shared<Maps>();
    MapLoaderApi api;
    api.list = [maps](const std::string& groupId, auto answer)
    {
        MapLoader& loader = *MapLoader::SharedMapLoader();
        maps->Connect(loader);
        maps->groupId = groupId;
        maps->listed = std::move(answer);
        maps->waited = loader.GetMapGroups();
    };
    api.install = [maps](const std::string& packageId, auto answer)
    {
        maps->installed = std::move(answer);
        // Cleared so that ids of an earlier installation do not count towards this one.
        maps->installations = {};
        // A package id that no listing has given makes at() throw std::out_of_range.
        for (const auto& [id, package] : MapLoader::SharedMapLoader()->InstallMapPackage(maps->packages.at(packageId)))
            maps->installations.Start(id, package->packageId);
        // With nothing started, no finish signal would come and the caller would wait for good, so
        // the answer is given here.
        if (maps->installations.IsEmpty())
            std::exchange(maps->installed, {})({}, "the map loader started no installation of " + packageId);
    };
    api.load = [maps](const std::string& packageId, auto answer)
    {
        maps->loaded = std::move(answer);
        // Set before the loader is called, so that a signal raised during the call already finds
        // its match.
        maps->loading = packageId;
        MapLoader::SharedMapLoader()->LoadMapPackages({maps->packages.at(packageId)});
    };
    api.drivingSide = [](const std::string& countryIso) -> std::string
    {
        Morva::MapLoader::MapInfo info;
        // An empty text means that the loader has no information on the country, "unknown" that it
        // has some but names neither side.
        if (!MapLoader::SharedMapLoader()->GetMapInfo(countryIso, info))
            return {};
        using Morva::MapLoader::EDrivingSide;
        return info.drivingSide == EDrivingSide::Left    ? "left"
               : info.drivingSide == EDrivingSide::Right ? "right"
                                                         : "unknown";
    };
    return api;
}
}  // namespace

void ListInstallAndLoad(const StepRun& step, const DemoServers& servers)
{
    RunInstallStep(step, servers, CppFramework(), CppMapLoaderApi());
}
}  // namespace MorvaApiDemo
