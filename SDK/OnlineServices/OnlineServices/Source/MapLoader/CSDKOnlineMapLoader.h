#pragma once

// The online map loader: the content server's map catalogue, the installed packages kept in "installedPackages.xml"
// in the maps folder, and the report of the installed map files to the content server after files were removed
// without it ("/installSync", sent once the session is connected, until the server accepts it). The online session
// makes it on first use and owns it; everything runs on the engine thread.
//
//   Online::CSDKOnlineMapLoader loader(productServer);  // reads "installedPackages.xml"
//   auto groups = loader.LoadMapGroupsList();
//   const Online::MapPackage* country = loader.ParentPackage(region);
//
// "installedPackages.xml" holds "installed_map_packages" (the records by id) and "sync_installed_packages_data"
// (whether the content server still has to be told of the installed files).

#include "OnlineServices/OnlineServices/Source/MapLoader/ISDKOnlineMapLoader.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/ISDKOnline.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Base/CBaseObject.h"

#include <memory>
#include <optional>
#include <unordered_map>

namespace Library
{
class CDispatcher;
}  // namespace Library

namespace Online
{
class CProductServer;

class CSDKOnlineMapLoader : public Root::CBaseObject, public ISDKOnlineMapLoader, public sigslot::has_slots<>
{
    DECLARE_CLASS(Online::CSDKOnlineMapLoader)

public:
    // productServer (may be null: the tasks then fail without sending) must outlive the loader; engine is the
    // engine thread's dispatcher, where a report due on connection is sent. Reads the installed state and, when a
    // report is due and the session is connected, sends it.
    CSDKOnlineMapLoader(CProductServer* productServer, Library::CDispatcher& engine);

    Library::CAsyncTaskPtr<std::vector<MapGroup>> LoadMapGroupsList() override;
    Library::CAsyncTaskPtr<std::vector<MapPackage>> LoadMapsList(const Root::CString& groupId) override;
    Library::CAsyncTaskPtr<std::vector<MapPackage>> CheckMapDataUpdateIsAvailable() override;
    const MapPackages& CachedMapPackagesData() override { return m_mapInstalledMapPackages; }
    EPackageInstallationStatus MapPackagesStatus(const MapPackage& package) const override;
    InstallTasks InstallMapPackage(const MapPackage& package) override;
    UninstallTasks UninstallMapPackage(const MapPackage& package) override;
    Library::CAsyncTaskPtr<const InstallTasks&> UpdateMapPackages(const std::vector<MapPackage>& packages) override;
    void AttachPackageInstallationTask(const InstallTaskPtr& task,
                                       InstallTaskPtr::element_type::CompletionHandler&& completion,
                                       InstallTaskPtr::element_type::ProgressHandler&& progress) override;
    std::vector<InstallTaskPtr> LoadPendingInstallationTasks() override;

    // The country whose region the package is, from the installed packages and the countries of the map lists
    // answered so far; null for a package that is itself such a country or a region of none.
    const MapPackage* ParentPackage(const DownloadablePackage& package) const;
    // Called by the session's shutdown.
    void Deinitialize() {}

private:
    void OnOnlineStatusChanged(ISDKOnline::EOnlineStatus status);
    // Slots of the package tasks: a cancelled install, a finished removal (sync needed: the server does not know of
    // it yet), files about to be removed.
    void EraseFromInstalledPackagesList(const Root::CString& id);
    void UninstallCompleted(const Root::CString& id, bool syncNeeded);
    void OnPreparePackageRemove(const CPackageInstallationData& data);
    // Loads the map unloaded for the package's update again, whether the update placed its files or ended
    // otherwise, leaving the older ones.
    void ReloadUnloadedMap(const Root::CString& id);
    // Unloads the package's offline map before its files change, to be loaded again after its install.
    bool UnloadForUpdate(const MapPackage& package, const Library::CIso& iso);
    // Reports every map file below the maps folder, with its size, to the content server.
    void InstallSync();
    void InstallSyncAnswered(const Library::IHttpResponsePtr& response);
    void SaveInstalledPackages();
    // None without a content server client or when its settings name no list of map groups.
    std::optional<Root::CString> ContinentsListId() const;
    Library::CAsyncTaskPtr<std::vector<MapPackage>> MapsList(const Root::CString& groupId,
                                                             EMapListFilter filter);

    MapPackages m_mapInstalledMapPackages;
    // The installed packages and every country in regions of the map lists answered so far.
    MapPackages m_mapParentPackages;
    // The last report, kept until it succeeds.
    Library::CHttpRequestPtr m_pInstallSyncRequest;
    CProductServer* const m_pProductServer;
    Library::CDispatcher& m_engine;
    bool m_bNeedsInstallSync = false;
    // Resuming twice would make two tasks around the same downloads.
    bool m_bPendingTasksLoaded = false;
    // The maps unloaded for an update, by package id, loaded again once the package is installed.
    std::unordered_map<Root::CString, Library::CIso> m_mapReloadAfterInstall;
    // Work posted to the engine thread and answers run only while the loader lives.
    const std::shared_ptr<char> m_pAlive = std::make_shared<char>();
};
}  // namespace Online
