#pragma once

#include "Core/Audio/VoicePackage.h"

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "OnlineServices/OnlineServices/Source/OnlineStructures.h"

#include <memory>

namespace Online
{
class ISDKOnlineVoiceLoader;
}  // namespace Online

namespace Morva::Audio
{
// The package behind every public one: the server's record and the engine's installed voice it was made from, which
// the catalogue installs, uninstalls and makes current. Either record is empty until the package meets it; a
// package never loses a record once merged. The status comes from the online voice loader's installation state.
//
//   auto package = VoicePackageImpl::Create(installedVoice);
//   package->RefreshInstallationStatus(loader);
//   if (VoicePackageImpl::VoicePackageMatchesAudioVoice(record, installedVoice))
//       package->MergeVoicePackage(record, loader);
class VoicePackageImpl final : public VoicePackage
{
public:
    // Named by the server's title, sized by the listed files, with the loader's status.
    static std::shared_ptr<VoicePackageImpl> Create(const ::Online::VoicePackage& record,
                                                    const ::Online::ISDKOnlineVoiceLoader& loader);
    // Named "Language (Name)" (the language alone for a voice without a name), sized by its folder; installed, or a
    // system voice. The status is not asked of the loader.
    static std::shared_ptr<VoicePackageImpl> Create(const ::Audio::AudioVoice& voice);

    // A system voice stays one; any other package takes the loader's state of its server record.
    void RefreshInstallationStatus(const ::Online::ISDKOnlineVoiceLoader& loader);
    // The server's id, title and record; language, gender, size and folder stay the installed voice's.
    void MergeVoicePackage(const ::Online::VoicePackage& record, const ::Online::ISDKOnlineVoiceLoader& loader);
    // The voice an installation put on the device; the status is left as it is.
    void MergeAudioVoice(const ::Audio::AudioVoice& voice);

    // Whether the voice is the installation of the record: the folder of the record's first file (backslashes read
    // as slashes) is the voice's folder name, ignoring case. A record without files is no installed voice.
    static bool VoicePackageMatchesAudioVoice(const ::Online::VoicePackage& record, const ::Audio::AudioVoice& voice);

    const ::Online::VoicePackage& OnlineRecord() const { return m_record; }
    const ::Audio::AudioVoice& EngineVoice() const { return m_voice; }

private:
    explicit VoicePackageImpl(const ::Online::VoicePackage& record);
    explicit VoicePackageImpl(const ::Audio::AudioVoice& voice);

    ::Online::VoicePackage m_record;
    ::Audio::AudioVoice m_voice;
};
}  // namespace Morva::Audio
