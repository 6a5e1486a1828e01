/*
 * Builds package lists from the device's voices, the server's records and a cache keyed by server
 * id. The merge first makes packages for the installed voices on the pool, then goes on to the
 * engine executor, where the loader is asked, the records are folded in and the cache is filled.
 * PackageForId answers from that cache, so a record must have gone through a merge before its
 * package can be found.
 */
#include "Core/Audio/VoiceCatalogImpl.h"
#include "Core/Audio/VoiceCatalogTasks.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "Root/Source/Log/Log.h"

#include <algorithm>
#include <utility>

namespace Morva::Audio
{
namespace
{
using Packages = std::vector<std::shared_ptr<VoicePackageImpl>>;

// False too for a task that is gone, since its weak pointer then locks to null.
bool Live(const std::shared_ptr<CAsyncVoiceTask>& task)
{
    return task && !task->IsCancelled();
}
}  // namespace

std::shared_ptr<CAsyncVoiceTask>
VoiceCatalogImpl::ProcessVoicePackages(const std::vector<::Online::VoicePackage>& records)
{
    const auto task = std::make_shared<CAsyncVoiceTask>();
    // The steps hold the task only weakly: once its owners let it go, the steps not yet begun do
    // nothing.
    const std::weak_ptr<CAsyncVoiceTask> weakTask = task;
    m_services.audio.GetInstalledVoices()
        .Then(
            [weakTask](Library::CFuture<std::vector<::Audio::AudioVoice>> voices)
            {
                Packages installed;
                if (!Live(weakTask.lock()))
                    return installed;
                for (const ::Audio::AudioVoice& voice : voices.GetValue())
                    installed.push_back(VoicePackageImpl::Create(voice));
                return installed;
            },
            m_services.pool)
        .Then(
            [this, weakTask, records](Library::CFuture<Packages> made)
            {
                const std::shared_ptr<CAsyncVoiceTask> task = weakTask.lock();
                if (!Live(task))
                    return;
                const Packages installed = made.GetValue();
                for (const std::shared_ptr<VoicePackageImpl>& package : installed)
                    package->RefreshInstallationStatus(Loader());
                // The list shares its packages with installed, so a record merged below shows in
                // it too. Voices A and B with records for B and C give three packages: A, B with
                // its server record, and C.
                auto merged = std::make_shared<VoicePackages>(installed.begin(), installed.end());
                for (const ::Online::VoicePackage& record : records)
                {
                    const auto match = std::find_if(
                        installed.begin(), installed.end(),
                        [&](const std::shared_ptr<VoicePackageImpl>& package)
                        { return VoicePackageImpl::VoicePackageMatchesAudioVoice(record, package->EngineVoice()); });
                    std::shared_ptr<VoicePackageImpl> package;
                    if (match != installed.end())
                    {
                        package = *match;
                        package->MergeVoicePackage(record, Loader());
                    }
                    else
                    {
                        package = VoicePackageImpl::Create(record, Loader());
                        // Only an unmatched record adds an entry; a matched package is in the list
                        // already.
                        merged->push_back(package);
                    }
                    m_packages.try_emplace(record.mId, package);
                }
                task->Completed(merged, Library::AsyncTaskStatus(Library::AsyncTaskStatus::Success));
            },
            m_services.engine);
    return task;
}

VoicePackages VoiceCatalogImpl::InstalledPackages(const std::vector<::Audio::AudioVoice>& voices)
{
    VoicePackages packages;
    for (const ::Audio::AudioVoice& voice : voices)
    {
        const std::shared_ptr<VoicePackageImpl> package = VoicePackageImpl::Create(voice);
        package->RefreshInstallationStatus(Loader());
        // Searched by folder, as the new package has only its display name for an id so far.
        // Without a match it keeps that name as its id.
        const auto cached = std::find_if(
            m_packages.begin(), m_packages.end(),
            [&](const auto& entry)
            { return VoicePackageImpl::VoicePackageMatchesAudioVoice(entry.second->OnlineRecord(), voice); });
        if (cached != m_packages.end())
            package->MergeVoicePackage(cached->second->OnlineRecord(), Loader());
        packages.push_back(package);
    }
    return packages;
}

std::shared_ptr<VoicePackage> VoiceCatalogImpl::PackageForId(const Root::CString& id)
{
    if (const auto cached = m_packages.find(id); cached != m_packages.end())
    {
        // The loader's state may have changed since the merge that cached the package.
        cached->second->RefreshInstallationStatus(Loader());
        return cached->second;
    }
    MORVA_LOG(Error) << "Could not find voice package data for voice id '" << id.GetBuffer() << "'";
    // The placeholder is not cached, so a later merge can still supply the real package, and
    // callers get an object even for an unknown id.
    const std::shared_ptr<VoicePackageImpl> placeholder = VoicePackageImpl::Create(::Online::VoicePackage(), Loader());
    placeholder->name = id.GetBuffer();
    return placeholder;
}
}  // namespace Morva::Audio
