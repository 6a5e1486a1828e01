/*
 * Carries voice requests between the caller's thread, the engine thread and the main thread. A
 * list request takes an id, queues its work for the engine and returns; its completion hands the
 * result to Finished, which emits the signal on the main thread if the operation is still
 * registered. Queries for the current voice, the detected voice and the default locale instead
 * wait for the engine and return the result directly. Packages passed in by callers go through Own
 * before any work with them is queued.
 */
#include "Core/Audio/VoiceCatalogImpl.h"

#include "Core/Audio/VoiceCatalogTasks.h"
#include "Core/Operations/OperationsManagerImpl.h"
#include "Core/Private/UIThreadDispatcherServiceLocator.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "Library/Source/Dispatcher/CDispatchedHandler.h"
#include "Library/Source/Dispatcher/CDispatcher.h"
#include "OnlineServices/OnlineServices/Source/VoiceLoader/ISDKOnlineVoiceLoader.h"
#include "Root/Source/Log/Log.h"

#include <stdexcept>
#include <utility>

namespace Morva::Audio
{
namespace
{
using Operations::OperationsManagerImpl;

OperationsManagerImpl& Registry()
{
    return OperationsManagerImpl::SharedOperationsManager();
}

const Library::AsyncTaskStatus kSuccess(Library::AsyncTaskStatus::Success);
}  // namespace

VoiceCatalogImpl::VoiceCatalogImpl(const VoiceCatalogServices& services) : m_services(services) {}

VoiceCatalogImpl::~VoiceCatalogImpl() = default;

VoiceCatalog::OperationId VoiceCatalogImpl::GetAvailableVoicePackages()
{
    // The id is made on the caller's thread so that it can be returned at once. The list task
    // comes from the loader, which is used on the engine thread, so it is registered inside the
    // queued work.
    const OperationId id = Registry().GenerateId();
    // Cancelled, the list or the merge completes nobody: the request is answered Cancelled, with no voices.
    const auto cancelled = [this, id]
    {
        Finished(id, Library::AsyncTaskStatus(Library::AsyncTaskStatus::Cancelled),
                 [id](VoiceCatalogImpl& catalog, const OperationStatus& status)
                 { catalog.AvailableVoicePackagesLoaded.emit(id, {}, status); });
    };
    OnEngine(
        [this, id, cancelled]
        {
            const auto list = Loader().GetVoiceList();
            Registry().AddOperation(list, id, cancelled);
            // A failed list merges as an empty one, so that the voices on the device are still listed, but the
            // answer keeps the server's failure.
            list->RunWithCompletion(
                [this, id, cancelled](std::vector<::Online::VoicePackage> records,
                                      const Library::AsyncTaskStatus& listed)
                {
                    // The operation may have ended while the list was loading; then no merge is
                    // started for it.
                    if (!Registry().OperationExists(id))
                        return;
                    // One id covers two tasks in turn. The finished list is taken out before the
                    // merge is registered, so that the id stands for the task now running.
                    Registry().RemoveOperation(id);
                    const std::shared_ptr<CAsyncVoiceTask> merge = ProcessVoicePackages(records);
                    Registry().AddOperation(merge, id, cancelled);
                    merge->RunWithCompletion(
                        [this, id, listed](const std::shared_ptr<VoicePackages>& packages,
                                           const Library::AsyncTaskStatus& merged)
                        {
                            // The merge's status counts only after a successful list. If the list
                            // failed and the merge succeeded, the packages are delivered with the
                            // list's failure.
                            const Library::AsyncTaskStatus& status =
                                listed.GetStatus() == Library::AsyncTaskStatus::Success ? merged : listed;
                            Finished(id, status,
                                     [packages, id](VoiceCatalogImpl& catalog, const OperationStatus& converted)
                                     { catalog.AvailableVoicePackagesLoaded.emit(id, *packages, converted); });
                        },
                        Library::ECallbackContext::Dispatcher);
                },
                Library::ECallbackContext::Dispatcher);
        });
    return id;
}

VoiceCatalog::OperationId VoiceCatalogImpl::GetInstalledVoicePackages()
{
    const OperationId id = Registry().GenerateId();
    // Unlike the server's list, this task can be made on the caller's thread, so it is registered
    // before the id is returned and can be cancelled from then on.
    const auto task = std::make_shared<CAsyncAudioTask>(m_services.audio, m_services.engine);
    Registry().AddOperation(task, id,
                            [this, id]
                            {
                                Finished(id, Library::AsyncTaskStatus(Library::AsyncTaskStatus::Cancelled),
                                         [id](VoiceCatalogImpl& catalog, const OperationStatus& status)
                                         { catalog.InstalledVoicePackagesLoaded.emit(id, {}, status); });
                            });
    OnEngine(
        [this, id, task]
        {
            // A cancellation can arrive before the engine thread reaches this work; the task is
            // then not started at all.
            if (task->IsCancelled())
                return;
            task->RunWithCompletion(
                [this, id](const std::vector<::Audio::AudioVoice>& voices, const Library::AsyncTaskStatus& status)
                {
                    // The capture builds the packages here, on the engine thread, because
                    // InstalledPackages reads the package cache that belongs to it. Only the
                    // finished vector travels to the main thread.
                    Finished(id, status,
                             [packages = InstalledPackages(voices), id](VoiceCatalogImpl& catalog,
                                                                        const OperationStatus& converted)
                             { catalog.InstalledVoicePackagesLoaded.emit(id, packages, converted); });
                },
                Library::ECallbackContext::Dispatcher);
        });
    return id;
}

// Own runs while the lambda's captures are made, so a foreign or null package throws to the caller
// and nothing is queued. The voice is copied at the same moment, and the queued work no longer
// needs the package.
void VoiceCatalogImpl::SetCurrentVoicePackage(std::shared_ptr<VoicePackage> package)
{
    // A package that is not on the device would leave navigation without a voice: the voice stays.
    OnEngine(
        [this, voice = Own(package)->EngineVoice()]
        {
            if (IsVoiceOnTheDevice(voice))
                m_services.audio.SetVoice(voice);
            else
                MORVA_LOG(Warn) << "A voice that is not on the device is not made the current one";
        });
}

std::shared_ptr<VoicePackage> VoiceCatalogImpl::GetCurrentVoicePackage()
{
    std::shared_ptr<VoicePackage> current;
    // Capturing a local by reference is sound only because OnEngineWaited returns after the work
    // has run; with OnEngine the variable could be gone by then.
    OnEngineWaited([this, &current] { current = PackageOfVoice(m_services.audio.CurrentVoice()); });
    return current;
}

void VoiceCatalogImpl::PlaySample(std::shared_ptr<VoicePackage> package)
{
    OnEngine([this, voice = Own(package)->EngineVoice()] { m_samples.Play(voice); });
}

std::shared_ptr<VoicePackage> VoiceCatalogImpl::AutodetectVoicePackage()
{
    std::shared_ptr<VoicePackage> detected;
    OnEngineWaited([this, &detected] { detected = PackageOfVoice(m_services.audio.AutodetectVoice()); });
    return detected;
}

std::string VoiceCatalogImpl::GetDefaultTtsLocale()
{
    std::string locale;
    // The text is copied into the caller's std::string while still on the engine thread.
    OnEngineWaited([this, &locale] { locale = m_services.audio.GetDefaultTtsLocale().GetBuffer(); });
    return locale;
}

std::shared_ptr<VoicePackageImpl> VoiceCatalogImpl::Own(const std::shared_ptr<VoicePackage>& package)
{
    // A null argument casts to null, so the one test below covers both null and a foreign
    // implementation.
    auto own = std::dynamic_pointer_cast<VoicePackageImpl>(package);
    if (!own)
        throw std::invalid_argument("Not a voice package of the voice catalog");
    return own;
}

// Work queued here captures a plain this, so it relies on the catalogue being dropped only after
// the engine has stopped.
void VoiceCatalogImpl::OnEngine(std::function<void()>&& work) const
{
    m_services.engine.RunAsync(Library::CDispatchedHandler::Create(nullptr, std::move(work)));
}

void VoiceCatalogImpl::OnEngineWaited(std::function<void()>&& work) const
{
    m_services.engine.RunSync(Library::CDispatchedHandler::Create(nullptr, std::move(work)));
}

// The weak reference needs the catalogue to be owned by a shared_ptr; otherwise lock gives null
// and the work is silently dropped.
void VoiceCatalogImpl::OnMain(std::function<void(VoiceCatalogImpl&)>&& work)
{
    const std::shared_ptr<IUIThreadDispatcher> dispatcher = UIThreadDispatcherServiceLocator::Shared();
    if (!dispatcher)
        return;
    dispatcher->Dispatch(
        [catalog = weak_from_this(), work = std::move(work)]
        {
            // The strong reference is held while the work runs, so a listener that releases the
            // last other owner does not destroy the catalogue in mid-signal.
            if (const std::shared_ptr<VoiceCatalogImpl> self = catalog.lock())
                work(*self);
        });
}

void VoiceCatalogImpl::Finished(OperationId id, const Library::AsyncTaskStatus& status, Finish&& finish)
{
    // The status is captured by copy, since the caller's reference may be to a completion argument
    // that is gone when the main thread gets here.
    OnMain(
        [id, status, finish = std::move(finish)](VoiceCatalogImpl& catalog)
        {
            // If two ends are queued for id 7, the first removes the operation and the second
            // finds it missing, so listeners hear one answer.
            if (!Registry().OperationExists(id))
                return;
            // Removed before the signal, so a listener that asks the registry already sees the
            // operation as ended.
            Registry().RemoveOperation(id);
            finish(catalog, OperationsManagerImpl::AsyncStatusToOperationStatus(status));
        });
}

std::shared_ptr<VoicePackage> VoiceCatalogImpl::PackageOfVoice(const ::Audio::AudioVoice& voice)
{
    // A new object on each call: compare packages by content, not by pointer. The refresh uses the
    // loader, which is why callers run this on the engine thread.
    const std::shared_ptr<VoicePackageImpl> package = VoicePackageImpl::Create(voice);
    package->RefreshInstallationStatus(Loader());
    return package;
}
}  // namespace Morva::Audio
