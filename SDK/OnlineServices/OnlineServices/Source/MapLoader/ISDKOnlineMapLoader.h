#pragma once

#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/CMapCatalogueTasks.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"

#include <unordered_map>
#include <vector>

namespace Online
{
using InstallTaskPtr = Library::CAsyncTaskPtr<const InstallResult&, const InstallProgress&>;
// Unstarted package tasks by package id.
using InstallTasks = std::unordered_map<Root::CString, InstallTaskPtr>;
using UninstallTasks = std::unordered_map<Root::CString, Library::CAsyncTaskPtr<const InstallResult&>>;

// The online session's manager of downloadable map packages, as the public map loader sees it: the catalogue of
// the content server and the installed packages. Used on the engine thread; the tasks it returns are not started.
//
//   Online::ISDKOnlineMapLoader* loader = Online::OnlineServiceLocator::Service().MapLoader();
//   loader->LoadMapsList("europe")->RunWithCompletion(handler, Library::ECallbackContext::Dispatcher);
class ISDKOnlineMapLoader
{
public:
    virtual ~ISDKOnlineMapLoader() = default;

    virtual Library::CAsyncTaskPtr<std::vector<MapGroup>> LoadMapGroupsList() = 0;
    // The map packages of a group; an empty id asks for every package.
    virtual Library::CAsyncTaskPtr<std::vector<MapPackage>> LoadMapsList(const Root::CString& groupId) = 0;
    // The packages of the list of all maps that have an update; of a country in regions, its regions that have one.
    virtual Library::CAsyncTaskPtr<std::vector<MapPackage>> CheckMapDataUpdateIsAvailable() = 0;
    // The installed packages by id.
    virtual const MapPackages& CachedMapPackagesData() = 0;
    virtual EPackageInstallationStatus MapPackagesStatus(const MapPackage& package) const = 0;

    // The install task of the package, or of each region of a country in regions, that is not installed or has an
    // update; the installed list names the package (or its country) from now on. Empty when nothing is to install.
    virtual InstallTasks InstallMapPackage(const MapPackage& package) = 0;
    // The uninstall task of the package, or of each region, that is installed; the installed list forgets a
    // package once its files are gone.
    virtual UninstallTasks UninstallMapPackage(const MapPackage& package) = 0;
    // One update of the packages, none of them installing, uninstalling or current: the batch install task, whose
    // result is the install tasks of the packages the server has files for. Null when refused. A map unloaded for
    // its update is loaded again once its install task has placed and confirmed the new files.
    virtual Library::CAsyncTaskPtr<const InstallTasks&> UpdateMapPackages(const std::vector<MapPackage>& packages) = 0;
    // Gives an install task of this loader (a resumed one) its new owner's handlers.
    virtual void AttachPackageInstallationTask(const InstallTaskPtr& task, InstallTaskPtr::element_type::CompletionHandler&& completion,
                                               InstallTaskPtr::element_type::ProgressHandler&& progress) = 0;
    // The map installations under way when the application last ended; only the first call resumes anything.
    virtual std::vector<InstallTaskPtr> LoadPendingInstallationTasks() = 0;
};
}  // namespace Online
