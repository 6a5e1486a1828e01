/*
 * Lists, installs and speaks with voice packages by turning the signals of Morva::Audio's
 * catalogue and audio manager into one answer per call. CppVoiceApi stores the caller's answer in
 * a shared Voices object and starts the operation; the matching slot later takes that answer out
 * and calls it. Catalogue signals are matched by operation id, while speech is matched only by an
 * answer still waiting. Installing and speaking look packages up by id in what the list stored, so
 * the list must have arrived first.
 */
#include "MorvaApiDemo/Cpp/VoiceStep.h"

#include "MorvaApiDemo/Common/VoiceCases.h"
#include "MorvaApiDemo/Cpp/HeardBuffers.h"
#include "MorvaApiDemo/Cpp/OperationFailure.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/Audio/AudioManager.h"
#include "Core/Audio/VoiceCatalog.h"

#include <map>
#include <memory>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
using Morva::Audio::AudioManager;
using Morva::Audio::VoiceCatalog;
using Morva::Audio::VoicePackage;
using Morva::Operations::OperationId;
using Morva::Operations::OperationStatus;

ListedVoice Listed(const VoicePackage& package)
{
    const char* gender = package.gender == VoicePackage::EGender::Female ? "female"
                         : package.gender == VoicePackage::EGender::Male ? "male"
                                                                         : "unknown";
    // As the Objective-C packages read it, an outdated package counts as not installed.
    const char* status = "not installed";
    // Loaded once, so the word describes a single moment even if an installation changes the
    // status meanwhile.
    switch (package.status.load())
    {
    case VoicePackage::EStatus::Installed:
        status = "installed";
        break;
    case VoicePackage::EStatus::SystemVoice:
        status = "system voice";
        break;
    case VoicePackage::EStatus::Installing:
        status = "installing";
        break;
    case VoicePackage::EStatus::Uninstalling:
        status = "uninstalling";
        break;
    default:
        break;
    }
    return {package.packageId, package.name, package.language, gender, status};
}

// The catalogue's and the manager's answers, each to the call that waits for it, on the main thread.
struct Voices : Morva::Sigslot::has_slots<>
{
    void Connect(VoiceCatalog& catalog)
    {
        // Each list call comes through here, and a second connection would run every slot twice
        // for one signal.
        if (std::exchange(connected, true))
            return;
        catalog.AvailableVoicePackagesLoaded.connect(this, &Voices::OnList);
        catalog.VoicePackageInstallProgress.connect(this, &Voices::OnProgress);
        catalog.VoicePackageInstallFinished.connect(this, &Voices::OnInstalled);
    }
    void OnList(const OperationId id, const Morva::Audio::VoicePackages& list, const OperationStatus& status)
    {
        // Skips the lists of other operations, and a repeated one once the answer has been given.
        if (id != waited || !listed)
            return;
        std::vector<ListedVoice> voices;
        for (const std::shared_ptr<VoicePackage>& package : list)
        {
            // Keeps the catalogue's own object, which installing and speaking must hand back; a
            // package listed again replaces its entry.
            packages[package->packageId] = package;
            voices.push_back(Listed(*package));
        }
        // Emptied before it is called, so the answer can start the next operation and store a new
        // function without it being overwritten. On failure it still gets whatever was listed,
        // with the reason as text.
        std::exchange(listed, {})(std::move(voices), OperationFailure("the list of voices", status));
    }
    void OnProgress(const OperationId id, const std::shared_ptr<VoicePackage>&,
                    const Morva::PackageInstaller::PackageInstallProgress& progress)
    {
        // Keeps only the latest size, which the end of the installation reports: progress of 100,
        // 250 and 400 gives 400.
        if (id == waited)
            bytes = progress.downloadedSize;
    }
    void OnInstalled(const OperationId id, const std::shared_ptr<VoicePackage>&, const OperationStatus& status)
    {
        if (id == waited && installed)
            std::exchange(installed, {})(bytes, OperationFailure("the installation", status));
    }
    void OnPlayStatus(const AudioManager::EPlayStatus status)
    {
        // Every status but the start counts as the end, so a sentence that was stopped is also
        // answered, with no failure text.
        if (status == AudioManager::EPlayStatus::Started || !heard)
            return;
        // The redirect is replaced before the sound is moved out, so that later buffers are not
        // appended to a sound already given away.
        AudioManager::SharedAudioManager()->RedirectPCMOutput({});
        std::exchange(heard, {})(std::move(sound),
                                 status == AudioManager::EPlayStatus::Failed ? "the sentence could not be said" : "");
    }

    bool connected = false;
    // One id serves both listing and installing, so starting either makes the slots ignore an
    // earlier operation that is still running.
    OperationId waited = 0;
    std::map<std::string, std::shared_ptr<VoicePackage>> packages;
    std::uint64_t bytes = 0;
    HeardSound sound;
    std::function<void(std::vector<ListedVoice>, std::string)> listed;
    std::function<void(std::uint64_t, std::string)> installed;
    std::function<void(HeardSound, std::string)> heard;
};

VoiceApi CppVoiceApi()
{
    const auto voices = std::make_shared<Voices>();
    VoiceApi api;
    api.list = [voices](auto answer)
    {
        VoiceCatalog& catalog = *VoiceCatalog::SharedVoiceCatalog();
        voices->Connect(catalog);
        voices->listed = std::move(answer);
        voices->waited = catalog.GetAvailableVoicePackages();
    };
    api.install = [voices](const std::string& packageId, auto answer)
    {
        voices->installed = std::move(answer);
        // The map's at() throws std::out_of_range for an id that was never listed.
        voices->waited = VoiceCatalog::SharedVoiceCatalog()->InstallVoicePackage(voices->packages.at(packageId));
    };
    api.speak = [voices](const std::string& packageId, const std::string& text, auto answer)
    {
        VoiceCatalog::SharedVoiceCatalog()->SetCurrentVoicePackage(voices->packages.at(packageId));
        AudioManager& audio = *AudioManager::SharedAudioManager();
        voices->heard = std::move(answer);
        // Cleared for each sentence, since the buffers are appended and would otherwise follow the
        // previous one's.
        voices->sound = {};
        audio.PlayStatusChanged.connect(voices.get(), &Voices::OnPlayStatus);
        // In place before the sentence is played, so that its first buffers are caught too.
        audio.RedirectPCMOutput([voices](const std::vector<std::shared_ptr<Morva::Audio::PCMData>>& buffers)
                                { AppendBuffers(buffers, voices->sound); });
        Morva::Audio::AudioTTSOutput sentence(text);
        audio.PlayOutput(&sentence);
    };
    return api;
}
}  // namespace

void ListInstallAndSpeak(const StepRun& step, const DemoServers& servers)
{
    RunVoiceStep(step, servers, CppFramework(), CppVoiceApi(), ProgramFolder());
}
}  // namespace MorvaApiDemo
