// The map loader's operations that change which packages are on the device.

#include "OnlineServices/OnlineServices/Source/MapLoader/CSDKOnlineMapLoader.h"

#include "MapReader/Source/MapReader/Facade/IMapManager.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/MapManagerLocator.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncBatchInstallTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncUninstallTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/OfflineMapUnload.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Online
{
namespace
{
// The code under which a package's map is loaded: its region's when it is one.
Library::CIso MapCode(const MapPackage& package)
{
    return package.mRegionIso.IsEmpty() ? package.mIso : package.mRegionIso;
}

template <class Tasks, class Operation>
Tasks ForEachRegion(const MapPackage& package, Operation operation)
{
    Tasks tasks;
    for (const MapPackage& region : package.mSubPackages)
        tasks.merge(operation(region));
    return tasks;
}
}  // namespace

InstallTasks CSDKOnlineMapLoader::InstallMapPackage(const MapPackage& package)
{
    if (!package.mSubPackages.empty())
        return ForEachRegion<InstallTasks>(package, [this](const MapPackage& region) { return InstallMapPackage(region); });
    const EPackageInstallationStatus status = MapPackagesStatus(package);
    if (status != EPackageInstallationStatus::NotInstalled && status != EPackageInstallationStatus::UpdateAvailable)
        return {};
    if (status == EPackageInstallationStatus::UpdateAvailable && !UnloadForUpdate(package, package.mIso))
    {
        MORVA_LOG(Error) << "Unable to install map '" << package.mIso.GetText() << "' - map unload failed";
        return {};
    }
    const MapPackage* parent = ParentPackage(package);
    const MapPackage& record = parent ? *parent : package;
    m_mapInstalledMapPackages.insert_or_assign(record.mId, record);
    SaveInstalledPackages();
    auto task =
        CAsyncInstallTask::CreateInstallTask(m_pProductServer, package, Library::CStorageFolders::PathMaps, m_engine);
    task->m_sigInstallCancelled.connect(this, &CSDKOnlineMapLoader::EraseFromInstalledPackagesList);
    task->m_sigInstalled.connect(this, &CSDKOnlineMapLoader::ReloadUnloadedMap);
    task->m_sigInstallFailed.connect(this, &CSDKOnlineMapLoader::ReloadUnloadedMap);
    return {{package.mId, task}};
}

Library::CAsyncTaskPtr<const InstallTasks&> CSDKOnlineMapLoader::UpdateMapPackages(const std::vector<MapPackage>& packages)
{
    if (packages.empty())
        return nullptr;
    for (const MapPackage& package : packages)
    {
        const EPackageInstallationStatus status = MapPackagesStatus(package);
        if (status != EPackageInstallationStatus::NotInstalled && status != EPackageInstallationStatus::UpdateAvailable)
            return nullptr;
        if (!UnloadForUpdate(package, MapCode(package)))
        {
            MORVA_LOG(Error) << "Unable to update map '" << package.mIso.GetText() << "' - map unload failed";
            return nullptr;
        }
    }
    auto task = CAsyncBatchInstallTask::CreateMapBatchInstallTask(m_pProductServer, packages, *this);
    task->m_sigNotStarted.connect(this, &CSDKOnlineMapLoader::ReloadUnloadedMap);
    return task;
}

bool CSDKOnlineMapLoader::UnloadForUpdate(const MapPackage& package, const Library::CIso& iso)
{
    if (IsOfflineMapLoaded(iso))
        m_mapReloadAfterInstall.insert_or_assign(package.mId, iso);
    return UnloadOfflineMap(iso);
}

void CSDKOnlineMapLoader::ReloadUnloadedMap(const Root::CString& id)
{
    const auto unloaded = m_mapReloadAfterInstall.find(id);
    if (unloaded == m_mapReloadAfterInstall.end())
        return;
    if (MapReader::IMapManager* manager = MapManagerLocator::Find())
        manager->LoadMaps({unloaded->second});
    m_mapReloadAfterInstall.erase(unloaded);
}

UninstallTasks CSDKOnlineMapLoader::UninstallMapPackage(const MapPackage& package)
{
    if (!package.mSubPackages.empty())
        return ForEachRegion<UninstallTasks>(package,
                                             [this](const MapPackage& region) { return UninstallMapPackage(region); });
    const EPackageInstallationStatus status = MapPackagesStatus(package);
    if (status != EPackageInstallationStatus::Installed && status != EPackageInstallationStatus::UpdateAvailable)
        return {};
    if (!UnloadOfflineMap(MapCode(package)))
    {
        MORVA_LOG(Error) << "Unable to uninstall map '" << package.mIso.GetText() << "' - map unload failed";
        return {};
    }
    auto task = CAsyncUninstallTask::CreateUninstallTask(m_pProductServer, package, Library::CStorageFolders::PathMaps);
    task->m_sigUninstallCompleted.connect(this, &CSDKOnlineMapLoader::UninstallCompleted);
    task->m_sigPreparePackageRemove.connect(this, &CSDKOnlineMapLoader::OnPreparePackageRemove);
    return {{package.mId, task}};
}

void CSDKOnlineMapLoader::AttachPackageInstallationTask(const InstallTaskPtr& task,
                                                        InstallTaskPtr::element_type::CompletionHandler&& completion,
                                                        InstallTaskPtr::element_type::ProgressHandler&& progress)
{
    if (const auto install = std::dynamic_pointer_cast<CAsyncInstallTask>(task))
        install->AttachHandlers(std::move(completion), std::move(progress));
}

std::vector<InstallTaskPtr> CSDKOnlineMapLoader::LoadPendingInstallationTasks()
{
    if (std::exchange(m_bPendingTasksLoaded, true))
        return {};
    const auto resumed =
        CAsyncInstallTask::LoadPendingInstallationTasks(m_pProductServer, Library::CStorageFolders::PathMaps, m_engine);
    for (const auto& task : resumed)
        task->m_sigInstallCancelled.connect(this, &CSDKOnlineMapLoader::EraseFromInstalledPackagesList);
    return {resumed.begin(), resumed.end()};
}

void CSDKOnlineMapLoader::EraseFromInstalledPackagesList(const Root::CString& id)
{
    m_mapInstalledMapPackages.erase(id);
    // The country in regions goes with its last region on the device.
    const auto parent = std::find_if(m_mapInstalledMapPackages.begin(), m_mapInstalledMapPackages.end(),
                                     [&id](const auto& entry)
                                     {
                                         const auto& regions = entry.second.mSubPackages;
                                         return std::any_of(regions.begin(), regions.end(),
                                                            [&id](const MapPackage& region) { return region.mId == id; });
                                     });
    if (parent != m_mapInstalledMapPackages.end() &&
        std::all_of(parent->second.mSubPackages.begin(), parent->second.mSubPackages.end(),
                    [this](const MapPackage& region)
                    { return MapPackagesStatus(region) == EPackageInstallationStatus::NotInstalled; }))
        m_mapInstalledMapPackages.erase(parent);
    SaveInstalledPackages();
}

void CSDKOnlineMapLoader::UninstallCompleted(const Root::CString& id, bool syncNeeded)
{
    m_bNeedsInstallSync = m_bNeedsInstallSync || syncNeeded;
    EraseFromInstalledPackagesList(id);
}

void CSDKOnlineMapLoader::OnPreparePackageRemove(const CPackageInstallationData& data)
{
    // Every map whose file goes, and only those.
    UnloadMapsOfFiles(data.mDeleteFiles);
}
}  // namespace Online
