#pragma once

// The removal of one installed package in agreement with the content server: POST "/install" with "rem=<id>" names
// the files to remove, they are removed from the package's storage folder (plain relative paths only), and POST
// "/installDone" ("ids=<id>" and the ids whose files went) confirms it. Offline, the package's own files are removed
// at once and the removal is left for a later synchronisation. Completes exactly once, on the engine thread: 0 removed
// (with the offline status when removed offline); 1 "/install" failed; 5 the removal refused by the gate; 6 the
// confirmation refused; 7 the confirmation failed; 8 an unusable confirmation answer; 9 an unusable removal answer;
// 11 a broken entry. Whenever files went but the server did not confirm, and when a task is cancelled after its
// files went, m_sigUninstallCompleted tells with the sync flag set, so the owner's list never keeps a package whose
// files are gone. Owned through a shared pointer that its owner keeps until the completion.
//
//   auto task = Online::CAsyncUninstallTask::CreateUninstallTask(&productServer, package, Library::CStorageFolders::PathMaps);
//   task->m_sigUninstallCompleted.connect(&loader, &CLoader::UninstallCompleted);
//   task->RunWithCompletion([task](const Online::InstallResult& result, const Library::AsyncTaskStatus&) { ... },
//                           Library::ECallbackContext::Dispatcher);

#include "OnlineServices/OnlineServices/Source/OnlineService/CAsyncOnlineServiceRequestTask.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CPackageInstallTask.h"
#include "PAL/System/Sigslot.h"

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

namespace Online
{
class CAsyncUninstallTask : public CAsyncOnlineServiceRequestTask<const InstallResult&>, public CPackageInstallTask
{
public:
    enum class EStage : uint32_t
    {
        None = 0,
        RemoveRequest = 1,
        InstallDoneRequest = 2,
    };

    // Ready to send its "/install" request; the package counts as uninstalling from now on.
    static std::shared_ptr<CAsyncUninstallTask> CreateUninstallTask(COnlineService* gate,
                                                                    const DownloadablePackage& package,
                                                                    Library::CStorageFolders::EPathType destination);
    CAsyncUninstallTask(COnlineService* gate, Library::CStorageFolders::EPathType destination);

    // No completion follows; the package no longer counts as uninstalling.
    void Cancel() override;
    void Completed(const InstallResult& result, const Library::AsyncTaskStatus& status) override;
    static bool IsUninstallingPackage(const Root::CString& id) { return ms_setUninstall.contains(id); }

    // (package id, sync needed): the package's files are gone; the flag is set when the server does not know yet.
    sigslot::signal<const Root::CString&, bool> m_sigUninstallCompleted;
    // Just before the files of the data's "delete" list are removed.
    sigslot::signal<const CPackageInstallationData&> m_sigPreparePackageRemove;

private:
    void OnAnswer(const Library::IHttpResponsePtr& response) override;
    void OnSendRequestError(const Library::AsyncTaskStatus& status) override;
    void RemovalAnswered(const Library::IHttpResponsePtr& response);
    void ConfirmationAnswered(const Library::IHttpResponsePtr& response);
    // Removes the package's own files while offline.
    void RemoveOffline(const Library::AsyncTaskStatus& status);
    void SendInstallDoneRequest();
    // Files went without the server's confirmation: the owner must forget the package and flag a synchronisation.
    void CompletedUnconfirmed(int32_t code, const Library::AsyncTaskStatus& status);

    static std::unordered_set<Root::CString> ms_setUninstall;

    std::vector<DownloadableFile> m_arrFiles;
    Root::CString m_strPackageId;
    EStage m_eStage = EStage::None;
    bool m_bFilesRemoved = false;
};
}  // namespace Online
