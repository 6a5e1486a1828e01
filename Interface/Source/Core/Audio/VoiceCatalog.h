#pragma once

// The voices that speak the navigation instructions: the packages the content server offers merged with the voices
// on the device, the voices on the device alone, the voice that speaks, its sample, the voice that suits the
// device's language, and the installation and removal of packages with their progress. The lists and installations
// return an operation id at once and answer later on the main thread through a signal whose first argument is that
// id; a cancelled operation (OperationsManager::CancelOperation) answers nothing. The queries marked waited block
// their caller until the engine thread has answered: never call them from work the engine thread waits for.
//
//   Morva::Audio::VoiceCatalog& catalog = *Morva::Audio::VoiceCatalog::SharedVoiceCatalog();
//   catalog.AvailableVoicePackagesLoaded.connect(&listener, &CListener::OnVoices);
//   const Morva::Operations::OperationId id = catalog.GetAvailableVoicePackages();

#include "Core/Audio/VoicePackage.h"
#include "Core/Operations/OperationsManager.h"
#include "Core/PackageInstaller/PackageInstallProgress.h"
#include "Core/Private/MorvaSigslot.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Morva::Audio
{
using VoicePackages = std::vector<std::shared_ptr<VoicePackage>>;

// Each on the main thread, with the id the starting call returned.
class VoiceCatalogSignals
{
public:
    using OperationId = Operations::OperationId;
    using OperationStatus = Operations::OperationStatus;

    Sigslot::signal<const OperationId, const VoicePackages&, const OperationStatus&> AvailableVoicePackagesLoaded;
    Sigslot::signal<const OperationId, const VoicePackages&, const OperationStatus&> InstalledVoicePackagesLoaded;
    Sigslot::signal<const OperationId, const std::shared_ptr<VoicePackage>&, const OperationStatus&>
        VoicePackageInstallFinished;
    Sigslot::signal<const OperationId, const std::shared_ptr<VoicePackage>&,
                    const PackageInstaller::PackageInstallProgress&>
        VoicePackageInstallProgress;
    Sigslot::signal<const OperationId, const std::shared_ptr<VoicePackage>&, const OperationStatus&>
        VoicePackageUninstallFinished;
    // The installations an earlier run left running, by the operation id each runs under now.
    Sigslot::signal<const OperationId, const std::unordered_map<unsigned int, std::shared_ptr<VoicePackage>>&>
        RunningVoicePackageInstallationsAttached;
};

// A package argument must be one the catalogue handed out: any other (or null) is refused with
// std::invalid_argument before anything starts.
class VoiceCatalog : public VoiceCatalogSignals
{
public:
    // The running framework's catalogue; null before its start and after its stop.
    static VoiceCatalog* SharedVoiceCatalog();

    // Answered by AvailableVoicePackagesLoaded: every voice on the device, in the audio module's order, each with
    // the server's data of the package it is the installation of, then the server's packages not on the device.
    // Without the server (offline, a failed list) the voices on the device alone, with the list's failure.
    virtual OperationId GetAvailableVoicePackages() = 0;
    // Answered by InstalledVoicePackagesLoaded: the voices on the device, each with the server's data of a package
    // an earlier available list named.
    virtual OperationId GetInstalledVoicePackages() = 0;
    // Queued: the package's voice speaks from then on. A package that is not on the device changes nothing.
    virtual void SetCurrentVoicePackage(std::shared_ptr<VoicePackage> package) = 0;
    // Waited: a new package of the voice that speaks, without the server's data.
    virtual std::shared_ptr<VoicePackage> GetCurrentVoicePackage() = 0;
    // Queued: the package's voice says its sample; the current voice speaks again once it has been heard. A package
    // that is not on the device says nothing.
    virtual void PlaySample(std::shared_ptr<VoicePackage> package) = 0;
    // Waited: the voice that suits the device's language (speech before a recording, else British English, else
    // the first voice); a package of an empty voice when there is none. The current voice stays.
    virtual std::shared_ptr<VoicePackage> AutodetectVoicePackage() = 0;
    // Answered by VoicePackageInstallProgress and VoicePackageInstallFinished.
    virtual OperationId InstallVoicePackage(std::shared_ptr<VoicePackage> package) = 0;
    // Answered by VoicePackageUninstallFinished.
    virtual OperationId UninstallVoicePackage(std::shared_ptr<VoicePackage> package) = 0;
    // Answered by RunningVoicePackageInstallationsAttached, then by the progress and end of each installation.
    virtual OperationId AttachRunningVoicePackageInstallations() = 0;
    // Waited: the speech engine's default locale.
    virtual std::string GetDefaultTtsLocale() = 0;

protected:
    ~VoiceCatalog() = default;
};
}  // namespace Morva::Audio
