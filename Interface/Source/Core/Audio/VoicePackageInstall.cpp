/*
 * Runs voice installations and uninstallations and picks up installations that are already
 * running. Each public call takes an id from the shared registry, hands the work to OnEngine and
 * returns the id; the outcome comes as a signal carrying that id. Started and picked-up
 * installations report through the same two methods, which find the package by the id the loader
 * names. An operation is registered before its task runs.
 */
#include "Core/Audio/VoiceCatalogImpl.h"
#include "Core/Audio/VoiceCatalogTasks.h"

#include "Core/Operations/OperationsManagerImpl.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "OnlineServices/OnlineServices/Source/PackagesLoader/CAsyncInstallTask.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/ISDKOnlineVoiceLoader.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Morva::Audio
{
namespace
{
using Library::AsyncTaskStatus;
using Operations::OperationsManagerImpl;
using Running = std::vector<std::pair<VoiceCatalogImpl::InstallTask, Root::CString>>;

OperationsManagerImpl& Registry()
{
    return OperationsManagerImpl::SharedOperationsManager();
}

// Gives null both for a null task and for a task of another type, so the result doubles as the
// check that the loader returned an installation.
std::shared_ptr<::Online::CAsyncInstallTask> Installation(const VoiceCatalogImpl::InstallTask& task)
{
    return std::dynamic_pointer_cast<::Online::CAsyncInstallTask>(task);
}
}  // namespace

VoiceCatalog::OperationId VoiceCatalogImpl::InstallVoicePackage(std::shared_ptr<VoicePackage> package)
{
    const std::shared_ptr<VoicePackageImpl> own = Own(package);
    const OperationId id = Registry().GenerateId();
    // The record is copied here, so the engine work does not read it from a package that a merge
    // may change meanwhile.
    OnEngine(
        [this, id, own, record = own->OnlineRecord()]
        {
            InstallTask task = Loader().InstallVoicePackage(record);
            if (!Installation(task))
            {
                // No task stands behind the id, yet it is registered, so that Finished is given a
                // known id here too.
                Registry().AddOperation(nullptr, id);
                Finished(id, AsyncTaskStatus(AsyncTaskStatus::Error, "Voice packages install error"),
                         [own, id](VoiceCatalogImpl& catalog, const OperationStatus& status)
                         { catalog.VoicePackageInstallFinished.emit(id, own, status); });
                return;
            }
            RunInstall(id, std::move(task));
        });
    return id;
}

// Expects a task that Installation accepts, as the cast is not checked again. The entry and the
// progress handler are in place before the task runs, so that no early report or completion is
// missed.
void VoiceCatalogImpl::RunInstall(OperationId id, InstallTask task)
{
    Registry().AddOperation(task, id);
    Installation(task)->SetProgressHandler([this, id](const ::Online::InstallProgress& progress)
                                           { ReportVoiceInstallProgress(id, progress); });
    task->RunWithCompletion([this, id](const ::Online::InstallResult& result, const AsyncTaskStatus& status)
                            { ReportVoiceInstallCompleted(id, result, status); },
                            Library::ECallbackContext::Dispatcher);
}

void VoiceCatalogImpl::ReportVoiceInstallProgress(OperationId id, const ::Online::InstallProgress& progress)
{
    // Package and sizes are captured by value, because progress is only lent for this call. The
    // lookup also refreshes the package's status before the signal goes out.
    OnMain([id, package = PackageForId(progress.mPackageId),
            sizes = PackageInstaller::PackageInstallProgress{progress.mTotalSize, progress.mDownloadedSize}](
               VoiceCatalogImpl& catalog) { catalog.VoicePackageInstallProgress.emit(id, package, sizes); });
}

void VoiceCatalogImpl::ReportVoiceInstallCompleted(OperationId id, const ::Online::InstallResult& result,
                                                   const AsyncTaskStatus& status)
{
    // Looked up now, since result is only lent for this call while the voice query goes on after
    // it. PackageForId hands out VoicePackageImpl objects, which the static cast below relies on.
    const std::shared_ptr<VoicePackage> package = PackageForId(result.mPackageId);
    m_services.audio.GetInstalledVoices().Then(
        [this, id, package, status](Library::CFuture<std::vector<::Audio::AudioVoice>> future)
        {
            // A placeholder has no record and so no installed voice.
            const auto own = std::static_pointer_cast<VoicePackageImpl>(package);
            const std::vector<::Audio::AudioVoice> voices = future.GetValue();
            const auto installed =
                std::find_if(voices.begin(), voices.end(),
                             [&](const ::Audio::AudioVoice& voice)
                             { return VoicePackageImpl::VoicePackageMatchesAudioVoice(own->OnlineRecord(), voice); });
            // After a failed installation there may be no such voice; the package then keeps the
            // voice it had and only its status is renewed.
            if (installed != voices.end())
                own->MergeAudioVoice(*installed);
            // The loader counted the package as installing until its task had ended.
            own->RefreshInstallationStatus(Loader());
            Finished(id, status,
                     [package, id](VoiceCatalogImpl& catalog, const OperationStatus& converted)
                     { catalog.VoicePackageInstallFinished.emit(id, package, converted); });
        },
        m_services.engine);
}

VoiceCatalog::OperationId VoiceCatalogImpl::UninstallVoicePackage(std::shared_ptr<VoicePackage> package)
{
    const std::shared_ptr<VoicePackageImpl> own = Own(package);
    const OperationId id = Registry().GenerateId();
    // Neither a system voice nor a voice the server never listed comes from the server: refused, with the package
    // as it was, instead of a mark that nothing would clear.
    const char* const refusal = own->systemVoice                    ? "A system voice cannot be uninstalled"
                                : own->OnlineRecord().mId.IsEmpty() ? "The voice package is not known to the server"
                                                                    : nullptr;
    // Set on the calling thread, so the application sees the mark as soon as the call returns; the
    // refresh in Uninstalled replaces it.
    if (!refusal)
        own->status = VoicePackage::EStatus::Uninstalling;
    OnEngine(
        [this, id, own, refusal]
        {
            if (refusal)
            {
                Registry().AddOperation(nullptr, id);
                Uninstalled(id, own, AsyncTaskStatus(AsyncTaskStatus::Error, refusal));
                return;
            }
            const auto task = Loader().UninstallVoicePackage(own->OnlineRecord());
            Registry().AddOperation(task, id);
            task->RunWithCompletion([this, id, own](const ::Online::InstallResult&, const AsyncTaskStatus& status)
                                    { Uninstalled(id, own, status); },
                                    Library::ECallbackContext::Dispatcher);
        });
    return id;
}

void VoiceCatalogImpl::Uninstalled(OperationId id, const std::shared_ptr<VoicePackageImpl>& package,
                                   const AsyncTaskStatus& status)
{
    package->RefreshInstallationStatus(Loader());
    // The voice that speaks must stay one that is there: a removed current voice gives way to the one that suits
    // the device.
    const ::Audio::AudioVoice& current = m_services.audio.CurrentVoice();
    // A package that never met an engine voice has an empty path, which must not count as equal to
    // an empty path of the current voice. The status was refreshed just above, so a removal that
    // failed and left the package Installed changes no voice.
    const bool removedCurrent = package->status != VoicePackage::EStatus::Installed &&
                                !package->EngineVoice().m_path.IsEmpty() &&
                                current.m_path == package->EngineVoice().m_path;
    if (removedCurrent)
        m_services.audio.SetVoice(m_services.audio.AutodetectVoice());
    Finished(id, status,
             [package, id](VoiceCatalogImpl& catalog, const OperationStatus& converted)
             { catalog.VoicePackageUninstallFinished.emit(id, package, converted); });
}

VoiceCatalog::OperationId VoiceCatalogImpl::AttachRunningVoicePackageInstallations()
{
    const OperationId id = Registry().GenerateId();
    // Registered without a task for now, so that the id exists while the engine work is still
    // waiting.
    Registry().AddOperation(nullptr, id);
    OnEngine(
        [this, id]
        {
            Running running;
            // Pending tasks of another type are passed over, so each entry of running can be cast
            // again later without a check.
            for (const InstallTask& task : Loader().LoadPendingInstallationTasks())
            {
                if (const auto installation = Installation(task))
                    running.emplace_back(task, installation->InstallPackageId());
            }
            if (running.empty())
            {
                // With nothing to attach, the voice list is not fetched; the signal then carries
                // an empty map.
                AttachInstallations(id, running);
                return;
            }
            // The packages of the installations come from the cache, which the voice list fills.
            m_pendingVoiceList = Loader().GetVoiceList();
            // The id moves from the empty entry to the voice list task and later to the merge, so
            // it stands for the step under way.
            Registry().RemoveOperation(id);
            Registry().AddOperation(m_pendingVoiceList, id);
            m_pendingVoiceList->RunWithCompletion(
                [this, id, running](std::vector<::Online::VoicePackage> records, const AsyncTaskStatus&)
                {
                    m_pendingVoiceList.reset();
                    const std::shared_ptr<CAsyncVoiceTask> merge = ProcessVoicePackages(records);
                    Registry().RemoveOperation(id);
                    Registry().AddOperation(merge, id);
                    merge->RunWithCompletion(
                        [this, id, running](const std::shared_ptr<VoicePackages>&, const AsyncTaskStatus&)
                        { AttachInstallations(id, running); },
                        Library::ECallbackContext::Dispatcher);
                },
                Library::ECallbackContext::Dispatcher);
        });
    return id;
}

void VoiceCatalogImpl::AttachInstallations(OperationId id, const Running& running)
{
    // Once the operation is gone from the registry, the application is told nothing and no
    // handlers are attached; the installations themselves are not touched.
    if (!Registry().OperationExists(id))
        return;
    // Two installations given ids 7 and 8 put both ids into each container: here with their
    // packages, for the application, and in tasks with their tasks, for the handlers below.
    std::unordered_map<unsigned int, std::shared_ptr<VoicePackage>> attached;
    std::vector<std::pair<OperationId, InstallTask>> tasks;
    for (const auto& [task, packageId] : running)
    {
        const OperationId installId = Registry().GenerateId();
        Registry().AddOperation(task, installId);
        attached.emplace(installId, PackageForId(packageId));
        tasks.emplace_back(installId, task);
    }
    Finished(id, AsyncTaskStatus(AsyncTaskStatus::Success),
             [id, attached](VoiceCatalogImpl& catalog, const OperationStatus&)
             { catalog.RunningVoicePackageInstallationsAttached.emit(id, attached); });
    for (const auto& [attachedId, task] : tasks)
    {
        // These tasks are running already, so handlers are attached instead of starting them. This
        // comes after Finished has been given the new ids, so no report for an id is made before
        // that.
        Installation(task)->AttachHandlers(
            [this, installId = attachedId](const ::Online::InstallResult& result, const AsyncTaskStatus& status)
            { ReportVoiceInstallCompleted(installId, result, status); },
            [this, installId = attachedId](const ::Online::InstallProgress& progress)
            { ReportVoiceInstallProgress(installId, progress); });
    }
}
}  // namespace Morva::Audio
