#pragma once

// A voice's sample heard without changing for good the voice that speaks: the sample's voice says it, and the voice
// that spoke before speaks again once the sample has been heard (a speech sample is spoken with the speech voice set
// when it is decoded), unless another voice was chosen meanwhile. A voice that is not on the device says nothing and
// changes nothing. On the engine thread only, where the audio module reports how an input was heard.
//
//   CSampleVoice samples(audio);
//   samples.Play(package.EngineVoice());

#include "Audio/Source/Audio/Module/ISDKAudio.h"
#include "Audio/Source/Audio/SoundInputs/AudioInput.h"

#include "PAL/System/Sigslot.h"

#include <optional>

namespace Morva::Audio
{
// A package not on the device has no voice of the audio module: no recording's folder and no speech.
bool IsVoiceOnTheDevice(const ::Audio::AudioVoice& voice);

class CSampleVoice : public sigslot::has_slots<>
{
public:
    explicit CSampleVoice(::Audio::ISDKAudio& audio) : m_audio(audio) {}

    void Play(const ::Audio::AudioVoice& voice);

private:
    void OnHeard(::Audio::AudioInput::EPlayStatus status);

    ::Audio::ISDKAudio& m_audio;
    std::optional<::Audio::AudioVoice> m_spokeBefore;  // while a speech sample is to be heard
    ::Audio::AudioVoice m_sample;
};
}  // namespace Morva::Audio
