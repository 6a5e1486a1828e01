#pragma once

// The update of several installed map packages in one exchange with the content server: POST "/install" with
// "add=<id>,<id>,...". For each entry of the answer the files it lists for deletion are removed (their maps unloaded
// first, and only theirs), and each package with files to download gets an install task from the map loader. Completes
// exactly once with those unstarted install tasks by package id, or with none and an error: a refused request,
// a failed one, an unusable answer or an unreadable entry.
//
//   auto task = Online::CAsyncBatchInstallTask::CreateMapBatchInstallTask(&productServer, packages, loader);
//   task->RunWithCompletion([](const Online::InstallTasks& tasks, const Library::AsyncTaskStatus& status) {...},
//                           Library::ECallbackContext::Dispatcher);

#include "OnlineServices/OnlineServices/Source/MapLoader/ISDKOnlineMapLoader.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/CAsyncOnlineServiceRequestTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"
#include "PAL/System/Sigslot.h"

#include <memory>
#include <vector>

namespace Online
{
class CAsyncBatchInstallTask : public CAsyncOnlineServiceRequestTask<const InstallTasks&>, public CPackageInstallTask
{
public:
    // loader makes the install tasks and must outlive the task's request; gate may be null (the task then fails).
    static std::shared_ptr<CAsyncBatchInstallTask> CreateMapBatchInstallTask(COnlineService* gate,
                                                                             const std::vector<MapPackage>& packages,
                                                                             ISDKOnlineMapLoader& loader);
    CAsyncBatchInstallTask(COnlineService* gate, std::vector<MapPackage> packages, ISDKOnlineMapLoader& loader);

    void Completed(const InstallTasks& tasks, const Library::AsyncTaskStatus& status) override;

    // Emitted, before the completion, with the id of each package the update starts no install task for.
    sigslot::signal<const Root::CString&> m_sigNotStarted;

private:
    void OnAnswer(const Library::IHttpResponsePtr& response) override;
    void OnSendRequestError(const Library::AsyncTaskStatus& status) override;

    const std::vector<MapPackage> m_arrPackages;
    ISDKOnlineMapLoader& m_loader;
};
}  // namespace Online
