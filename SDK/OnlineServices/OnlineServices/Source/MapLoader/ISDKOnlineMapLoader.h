#pragma once

#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/MapLoader/CMapCatalogueTasks.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"

#include <vector>

namespace Online
{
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
};
}  // namespace Online
