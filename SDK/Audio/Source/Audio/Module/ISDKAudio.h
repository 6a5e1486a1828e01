#pragma once

#include "Audio/Source/Audio/Instructions/CInstructionData.h"
#include "Audio/Source/Audio/Module/CWarningData.h"
#include "Audio/Source/Audio/SoundInputs/AudioInput.h"
#include "Audio/Source/Audio/SoundManager/SoundEvent.h"
#include "Audio/Source/Audio/VoiceManager/CVoiceManager.h"

#include "Library/Source/Async/CFuture.h"
#include "PAL/Sound/LowSoundPCM.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/String/CFilePath.h"

#include <functional>
#include <memory>
#include <vector>

namespace Audio
{
// One installed voice as the audio module hands it out.
struct AudioVoice
{
    Root::CString m_strName;
    Root::CString m_strLanguageIso;
    Root::CString m_strLanguage;
    EVoiceGender m_eGender = GenderUnknown;
    bool m_bTts = false;
    Root::CFilePath m_path;  // the voice's folder
};

// The engine's audio module: the current voice, voice instructions and warnings turned into audio inputs, the
// sound queue, and the output's route and playback mode.
//
//   Audio::ISDKAudio& audio = Audio::ISDKAudio::SharedInstance();
//   audio.Initialize();
//   audio.SetVoice(audio.AutodetectVoice());
//   if (auto input = audio.CreateVoiceInstructionAudioInput(instruction))
//       audio.Play(input);
class ISDKAudio
{
public:
    enum EAudioPlayStatus : int32_t
    {
        PlayStatusStarted = 0,
        PlayStatusFinished = 1,
        PlayStatusFailed = 2,
    };
    enum EAudioRoute : int32_t
    {
        AudioRouteDefault = 0,
        AudioRouteSpeaker = 1,
        AudioRouteHFP = 2,
    };
    enum EAudioPlaybackMode : int32_t
    {
        PlaybackModePauseMusic = 0,
        PlaybackModeMixWithMusic = 1,
    };
    enum EVoiceCapability : int32_t
    {
        CapabilitySecondStreet = 0,
        CapabilityMilesFeets = 1,
        CapabilityTTS = 2,
    };
    using PCMRedirect = std::function<void(const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>&)>;

    // The running engine context's module (Context::CEngineContext); throws std::logic_error while none runs.
    static ISDKAudio& SharedInstance();
    virtual ~ISDKAudio() = default;

    virtual void Initialize() = 0;
    virtual void Deinitialize() = 0;
    virtual uint32_t LastPlayTime() const = 0;
    virtual void Play(std::shared_ptr<AudioInput> input) = 0;
    virtual void SkipCurrentOutput() = 0;
    virtual void StopOutputAndClearQueue() = 0;
    virtual void ClearQueue() = 0;
    virtual Library::CFuture<std::vector<AudioVoice>> GetInstalledVoices() = 0;
    virtual bool SetVoice(const AudioVoice& voice) = 0;
    virtual const AudioVoice& CurrentVoice() const = 0;
    virtual AudioVoice AutodetectVoice() = 0;
    virtual bool GetCurrentVoiceCapability(EVoiceCapability capability) const = 0;
    virtual std::shared_ptr<AudioInput> CreateVoiceInstructionAudioInput(const CInstructionData& data) = 0;
    virtual std::shared_ptr<AudioInput> CreateWarningAudioInput(const CWarningData& data) = 0;
    virtual bool SetAudioRoute(EAudioRoute route) = 0;
    virtual void SetManageAudioSession(bool manage) = 0;
    virtual bool SetPlaybackMode(EAudioPlaybackMode mode) = 0;
    virtual void RedirectTextOutput(std::function<void(const Root::CString&)> redirect) = 0;
    virtual void RedirectPCMOutput(PCMRedirect redirect) = 0;
    // Every sound handed in, started, heard to its end, cut or dropped, on the thread where it happens; set it before
    // the first Play, empty to stop.
    virtual void SetSoundTimeline(std::function<void(const SoundEvent&)> timeline) = 0;
    virtual void PlaySample() = 0;
    // What PlaySample plays, not queued: "test.wav" of a recorded voice, the sample text of a speech voice (spoken
    // with the speech voice set when it is decoded).
    virtual std::shared_ptr<AudioInput> CreateSampleAudioInput() = 0;
    virtual Root::CString GetDefaultTtsLocale() = 0;
    virtual int GetBufferingTime() = 0;

    // Emitted on the thread that reports it (the sound thread, or the decoding thread for an input without output).
    sigslot::signal<EAudioPlayStatus> PlayStatusChanged;
};
}  // namespace Audio
