#pragma once

#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorCar.h"
#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorPed.h"
#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "Audio/Source/Audio/SoundManager/CSoundManager.h"

#include "Library/Source/Async/IExecutor.h"

namespace Audio
{
// The audio module: a thin owner of the sound queue, the sound translator (shared with both sentence generators),
// the voice catalogue and the generators, over the platform's sound output and speech. The engine context makes it.
class CSDKAudio final : public ISDKAudio, public sigslot::has_slots<>
{
public:
    // The installed voices are listed on the executor, which must outlive the module.
    explicit CSDKAudio(Library::IExecutor& executor) : m_executor(executor) {}

    // Whether a country's map is American, for the generators; set before Initialize.
    void SetAmericanMapTest(IsAmericanMap isAmerican) { m_isAmerican = std::move(isAmerican); }
    // The voices folder to scan instead of the storage folder of the voices; set before Initialize.
    void SetVoicesFolder(Root::CFilePath folder) { m_pathVoices = std::move(folder); }

    void Initialize() override;
    void Deinitialize() override;
    uint32_t LastPlayTime() const override { return m_pSoundManager->LastPlayTime(); }
    void Play(std::shared_ptr<AudioInput> input) override { m_pSoundManager->Play(std::move(input)); }
    void SkipCurrentOutput() override { m_pSoundManager->SkipCurrentOutput(); }
    void StopOutputAndClearQueue() override { m_pSoundManager->StopOutputAndClearQueue(); }
    void ClearQueue() override { m_pSoundManager->ClearQueue(); }
    Library::CFuture<std::vector<AudioVoice>> GetInstalledVoices() override;
    bool SetVoice(const AudioVoice& voice) override;
    const AudioVoice& CurrentVoice() const override { return m_currentVoice; }
    AudioVoice AutodetectVoice() override;
    bool GetCurrentVoiceCapability(EVoiceCapability capability) const override;
    std::shared_ptr<AudioInput> CreateVoiceInstructionAudioInput(const CInstructionData& data) override;
    std::shared_ptr<AudioInput> CreateWarningAudioInput(const CWarningData& data) override;
    bool SetAudioRoute(EAudioRoute route) override;
    void SetManageAudioSession(bool manage) override;
    bool SetPlaybackMode(EAudioPlaybackMode mode) override;
    void RedirectTextOutput(std::function<void(const Root::CString&)> redirect) override;
    void RedirectPCMOutput(PCMRedirect redirect) override;
    void PlaySample() override;
    std::shared_ptr<AudioInput> CreateSampleAudioInput() override;
    Root::CString GetDefaultTtsLocale() override { return CVoiceManager::GetDefaultTTSLocale(); }
    int GetBufferingTime() override;

    void SetSoundTimeline(std::function<void(const SoundEvent&)> timeline) override;

    // The queue's role of an instruction handed in at the tick now.
    static SoundRole InstructionRole(const CInstructionData& data, uint32_t now);
    // Below this a vehicle is taken to stand: it reaches no junction.
    static constexpr double kMovingMetresPerSecond = 0.5;

    bool SetSoundSystem(ESoundSystem system);
    ESoundSystem GetSoundSystem() const { return m_eSoundSystem; }
    CSoundTranslate& Translator() { return *m_pSoundTranslate; }

private:
    AudioVoice ToAudioVoice(const VoiceEntry& entry) const;

    Library::IExecutor& m_executor;
    AudioVoice m_currentVoice;
    ESoundSystem m_eSoundSystem = SoundSystemVoice;
    std::shared_ptr<CSoundTranslate> m_pSoundTranslate;
    std::unique_ptr<CSoundManager> m_pSoundManager;
    std::unique_ptr<CVoiceManager> m_pVoiceManager;
    std::unique_ptr<CInstructionsGeneratorCar> m_pGeneratorCar;
    std::unique_ptr<CInstructionsGeneratorPed> m_pGeneratorPed;
    IsAmericanMap m_isAmerican;
    Root::CFilePath m_pathVoices;
};
}  // namespace Audio
