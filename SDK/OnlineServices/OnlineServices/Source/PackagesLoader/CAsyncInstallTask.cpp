#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"

#include "Library/Source/Http/HttpDownloader/CHttpDownloadTask.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "Library/Source/File/CFile.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/PackageFileCheck.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>

namespace Online
{
namespace
{
using Library::AsyncTaskStatus;

const char* const kUnusableInstallAnswer = "Could not parse install response or result is invalid";

// The result codes of an installation.
enum EInstallResult : int32_t
{
    Installed = 0,
    InstallRequestFailed = 1,
    NoPackageInAnswer = 2,
    BrokenEntry = 4,
    RequestRefused = 6,
    InstallDoneFailed = 7,
    UnusableInstallAnswer = 9,
    InstallFailed = 11,
};

Library::CHttpRequestPtr FormRequest(const char* path, const Root::CString& body)
{
    auto request = Library::CHttpRequest::Create(path, Library::CHttpRequest::POST, nullptr);
    request->SetHttpContent(Library::CHttpContent(body), Library::CHttpContentType::FormUrlEncoded);
    return request;
}

void LogUnusableAnswer(const Root::CString& body)
{
    MORVA_LOG(Error) << kUnusableInstallAnswer << ": \r\n" << body;
}
}  // namespace

std::unordered_set<Root::CString> CAsyncInstallTask::ms_setInstallingPackages;

CAsyncInstallTask::CAsyncInstallTask(CProductServer* server, Library::CStorageFolders::EPathType destination)
    : CAsyncOnlineServiceRequestTask(server), CPackageInstallTask(destination), m_pServer(server)
{
}

std::shared_ptr<CAsyncInstallTask> CAsyncInstallTask::CreateInstallTask(CProductServer* server,
                                                                        const DownloadablePackage& package,
                                                                        Library::CStorageFolders::EPathType destination)
{
    auto task = std::make_shared<CAsyncInstallTask>(server, destination);
    ms_setInstallingPackages.insert(package.mId);
    task->SetRequest(FormRequest("/install", Root::CString("add=") + package.mId));
    task->m_eState = EState::InstallRequest;
    task->m_strInstallId = package.mId;
    Root::CSingleton<Library::CDispatcher>::ref().RunAsync(
        Library::CDispatchedHandler::Create("InstallTaskFirstProgress", [task] { task->NotifyProgress(); }));
    return task;
}

void CAsyncInstallTask::Completed(const InstallResult& result, const AsyncTaskStatus& status)
{
    ms_setInstallingPackages.erase(result.mPackageId);
    CAsyncOnlineServiceRequestTask::Completed(result, status);
}

void CAsyncInstallTask::Cancel()
{
    if (IsCancelled())
        return;
    Completed({m_strInstallId, InstallFailed}, AsyncTaskStatus(AsyncTaskStatus::Cancelled));
    CAsyncOnlineServiceRequestTask::Cancel();
    CancelDownloads();
    ms_setInstallingPackages.erase(m_strInstallId);
    m_sigInstallCancelled(m_strInstallId);
}

uint64_t CAsyncInstallTask::TotalBytesToDownload() const
{
    uint64_t total = 0;
    for (const CInstallData& record : m_arrFiles)
        total += record.file.mFileSize;
    return total;
}

uint64_t CAsyncInstallTask::DownloadedBytes() const
{
    uint64_t downloaded = 0;
    for (const CInstallData& record : m_arrFiles)
        downloaded += static_cast<uint64_t>(static_cast<double>(record.progress) * record.file.mFileSize);
    return downloaded;
}

void CAsyncInstallTask::OnAnswer(const Library::IHttpResponsePtr& response)
{
    if (m_eState == EState::InstallRequest)
        InstallAnswered(response);
    else
        InstallDoneAnswered(response);
}

void CAsyncInstallTask::OnSendRequestError(const AsyncTaskStatus& status)
{
    Completed({m_strInstallId, RequestRefused}, status);
}

void CAsyncInstallTask::InstallAnswered(const Library::IHttpResponsePtr& response)
{
    if (!response->IsSuccess())
        return Completed({m_strInstallId, InstallRequestFailed}, COnlineService::FailedResponseStatus(*response));
    const Root::CString body = response->GetContent();
    const Library::CJsonResponse reply(body);
    const Root::JSONObject* data = UsableReplyData(reply);
    const Root::JSONObject* entries = JsonMember(data, "data");
    if (entries == nullptr)
    {
        LogUnusableAnswer(body);
        return Completed({m_strInstallId, UnusableInstallAnswer},
                         AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, kUnusableInstallAnswer));
    }
    CPackageInstallationData installData;
    if (!ReadInstallEntries(JsonElements(entries), installData))
        return;
    m_strInstallId = installData.mId;
    DownloadPackage(installData);
}

