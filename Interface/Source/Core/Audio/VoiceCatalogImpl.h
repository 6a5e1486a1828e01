#pragma once

#include "Core/Audio/SampleVoice.h"
#include "Core/Audio/VoiceCatalog.h"
#include "Core/Audio/VoicePackageImpl.h"

#include "Library/Source/Async/AsyncTaskStatus.h"
#include "Library/Source/Async/CAsyncTask.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"
#include "Root/Source/String/CString.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Audio
{
class ISDKAudio;
}  // namespace Audio
namespace Library
{
class CDispatcher;
class IExecutor;
}  // namespace Library
namespace Online
{
class ISDKOnlineVoiceLoader;
}  // namespace Online

namespace Morva::Audio
{
class CAsyncVoiceTask;

// What the catalogue works with: the engine's audio module and the online session's voice loader, the engine thread
// where both are used, and the worker pool where packages are made from the installed voices. All outlive the
// catalogue.
struct VoiceCatalogServices
{
    ::Audio::ISDKAudio& audio;
    ::Online::ISDKOnlineVoiceLoader& loader;
    Library::CDispatcher& engine;
    Library::IExecutor& pool;
};

// The catalogue over the engine. Every engine call, the package cache and the pending voice list live on the engine
// thread; answers go to the main thread, where an operation that is still registered is removed and answered, so a
// cancelled one answers nothing. The cache keeps the first package made for each online id for the catalogue's life:
// installation reports and the installed list find the application's objects there. Made by the public context once
// the engine has started, dropped after it has stopped.
//
//   auto catalog = std::make_shared<VoiceCatalogImpl>(VoiceCatalogServices{audio, loader, engine, pool});
//   Morva::Audio::ProvideVoiceCatalog(catalog);
class VoiceCatalogImpl final : public VoiceCatalog, public std::enable_shared_from_this<VoiceCatalogImpl>
{
public:
    explicit VoiceCatalogImpl(const VoiceCatalogServices& services);
    ~VoiceCatalogImpl();

    OperationId GetAvailableVoicePackages() override;
    OperationId GetInstalledVoicePackages() override;
    void SetCurrentVoicePackage(std::shared_ptr<VoicePackage> package) override;
    std::shared_ptr<VoicePackage> GetCurrentVoicePackage() override;
    void PlaySample(std::shared_ptr<VoicePackage> package) override;
    std::shared_ptr<VoicePackage> AutodetectVoicePackage() override;
    OperationId InstallVoicePackage(std::shared_ptr<VoicePackage> package) override;
    OperationId UninstallVoicePackage(std::shared_ptr<VoicePackage> package) override;
    OperationId AttachRunningVoicePackageInstallations() override;
    std::string GetDefaultTtsLocale() override;

    // On the engine thread, whose caller runs the returned task before it returns there: the installed voices in
    // the audio module's order, each merged with the records that are its installation, then the records that match
    // no installed voice, in their order. Records met for the first time are cached by id.
    std::shared_ptr<CAsyncVoiceTask> ProcessVoicePackages(const std::vector<::Online::VoicePackage>& records);
    // On the engine thread: the cached package of the id with its status refreshed; a package without a record, named
    // by the id, for an id never listed (logged as an error).
    std::shared_ptr<VoicePackage> PackageForId(const Root::CString& id);
    // On the engine thread: a new package per installed voice, with the record of the first cached package that it
    // is the installation of.
    VoicePackages InstalledPackages(const std::vector<::Audio::AudioVoice>& voices);

    using InstallTask = Library::CAsyncTaskPtr<const ::Online::InstallResult&, const ::Online::InstallProgress&>;
    // On the engine thread, from an installation's handlers.
    void ReportVoiceInstallProgress(OperationId id, const ::Online::InstallProgress& progress);
    void ReportVoiceInstallCompleted(OperationId id, const ::Online::InstallResult& result,
                                     const Library::AsyncTaskStatus& status);

private:
    using Finish = std::function<void(VoiceCatalogImpl&, const OperationStatus&)>;

    // The catalogue's package of an argument; a foreign one or null throws std::invalid_argument.
    static std::shared_ptr<VoicePackageImpl> Own(const std::shared_ptr<VoicePackage>& package);
    ::Online::ISDKOnlineVoiceLoader& Loader() const { return m_services.loader; }
    void OnEngine(std::function<void()>&& work) const;
    // Runs on the engine thread while the caller waits (at once there).
    void OnEngineWaited(std::function<void()>&& work) const;
    // Queued for the main thread; dropped when the catalogue has gone by then.
    void OnMain(std::function<void(VoiceCatalogImpl&)>&& work);
    // On the main thread, once, while the operation is registered: unregisters it and tells its end.
    void Finished(OperationId id, const Library::AsyncTaskStatus& status, Finish&& finish);
    std::shared_ptr<VoicePackage> PackageOfVoice(const ::Audio::AudioVoice& voice);
    void RunInstall(OperationId id, InstallTask task);
    void AttachInstallations(OperationId id, const std::vector<std::pair<InstallTask, Root::CString>>& running);
    void Uninstalled(OperationId id, const std::shared_ptr<VoicePackageImpl>& package,
                     const Library::AsyncTaskStatus& status);

    VoiceCatalogServices m_services;
    CSampleVoice m_samples{m_services.audio};  // on the engine thread
    std::unordered_map<Root::CString, std::shared_ptr<VoicePackageImpl>> m_packages;
    Library::CAsyncTaskPtr<std::vector<::Online::VoicePackage>> m_pendingVoiceList;
};
}  // namespace Morva::Audio
