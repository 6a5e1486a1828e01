/*
 * Asks the server once for the update of several map packages and turns the answer into install
 * tasks, which are handed to the caller unstarted. CreateMapBatchInstallTask builds the request,
 * OnAnswer walks the entries, and each way out goes through Completed, which reports the packages
 * left without a task before the completion runs. Entries are handled one after another, so
 * deletions done before an unreadable entry stay done.
 */
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncBatchInstallTask.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/OfflineMapUnload.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/PackageRequests.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
namespace
{
using Library::AsyncTaskStatus;

const char* const kUnusableAnswer = "Could not parse install response or result is invalid";
}  // namespace

CAsyncBatchInstallTask::CAsyncBatchInstallTask(COnlineService* gate, std::vector<MapPackage> packages,
                                               ISDKOnlineMapLoader& loader)
    : CAsyncOnlineServiceRequestTask(gate),
      CPackageInstallTask(Library::CStorageFolders::PathMaps),
      m_arrPackages(std::move(packages)),
      m_loader(loader)
{
}

std::shared_ptr<CAsyncBatchInstallTask> CAsyncBatchInstallTask::CreateMapBatchInstallTask(
    COnlineService* gate, const std::vector<MapPackage>& packages, ISDKOnlineMapLoader& loader)
{
    auto task = std::make_shared<CAsyncBatchInstallTask>(gate, packages, loader);
    Root::CString ids;
    // The ids are joined by commas without a leading one: "deu" and "aut" give "add=deu,aut".
    for (const MapPackage& package : packages)
        ids += (ids.IsEmpty() ? Root::CString() : Root::CString(",")) + package.mId;
    task->SetRequest(PackageRequest("/install", Root::CString("add=") + ids));
    return task;
}

void CAsyncBatchInstallTask::Completed(const InstallTasks& tasks, const AsyncTaskStatus& status)
{
    // Goes by what was asked for, not by the answer, so a package the server left out is reported
    // too; on an error tasks is empty and all of them are.
    for (const MapPackage& package : m_arrPackages)
    {
        if (!tasks.contains(package.mId))
            m_sigNotStarted(package.mId);
    }
    CAsyncOnlineServiceRequestTask::Completed(tasks, status);
}

void CAsyncBatchInstallTask::OnSendRequestError(const AsyncTaskStatus& status)
{
    Completed({}, status);
}

void CAsyncBatchInstallTask::OnAnswer(const Library::IHttpResponsePtr& response)
{
    if (!response->IsSuccess())
        return Completed({}, COnlineService::FailedResponseStatus(*response));
    const Root::CString body = response->GetContent();
    const Library::CJsonResponse reply(body);
    const Root::JSONObject* entries = JsonMember(UsableReplyData(reply), "data");
    if (entries == nullptr)
    {
        MORVA_LOG(Error) << kUnusableAnswer << ": \r\n" << body;
        return Completed({}, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, kUnusableAnswer));
    }
    InstallTasks tasks;
    for (const auto& element : JsonElements(entries))
    {
        CPackageInstallationData entry;
        if (!CProductServerStructures::ParsePackageInstallData(element.get(), entry))
            return Completed({}, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError,
                                                 "Could not parse package install data"));
        // Only the maps whose files go are unloaded; the others stay readable throughout.
        UnloadMapsOfFiles(entry.mDeleteFiles);
        DeletePackage(entry);
        // Nothing to download means no task, so the package ends up in m_sigNotStarted.
        if (entry.mFiles.empty())
            continue;
        for (const MapPackage& package : m_arrPackages)
        {
            if (package.mId != entry.mId)
                continue;
            // The loader's result is searched for the entry's id; a package for which it holds
            // none stays without a task.
            InstallTasks installed = m_loader.InstallMapPackage(package);
            if (const auto found = installed.find(entry.mId); found != installed.end())
                tasks.insert_or_assign(entry.mId, found->second);
        }
    }
    // Success even without tasks: an answer that lists only deletions is an outcome, not an error.
    Completed(tasks, AsyncTaskStatus(AsyncTaskStatus::Success));
}
}  // namespace Online
