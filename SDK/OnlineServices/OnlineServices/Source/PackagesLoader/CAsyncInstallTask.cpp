/*
 * Installs one package in two exchanges with the content server: "/install" names the files,
 * "/installDone" confirms them once they are in place. Between the two, each file is downloaded
 * through the process-wide downloader, checked, and fetched again from its next address when it
 * fails. m_eState tells OnAnswer which answer it is looking at, and the records in m_arrFiles
 * carry the state of the files, addressed by index from the download handlers. A task made by
 * LoadPendingInstallationTasks skips the first exchange and takes over downloads that are still
 * running. Failures end in Completed with an EInstallResult code.
 */
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"

#include "Library/Source/Http/HttpDownloader/CHttpDownloadTask.h"
#include "Library/Source/Http/HttpDownloader/CHttpDownloader.h"
#include "Library/Source/File/CFile.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/JsonAnswer.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTasksDataSerializer.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/PackageFileCheck.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/PackageRequests.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServer.h"
#include "OnlineServices/OnlineServices/Source/ProductServer/CProductServerStructures.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <cctype>

namespace Online
{
namespace
{
using Library::AsyncTaskStatus;

const char* const kUnusableInstallAnswer = "Could not parse install response or result is invalid";

// The result codes of an installation.
enum EInstallResult : int32_t
{
    // The enum is visible in here only; callers get the bare number in InstallResult::mResultCode,
    // so renumbering an entry changes what they see.
    Installed = 0,
    InstallRequestFailed = 1,
    NoPackageInAnswer = 2,
    BrokenEntry = 4,
    RequestRefused = 6,
    InstallDoneFailed = 7,
    UnusableInstallAnswer = 9,
    // Shared by cancellation, a file that no address delivers, a file that does not reach its
    // place and an answer with several entries that cannot be followed.
    InstallFailed = 11,
};

void LogUnusableAnswer(const Root::CString& body)
{
    MORVA_LOG(Error) << kUnusableInstallAnswer << ": \r\n" << body;
}

CAsyncInstallTasksDataSerializer& PersistedTasks()
{
    return Root::CSingleton<CAsyncInstallTasksDataSerializer>::ref();
}

bool SamePathIgnoringCase(const Root::CString& a, const Root::CString& b)
{
    // This form of std::equal compares the lengths too, so "deu.map" does not match "deu.map.x".
    // The bytes go to tolower as unsigned char because a negative value there is undefined.
    return std::equal(a.GetBuffer(), a.GetBuffer() + a.GetBufferSize(), b.GetBuffer(), b.GetBuffer() + b.GetBufferSize(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The download that writes the file: into its place or beside it with the download extension.
bool WritesFile(const Library::CHttpDownloadTask& download, const Root::CFilePath& place)
{
    const Root::CString written = download.DestinationFile();
    return SamePathIgnoringCase(written, place) ||
           SamePathIgnoringCase(written, place + "." + Library::CHttpDownloadTask::DOWNLOADPART_EXTENSTION);
}
}  // namespace

// Ids of packages whose installation is under way, shared by all tasks: entered by
// CreateInstallTask and LoadPendingInstallationTasks, taken out by Completed and Cancel.
std::unordered_set<Root::CString> CAsyncInstallTask::ms_setInstallingPackages;

CAsyncInstallTask::CAsyncInstallTask(CProductServer* server, Library::CStorageFolders::EPathType destination,
                                     Library::CDispatcher& engine)
    : CAsyncOnlineServiceRequestTask(server), CPackageInstallTask(destination), m_pServer(server), m_engine(engine)
{
}

CAsyncInstallTask::~CAsyncInstallTask()
{
    // AddTask hands the persisted list a raw pointer to the task, which must not stay there once
    // the task is gone.
    PersistedTasks().ForgetTask(this);
}

std::shared_ptr<CAsyncInstallTask> CAsyncInstallTask::CreateInstallTask(CProductServer* server,
                                                                        const DownloadablePackage& package,
                                                                        Library::CStorageFolders::EPathType destination,
                                                                        Library::CDispatcher& engine)
{
    auto task = std::make_shared<CAsyncInstallTask>(server, destination, engine);
    ms_setInstallingPackages.insert(package.mId);
    task->SetRequest(PackageRequest("/install", Root::CString("add=") + package.mId));
    task->m_eState = EState::InstallRequest;
    task->m_strInstallId = package.mId;
    engine.RunAsync(
        Library::CDispatchedHandler::Create("InstallTaskFirstProgress", [task] { task->NotifyProgress(); }));
    return task;
}

void CAsyncInstallTask::Completed(const InstallResult& result, const AsyncTaskStatus& status)
{
    // Erased first, so a handler that reacts to the end by asking for the same package again finds
    // it no longer marked as installing.
    ms_setInstallingPackages.erase(result.mPackageId);
    // Before the completion, whose handler may release the task.
    if (!status.IsSuccess())
        m_sigInstallFailed(m_strInstallId);
    CAsyncOnlineServiceRequestTask::Completed(result, status);
}

void CAsyncInstallTask::Cancel()
{
    if (IsCancelled())
        return;
    // The completion goes out before the base class is cancelled, and as Cancelled is no success
    // it emits m_sigInstallFailed too; m_sigInstallCancelled follows at the end.
    Completed({m_strInstallId, InstallFailed}, AsyncTaskStatus(AsyncTaskStatus::Cancelled));
    CAsyncOnlineServiceRequestTask::Cancel();
    PersistedTasks().RemoveTask(this, true);
    // By now the task counts as cancelled, so what the stopped downloads still report is dropped
    // in DownloadProgress and DownloadCompleted.
    CancelDownloads();
    ms_setInstallingPackages.erase(m_strInstallId);
    m_sigInstallCancelled(m_strInstallId);
}

std::vector<DownloadableFile> CAsyncInstallTask::FilesToDownload() const
{
    std::vector<DownloadableFile> files;
    for (const CInstallData& record : m_arrFiles)
        files.push_back(record.file);
    return files;
}

uint64_t CAsyncInstallTask::TotalBytesToDownload() const
{
    uint64_t total = 0;
    for (const CInstallData& record : m_arrFiles)
        total += record.file.mFileSize;
    return total;
}

// Sums progress times size for each file: one of 1000 bytes at 0.5 and a finished one of 200 give
// 700. The product is taken in double because a float has 24 significant bits and would round
// larger sizes.
uint64_t CAsyncInstallTask::DownloadedBytes() const
{
    uint64_t downloaded = 0;
    for (const CInstallData& record : m_arrFiles)
        downloaded += static_cast<uint64_t>(static_cast<double>(record.progress) * record.file.mFileSize);
    return downloaded;
}

void CAsyncInstallTask::OnAnswer(const Library::IHttpResponsePtr& response)
{
    // The state moves to Downloading before a file is fetched, a resumed task starts there, and
    // SendInstallDone leaves it alone, so any state but InstallRequest means the "/installDone"
    // answer.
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
    // The list sits two levels deep, in "data" inside the reply's "data"; JsonMember passes a null
    // on, so one check covers an unusable reply and a missing list.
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
    // From here on the entry's id replaces the requested one in progress, signals, results and the
    // "/installDone" body.
    m_strInstallId = installData.mId;
    DownloadPackage(installData);
}

// Picks the one package to download. A lone entry is taken as it is; among several, those for
// which DeletePackage returns true are skipped and exactly one must be left. A removal and a
// download give the download; two downloads, or none, complete the task with an error. After false
// the task has already completed, so the caller must stop.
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
    // The group ties the downloads to this installation: LoadPendingInstallationTasks asks the
    // downloader for the running ones by the recorded group number.
    m_nDownloadGroup = Root::CSingleton<Library::CHttpDownloader>::ref().CreateDownloadGroup();
    // All records exist before the first download starts: the handlers address them by index, and
    // a progress report then counts every file.
    for (const DownloadableFile& file : data.mFiles)
        m_arrFiles.push_back({file, nullptr, 0.0f, 0, false});
    for (size_t i = 0; i < m_arrFiles.size(); ++i)
    {
        if (!StartDownload(i))
        {
            MORVA_LOG(Error) << "Download task failed!";
            return CancelAllNotifyError(AsyncTaskStatus(AsyncTaskStatus::HttpResponseError, "No usable download address"));
        }
    }
    PersistedTasks().AddTask(this, true);
    // A package without files has no download whose end would lead here, so this call is what
    // takes it on to "/installDone".
    CheckAllDownloadsCompleted();
}

// Starts the file at the first acceptable address from record.attempts on and leaves attempts at
// that address. With three addresses and the first refused, attempts is 1 while the second
// downloads; a failure makes it 2, another 3, and then no address is left and the result is false.
// A path for which StoragePath gives nothing is false at once.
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
        AttachDownload(index, Root::CSingleton<Library::CHttpDownloader>::ref().CreateDownload(*url, *destination,
                                                                                                m_nDownloadGroup));
        return true;
    }
    return false;
}

void CAsyncInstallTask::AttachDownload(size_t index, Library::CHttpDownloadTaskPtr download)
{
    CInstallData& record = m_arrFiles[index];
    record.download = std::move(download);
    record.progress = 0.0f;
    // A package file stalls no longer than any other answer of the content server.
    if (m_pServer != nullptr)
        record.download->SetStallTimeout(m_pServer->ConnectionTimeout());
    // Weak, because the task owns the download and the download holds the handlers: a shared
    // pointer in them would keep both alive. shared_from_this also needs the task to be held by a
    // shared_ptr, which make_shared sees to.
    const std::weak_ptr<CAsyncInstallTask> weakTask = std::static_pointer_cast<CAsyncInstallTask>(shared_from_this());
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
}

// Turns the recorded installations of one destination back into tasks, if their download group
// still has running downloads and each listed file can be accounted for; the others are dropped.
// The record is read first and rewritten at the end from the tasks that were kept.
std::vector<std::shared_ptr<CAsyncInstallTask>>
CAsyncInstallTask::LoadPendingInstallationTasks(CProductServer* server, Library::CStorageFolders::EPathType destination,
                                                Library::CDispatcher& engine)
{
    std::vector<std::shared_ptr<CAsyncInstallTask>> resumed;
    const std::vector<CAsyncInstallTaskData> recorded = PersistedTasks().LoadTasksData();
    for (const CAsyncInstallTaskData& data : recorded)
    {
        if (data.m_eType != destination)
            continue;
        std::vector<Library::CHttpDownloadTaskPtr> downloads;
        Root::CSingleton<Library::CHttpDownloader>::ref().GetRunningGroupDownloads(data.m_downloadGroup, downloads);
        auto task = std::make_shared<CAsyncInstallTask>(server, destination, engine);
        // Set directly, so "/install" is not sent again and the next answer is read as that of
        // "/installDone".
        task->m_eState = EState::Downloading;
        task->m_strInstallId = data.m_strPackageId;
        task->m_nDownloadGroup = data.m_downloadGroup;
        if (downloads.empty())
        {
            MORVA_LOG(Error) << "Found unfinished installation data but no corresponding downloads, removing "
                                "installation '"
                             << data.m_strPackageId << "'";
            continue;
        }
        if (!task->ResumeDownloads(data.m_arrFiles, downloads))
        {
            MORVA_LOG(Error) << "Found unfinished installation data with a file that can no longer be completed, "
                                "removing installation '"
                             << data.m_strPackageId << "'";
            continue;
        }
        ms_setInstallingPackages.insert(data.m_strPackageId);
        resumed.push_back(std::move(task));
    }
    PersistedTasks().Clear(destination);
    for (const auto& task : resumed)
        PersistedTasks().AddTask(task.get(), false);
    PersistedTasks().SaveTasksData();
    return resumed;
}

// Matches the recorded files with the running downloads by where each one writes. With files A and
// B and one download for A, B must already be in place with its size and checksum; then A's
// download is attached and B counts as done. Otherwise the downloads are cancelled and the result
// is false.
bool CAsyncInstallTask::ResumeDownloads(const std::vector<DownloadableFile>& files,
                                        const std::vector<Library::CHttpDownloadTaskPtr>& downloads)
{
    std::vector<Library::CHttpDownloadTaskPtr> matched;
    for (const DownloadableFile& file : files)
    {
        const std::optional<Root::CFilePath> place = StoragePath(DestinationType(), file.mFile);
        const auto download = std::find_if(downloads.begin(), downloads.end(), [&place](const auto& running)
                                           { return place && WritesFile(*running, *place); });
        // m_arrFiles and matched grow together, so one index serves both below.
        m_arrFiles.push_back({file, nullptr, 0.0f, 0, false});
        matched.push_back(download != downloads.end() ? *download : nullptr);
    }
    // A download of no listed file writes where nothing is checked; a listed file that neither downloads nor is
    // in place, checked, would be confirmed without being there.
    const bool bWhole = std::all_of(downloads.begin(), downloads.end(), [&matched](const auto& running)
                                    { return std::find(matched.begin(), matched.end(), running) != matched.end(); }) &&
                        std::equal(m_arrFiles.begin(), m_arrFiles.end(), matched.begin(),
                                   [this](const CInstallData& record, const Library::CHttpDownloadTaskPtr& download)
                                   {
                                       // The list is a stored file: one it names outside the storage folder is
                                       // never in place.
                                       const std::optional<Root::CFilePath> place =
                                           StoragePath(DestinationType(), record.file.mFile);
                                       return download || (place && HasSizeAndChecksum(*place, record.file.mFileSize,
                                                                                       record.file.mChecksum));
                                   });
    if (!bWhole)
    {
        for (const Library::CHttpDownloadTaskPtr& download : downloads)
            download->Cancel();
        return false;
    }
    // Handlers are attached only after the whole list has passed, so the cancellations above do
    // not come back to this task.
    for (size_t i = 0; i < m_arrFiles.size(); ++i)
    {
        if (matched[i])
            AttachDownload(i, matched[i]);
        else
        {
            m_arrFiles[i].progress = 1.0f;
            m_arrFiles[i].checked = true;
        }
    }
    return true;
}

void CAsyncInstallTask::AttachHandlers(CompletionHandler&& completion, ProgressHandler&& progress)
{
    if (!completion)
    {
        MORVA_LOG(Error) << "MapInstallTask completion block must be set when attaching completion to existing map "
                            "install tasks!";
        return;
    }
    SetCompletionHandler(std::move(completion), Library::ECallbackContext::Dispatcher);
    if (m_eState == EState::Done)
    {
        // The outcome is delivered from the engine's queue, not from inside this call; the
        // captured pointer keeps the task alive until then.
        m_engine.RunAsync(Library::CDispatchedHandler::Create(
            "InstallTaskAlreadyDone",
            [task = std::static_pointer_cast<CAsyncInstallTask>(shared_from_this())] {
                task->Completed({task->m_strInstallId, Installed}, AsyncTaskStatus(AsyncTaskStatus::Success));
            }));
        return;
    }
    PersistedTasks().AddTask(this, true);
    if (progress)
        SetProgressHandler(std::move(progress));
}

void CAsyncInstallTask::DownloadProgress(size_t index, float progress)
{
    if (IsCancelled() || index >= m_arrFiles.size())
        return;
    // Capped so that the downloaded bytes cannot exceed the total.
    m_arrFiles[index].progress = std::min(progress, 1.0f);
    NotifyProgress();
}

void CAsyncInstallTask::DownloadCompleted(size_t index, const AsyncTaskStatus& status)
{
    if (IsCancelled() || index >= m_arrFiles.size())
        return;
    // A cancelled download is not tried at another address: it ends the whole installation with
    // Cancelled.
    if (status.GetStatus() == AsyncTaskStatus::Cancelled)
        return CancelAllNotifyError(status);
    CInstallData& record = m_arrFiles[index];
    if (!status.IsSuccess())
        return RetryDownload(index, status);
    // Checked where the download wrote it, before CloseDownload is called, so a damaged file can
    // still be fetched from its next address.
    if (!HasSizeAndChecksum(record.download->DestinationFile(), record.file.mFileSize, record.file.mChecksum))
    {
        MORVA_LOG(Error) << "Downloaded file does not match its size or checksum: " << record.file.mFile;
        return RetryDownload(index, AsyncTaskStatus(AsyncTaskStatus::HttpResponseError,
                                                    "Downloaded file does not match its size or checksum"));
    }
    record.progress = 1.0f;
    // Set only after size and checksum matched, here or in ResumeDownloads;
    // CheckAllDownloadsCompleted relies on that.
    record.checked = true;
    NotifyProgress();
    CheckAllDownloadsCompleted();
}

// Moves on to the file's next address. The old download is cancelled before StartDownload puts
// another in its record, and attempts is raised first because it still names the address that
// failed.
void CAsyncInstallTask::RetryDownload(size_t index, const AsyncTaskStatus& status)
{
    CInstallData& record = m_arrFiles[index];
    record.download->Cancel();
    ++record.attempts;
    if (!StartDownload(index))
    {
        MORVA_LOG(Error) << "Download task failed!";
        Root::CString why = Root::CString("The package file ") + record.file.mFile + " could not be downloaded";
        if (!status.GetMessage().IsEmpty())
            why += Root::CString(": ") + status.GetMessage();
        // The status code of the last failure is kept and its text appended, as in "The package
        // file deu/deu.map could not be downloaded: Downloaded file does not match its size or
        // checksum".
        return CancelAllNotifyError(AsyncTaskStatus(status.GetStatus(), why));
    }
    // The new download starts at 0, so the reported bytes can fall here: from 700 to 200 when a
    // 500-byte file that had arrived starts over.
    NotifyProgress();
}

void CAsyncInstallTask::CheckAllDownloadsCompleted()
{
    // Closing a download still under way would cut it off, and place a file nobody checked.
    if (!std::all_of(m_arrFiles.begin(), m_arrFiles.end(), [](const CInstallData& record) { return record.checked; }))
        return;
    // A resumed file already in place has no download.
    for (CInstallData& record : m_arrFiles)
    {
        if (record.download)
            record.download->CloseDownload();
    }
    // A file that did not reach its name is no installation to confirm.
    for (const CInstallData& record : m_arrFiles)
    {
        // Only the size is compared, the checksum having matched earlier. StoragePath has a value
        // here because a file becomes checked only after StoragePath gave it a place.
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
    // A file's download reports its end, and the task the file's completion: each state of the whole once.
    const std::pair reported(TotalBytesToDownload(), DownloadedBytes());
    if (IsCancelled() || m_lastReported == reported)
        return;
    m_lastReported = reported;
    ReportProgress({m_strInstallId, reported.first, reported.second});
}

void CAsyncInstallTask::SendInstallDone()
{
    // The same task sends its second request, which names the installed package together with the
    // ids from DeletedPackageIds.
    SetRequest(PackageRequest("/installDone", InstallDoneBody(m_strInstallId, DeletedPackageIds())));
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
    // Done comes before the completion so that AttachHandlers, called from then on, replays the
    // success instead of waiting for a completion that is over.
    m_eState = EState::Done;
    PersistedTasks().RemoveTask(this, true);
    Completed({m_strInstallId, Installed}, AsyncTaskStatus(AsyncTaskStatus::Success));
    m_sigInstalled(m_strInstallId);
}

void CAsyncInstallTask::CancelDownloads()
{
    for (CInstallData& record : m_arrFiles)
    {
        // Null for a resumed file that was already in place and for a file whose download was not
        // started.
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
