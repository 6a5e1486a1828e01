#pragma once

// The installation of one package (a country map or a voice) from the content server: POST "/install" with
// "add=<id>" names the package's files, each file is downloaded by the download manager into the storage folder
// of the package's kind, and once every file is complete and checked (size and CRC-32) the files are moved into
// place together and the installation is confirmed with POST "/installDone" ("ids=<id>" and the ids of packages
// whose files the answer had deleted). Completes exactly once, on the engine thread: 0 installed; 1 "/install"
// failed; 2 no package in the answer; 4 a broken entry; 6 a request refused by the gate; 7 "/installDone" failed;
// 9 an unusable "/install" answer; 11 cancelled, a download failed from every address, a file refused, or two
// packages in one answer. Only plain relative paths are written, and files come only from addresses the content
// server client accepts (CProductServer::DownloadUrl). Owned through a shared pointer, which its owner keeps until
// the completion: the answers and downloads reach the task only while it lives.
//
//   auto task = Online::CAsyncInstallTask::CreateInstallTask(&productServer, package,
//   Library::CStorageFolders::PathMaps,
//                                                            engine.Dispatcher());
//   task->SetProgressHandler([](const Online::InstallProgress& progress) { Show(progress); });
//   task->RunWithCompletion([task](const Online::InstallResult& result, const Library::AsyncTaskStatus& status) {...},
//                           Library::ECallbackContext::Dispatcher);

#include "Library/Source/Http/HttpDownloader/HttpDownloadTypes.h"
#include "OnlineServices/OnlineServices/Source/OnlineService/CAsyncOnlineServiceRequestTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Json/JSONObject.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Online
{
class CProductServer;

class CAsyncInstallTask : public CAsyncOnlineServiceRequestTask<const InstallResult&, const InstallProgress&>,
                          public CPackageInstallTask
{
public:
    enum class EState : uint32_t
    {
        None = 0,
        InstallRequest = 1,
        Downloading = 2,
        Done = 3,
    };

    // Ready to send its "/install" request; the first progress report (nothing known yet) follows on the engine
    // thread, whose dispatcher engine is. server (may be null: the task then fails without sending) and engine must
    // outlive the task.
    static std::shared_ptr<CAsyncInstallTask> CreateInstallTask(CProductServer* server,
                                                                const DownloadablePackage& package,
                                                                Library::CStorageFolders::EPathType destination,
                                                                Library::CDispatcher& engine);
    CAsyncInstallTask(CProductServer* server, Library::CStorageFolders::EPathType destination,
                      Library::CDispatcher& engine);
    // Its record in the persisted list stays for the resume, bound to no task.
    ~CAsyncInstallTask() override;

    // Takes up the installations of the destination kind that "installtasks.xml" lists and whose downloads still
    // run, after a restart: each becomes a task in state Downloading without handlers (AttachHandlers gives it
    // some). An installation with a listed file that neither downloads nor is in place, checked, is dropped with
    // its downloads: it could never be confirmed whole. The list is rewritten with the resumed tasks. Called once
    // per kind by its loader.
    static std::vector<std::shared_ptr<CAsyncInstallTask>>
    LoadPendingInstallationTasks(CProductServer* server, Library::CStorageFolders::EPathType destination,
                                 Library::CDispatcher& engine);
    // New handlers for a resumed or running task; a task already done completes the handler on the engine thread.
    // An empty completion handler is refused; an empty progress handler keeps the present one.
    void AttachHandlers(CompletionHandler&& completion, ProgressHandler&& progress);

    // Completes with code 11 and Cancelled before it returns; the downloads stop and remove their partial files.
    void Cancel() override;
    void Completed(const InstallResult& result, const Library::AsyncTaskStatus& status) override;
    using CAsyncTask::SetProgressHandler;

    EState State() const { return m_eState; }
    const Root::CString& InstallPackageId() const { return m_strInstallId; }
    static bool IsInstallingPackage(const Root::CString& id) { return ms_setInstallingPackages.contains(id); }
    Library::HttpDownloadGroup DownloadGroupId() const { return m_nDownloadGroup; }
    std::vector<DownloadableFile> FilesToDownload() const;
    uint64_t DownloadedBytes() const;
    uint64_t TotalBytesToDownload() const;

    // Emitted by Cancel with the install id.
    sigslot::signal<const Root::CString&> m_sigInstallCancelled;
    // Emitted with the install id once the package's files are in place and confirmed.
    sigslot::signal<const Root::CString&> m_sigInstalled;
    // Emitted with the install id when the installation ends otherwise, before its completion: the package's
    // files are the ones it had before.
    sigslot::signal<const Root::CString&> m_sigInstallFailed;

private:
    // One file of the package and its download.
    struct CInstallData
    {
        DownloadableFile file;
        Library::CHttpDownloadTaskPtr download;
        float progress = 0.0f;
        // Failed attempts so far; also the index of the address in use.
        size_t attempts = 0;
        // Ended and checked at its download's name, or found in place on a resume. Not the progress: it reads whole
        // before the download ends (at its last bytes, or from the first when the server names no length).
        bool checked = false;
    };

    void OnAnswer(const Library::IHttpResponsePtr& response) override;
    void OnSendRequestError(const Library::AsyncTaskStatus& status) override;

    void InstallAnswered(const Library::IHttpResponsePtr& response);
    // The "/install" answer's entries: deletes the files of those with a "delete" list and picks the one package
    // to download; completes the task and returns false when the entries do not make one installation.
    bool ReadInstallEntries(const Root::JSONObject::ElementList& entries, CPackageInstallationData& installData);
    void DownloadPackage(const CPackageInstallationData& data);
    // Starts file i's download from its next usable address; false when none is left.
    bool StartDownload(size_t index);
    void AttachDownload(size_t index, Library::CHttpDownloadTaskPtr download);
    // Resumes the recorded installation around its running downloads; false, cancelling them, when a file of it
    // neither downloads nor is in place.
    bool ResumeDownloads(const std::vector<DownloadableFile>& files,
                         const std::vector<Library::CHttpDownloadTaskPtr>& downloads);
    void DownloadProgress(size_t index, float progress);
    void DownloadCompleted(size_t index, const Library::AsyncTaskStatus& status);
    // The file's download failed: the next address, or the task fails with the status.
    void RetryDownload(size_t index, const Library::AsyncTaskStatus& status);
    // When every file is complete: moves them into place and confirms.
    void CheckAllDownloadsCompleted();
    void NotifyProgress();
    void SendInstallDone();
    void InstallDoneAnswered(const Library::IHttpResponsePtr& response);
    void CancelDownloads();
    void CancelAllNotifyError(const Library::AsyncTaskStatus& status);

    static std::unordered_set<Root::CString> ms_setInstallingPackages;

    CProductServer* const m_pServer;
    Library::CDispatcher& m_engine;
    std::vector<CInstallData> m_arrFiles;
    Library::HttpDownloadGroup m_nDownloadGroup = 0;
    Root::CString m_strInstallId;
    EState m_eState = EState::None;
    // The total and downloaded bytes of the last progress report.
    std::optional<std::pair<uint64_t, uint64_t>> m_lastReported;
};
}  // namespace Online
