/*
 * Removes one package in two requests: "/install" with "rem=<id>" names the files to delete, and
 * "/installDone" confirms the deletion. Answers and send errors are told apart by m_eStage. Files
 * can be gone before the server confirms, so m_bFilesRemoved decides whether an early end still
 * emits m_sigUninstallCompleted, with true for an unconfirmed removal. With no internet at the
 * first request, the files known from the package are deleted without the server.
 */
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncUninstallTask.h"

#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/PackageRequests.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"
#include "Root/Source/Log/Log.h"

namespace Online
{
namespace
{
using Library::AsyncTaskStatus;

const char* const kUnusableRemovalAnswer = "Could not parse uninstall response or result is invalid";
const char* const kUnusableConfirmation = "Could not parse install response or result is invalid";

// The result codes of a removal.
enum EUninstallResult : int32_t
{
    // Codes 1, 5 and 9 end the task before a file is deleted; 6, 7, 8 and 11 can come after a
    // deletion and go through CompletedUnconfirmed.
    Removed = 0,
    RemovalFailed = 1,
    RemovalRefused = 5,
    ConfirmationRefused = 6,
    ConfirmationFailed = 7,
    UnusableConfirmation = 8,
    UnusableRemovalAnswer = 9,
    BrokenEntry = 11,
};
}  // namespace

std::unordered_set<Root::CString> CAsyncUninstallTask::ms_setUninstall;

CAsyncUninstallTask::CAsyncUninstallTask(COnlineService* gate, Library::CStorageFolders::EPathType destination)
    : CAsyncOnlineServiceRequestTask(gate), CPackageInstallTask(destination)
{
}

// Prepares the request without sending it, yet the id counts as uninstalling from here on. The
// package's file list is kept for RemoveOffline.
std::shared_ptr<CAsyncUninstallTask> CAsyncUninstallTask::CreateUninstallTask(
    COnlineService* gate, const DownloadablePackage& package, Library::CStorageFolders::EPathType destination)
{
    auto task = std::make_shared<CAsyncUninstallTask>(gate, destination);
    task->m_strPackageId = package.mId;
    task->m_arrFiles = package.mFiles;
    ms_setUninstall.insert(package.mId);
    task->SetRequest(PackageRequest("/install", Root::CString("rem=") + package.mId));
    task->m_eStage = EStage::RemoveRequest;
    return task;
}

void CAsyncUninstallTask::Completed(const InstallResult& result, const AsyncTaskStatus& status)
{
    // Erased by the result's id, so each result built here must carry m_strPackageId. It goes
    // first so that code run by the completion no longer finds the id in the set.
    ms_setUninstall.erase(result.mPackageId);
    CAsyncOnlineServiceRequestTask::Completed(result, status);
}

void CAsyncUninstallTask::Cancel()
{
    if (IsCancelled())
        return;
    CAsyncOnlineServiceRequestTask::Cancel();
    ms_setUninstall.erase(m_strPackageId);
    if (m_bFilesRemoved)
        m_sigUninstallCompleted(m_strPackageId, true);
}

void CAsyncUninstallTask::OnAnswer(const Library::IHttpResponsePtr& response)
{
    if (m_eStage == EStage::RemoveRequest)
        RemovalAnswered(response);
    else
        ConfirmationAnswered(response);
}

void CAsyncUninstallTask::RemovalAnswered(const Library::IHttpResponsePtr& response)
{
    if (!response->IsSuccess())
        return Completed({m_strPackageId, RemovalFailed}, COnlineService::FailedResponseStatus(*response));
    const Root::CString body = response->GetContent();
    const Library::CJsonResponse reply(body);
    const Root::JSONObject* entries = JsonMember(UsableReplyData(reply), "data");
    if (entries == nullptr)
    {
        MORVA_LOG(Error) << kUnusableRemovalAnswer << ": \r\n" << body;
        return Completed({m_strPackageId, UnusableRemovalAnswer},
                         AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, kUnusableRemovalAnswer));
    }
    for (const auto& element : JsonElements(entries))
    {
        CPackageInstallationData entry;
        // Entries already handled stay deleted: if the first is good and the second broken, the
        // task ends with 11 and still signals the removal.
        if (!CProductServerStructures::ParsePackageInstallData(element.get(), entry))
            return CompletedUnconfirmed(BrokenEntry, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError,
                                                                     "Error parsing package install data"));
        m_sigPreparePackageRemove(entry);
        // DeletePackage stands on the left of the || so that it runs for each entry, even after an
        // earlier one has set the flag.
        m_bFilesRemoved = DeletePackage(entry) || m_bFilesRemoved;
    }
    // Set before sending, because OnSendRequestError reads the stage: a refused confirmation must
    // give 6, not 5 or a second deletion through RemoveOffline.
    m_eStage = EStage::InstallDoneRequest;
    SendInstallDoneRequest();
}

void CAsyncUninstallTask::SendInstallDoneRequest()
{
    SetRequest(PackageRequest("/installDone", InstallDoneBody(m_strPackageId, DeletedPackageIds())));
    SendRequest();
}

void CAsyncUninstallTask::ConfirmationAnswered(const Library::IHttpResponsePtr& response)
{
    if (!response->IsSuccess())
        return CompletedUnconfirmed(ConfirmationFailed, COnlineService::FailedResponseStatus(*response));
    const Root::CString body = response->GetContent();
    if (UsableReplyData(Library::CJsonResponse(body)) == nullptr)
    {
        MORVA_LOG(Error) << kUnusableConfirmation << ": \r\n" << body;
        return CompletedUnconfirmed(UnusableConfirmation,
                                    AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, kUnusableConfirmation));
    }
    Completed({m_strPackageId, Removed}, AsyncTaskStatus(AsyncTaskStatus::Success));
    m_sigUninstallCompleted(m_strPackageId, false);
}

void CAsyncUninstallTask::OnSendRequestError(const AsyncTaskStatus& status)
{
    if (m_eStage == EStage::InstallDoneRequest)
        return CompletedUnconfirmed(ConfirmationRefused, status);
    // Without internet and with no known files there is nothing to delete locally, so the removal
    // ends with 5.
    if (status.GetStatus() == AsyncTaskStatus::NoInternetConnection && !m_arrFiles.empty())
        return RemoveOffline(status);
    Completed({m_strPackageId, RemovalRefused}, status);
}

// Wraps the known files in an entry like the server's, so listeners and DeletePackage work as they
// do online. The result is 0 but the status stays NoInternetConnection, so the code alone tells
// that the removal went through.
void CAsyncUninstallTask::RemoveOffline(const AsyncTaskStatus& status)
{
    CPackageInstallationData data;
    data.mDeleteFiles = std::move(m_arrFiles);
    // A moved-from vector has no specified content; clearing it makes sure the list is empty.
    m_arrFiles.clear();
    m_sigPreparePackageRemove(data);
    DeletePackage(data);
    Completed({m_strPackageId, Removed}, status);
    m_sigUninstallCompleted(m_strPackageId, true);
}

void CAsyncUninstallTask::CompletedUnconfirmed(int32_t code, const AsyncTaskStatus& status)
{
    Completed({m_strPackageId, code}, status);
    if (m_bFilesRemoved)
        m_sigUninstallCompleted(m_strPackageId, true);
}
}  // namespace Online