bool CAsyncInstallTask::ReadInstallEntries(const Root::JSONObject::ElementList& entries,
                                           CPackageInstallationData& installData)
{
    const AsyncTaskStatus::Status unusable = AsyncTaskStatus::HttpResponseError;
    if (entries.size() == 1 && !CProductServerStructures::ParsePackageInstallData(entries[0].get(), installData))
    {
        MORVA_LOG(Error) << "Corrupted download data returned from server";
        Completed({m_strInstallId, BrokenEntry}, AsyncTaskStatus(unusable, "Corrupted download data returned from server"));
        return false;
    }
    bool bFound = entries.size() == 1;
    for (size_t i = 0; entries.size() > 1 && i < entries.size(); ++i)
    {
        CPackageInstallationData entry;
        if (!CProductServerStructures::ParsePackageInstallData(entries[i].get(), entry))
        {
            Completed({m_strInstallId, InstallFailed}, AsyncTaskStatus(unusable, "Could not parse package install data"));
            return false;
        }
        if (DeletePackage(entry))
            continue;
        if (bFound)
        {
            MORVA_LOG(Error) << "Only one package download is allowed!";
            Completed({m_strInstallId, InstallFailed}, AsyncTaskStatus(unusable, "Trying download more than one package"));
            return false;
        }
        installData = std::move(entry);
        bFound = true;
    }
    if (!bFound)
    {
        MORVA_LOG(Error) << "No download data returned from server";
        Completed({m_strInstallId, NoPackageInAnswer}, AsyncTaskStatus(unusable, "No download data returned from server"));
    }
    return bFound;
}

void CAsyncInstallTask::DownloadPackage(const CPackageInstallationData& data)
{
    m_eState = EState::Downloading;
    m_nDownloadGroup = Root::CSingleton<Library::CHttpDownloader>::ref().CreateDownloadGroup();
    for (const DownloadableFile& file : data.mFiles)
        m_arrFiles.push_back({file, nullptr, 0.0f, 0});
    for (size_t i = 0; i < m_arrFiles.size(); ++i)
    {
        if (!StartDownload(i))
        {
            MORVA_LOG(Error) << "Download task failed!";
            return CancelAllNotifyError(AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "No usable download address"));
        }
    }
    CheckAllDownloadsCompleted();
}

bool CAsyncInstallTask::StartDownload(size_t index)
{
    CInstallData& record = m_arrFiles[index];
    const std::optional<Root::CFilePath> destination = StoragePath(DestinationType(), record.file.mFile);
    for (; destination && record.attempts < record.file.mUrls.size(); ++record.attempts)
    {
        const std::optional<Root::CString> url =
            m_pServer != nullptr ? m_pServer->DownloadUrl(record.file.mUrls[record.attempts]) : std::nullopt;
        if (!url)
        {
            MORVA_LOG(Error) << "Refusing a package file address that is not https or names a user";
            continue;
        }
        Library::CFile::CreateDirectory(destination->GetPath());
        record.download = Root::CSingleton<Library::CHttpDownloader>::ref().CreateDownload(*url, *destination,
                                                                                            m_nDownloadGroup);
        record.progress = 0.0f;
        const std::weak_ptr<CAsyncInstallTask> weakTask =
            std::static_pointer_cast<CAsyncInstallTask>(shared_from_this());
        record.download->SetProgressHandler(
            [weakTask, index](const float progress)
            {
                if (const auto task = weakTask.lock())
                    task->DownloadProgress(index, progress);
            });
        record.download->RunWithCompletion(
            [weakTask, index](const Library::CHttpDownloadResult&, const AsyncTaskStatus& status)
            {
                if (const auto task = weakTask.lock())
                    task->DownloadCompleted(index, status);
            },
            Library::ECallbackContext::Dispatcher);
        return true;
    }
    return false;
}

void CAsyncInstallTask::DownloadProgress(size_t index, float progress)
{
    if (IsCancelled() || index >= m_arrFiles.size())
        return;
    m_arrFiles[index].progress = std::min(progress, 1.0f);
    NotifyProgress();
}

void CAsyncInstallTask::DownloadCompleted(size_t index, const AsyncTaskStatus& status)
{
    if (IsCancelled() || index >= m_arrFiles.size())
        return;
    if (status.GetStatus() == AsyncTaskStatus::Cancelled)
        return CancelAllNotifyError(status);
    CInstallData& record = m_arrFiles[index];
    if (!status.IsSuccess())
        return RetryDownload(index, status);
    if (!HasSizeAndChecksum(record.download->DestinationFile(), record.file.mFileSize, record.file.mChecksum))
    {
        MORVA_LOG(Error) << "Downloaded file does not match its size or checksum: " << record.file.mFile;
        return RetryDownload(index, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError,
                                                    "Downloaded file does not match its size or checksum"));
    }
    record.progress = 1.0f;
    NotifyProgress();
    CheckAllDownloadsCompleted();
}

void CAsyncInstallTask::RetryDownload(size_t index, const AsyncTaskStatus& status)
{
    CInstallData& record = m_arrFiles[index];
    record.download->Cancel();
    ++record.attempts;
    if (!StartDownload(index))
    {
        MORVA_LOG(Error) << "Download task failed!";
        return CancelAllNotifyError(status);
    }
    NotifyProgress();
}

void CAsyncInstallTask::CheckAllDownloadsCompleted()
{
    if (!std::all_of(m_arrFiles.begin(), m_arrFiles.end(), [](const CInstallData& record) { return record.progress >= 1.0f; }))
        return;
    for (CInstallData& record : m_arrFiles)
        record.download->CloseDownload();
    // A file that did not reach its name is no installation to confirm.
    for (const CInstallData& record : m_arrFiles)
    {
        if (!HasSize(*StoragePath(DestinationType(), record.file.mFile), record.file.mFileSize))
        {
            MORVA_LOG(Error) << "Downloaded file could not be moved into place: " << record.file.mFile;
            return Completed({m_strInstallId, InstallFailed},
                             AsyncTaskStatus(AsyncTaskStatus::Error, "Downloaded file could not be moved into place"));
        }
    }
    SendInstallDone();
}

void CAsyncInstallTask::NotifyProgress()
{
    if (!IsCancelled())
        ReportProgress({m_strInstallId, TotalBytesToDownload(), DownloadedBytes()});
}

void CAsyncInstallTask::SendInstallDone()
{
    Root::CString ids = Root::CString("ids=") + m_strInstallId;
    for (const Root::CString& deleted : DeletedPackageIds())
        ids += Root::CString(",") + deleted;
    SetRequest(FormRequest("/installDone", ids));
    SendRequest();
}

void CAsyncInstallTask::InstallDoneAnswered(const Library::IHttpResponsePtr& response)
{
    if (!response->IsSuccess())
        return Completed({m_strInstallId, InstallDoneFailed}, COnlineService::FailedResponseStatus(*response));
    const Root::CString body = response->GetContent();
    // The files are in place: an answer the server garbled does not undo the installation.
    if (UsableReplyData(Library::CJsonResponse(body)) == nullptr)
        LogUnusableAnswer(body);
    m_eState = EState::Done;
    Completed({m_strInstallId, Installed}, AsyncTaskStatus(AsyncTaskStatus::Success));
}

void CAsyncInstallTask::CancelDownloads()
{
    for (CInstallData& record : m_arrFiles)
    {
        if (record.download)
            record.download->Cancel();
    }
}

void CAsyncInstallTask::CancelAllNotifyError(const AsyncTaskStatus& status)
{
    CancelDownloads();
    Completed({m_strInstallId, InstallFailed}, status);
}
}  // namespace Online
