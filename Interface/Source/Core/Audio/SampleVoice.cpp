#include "Core/Audio/SampleVoice.h"

#include "Root/Source/Log/Log.h"

namespace Morva::Audio
{
namespace
{
bool SameVoice(const ::Audio::AudioVoice& one, const ::Audio::AudioVoice& other)
{
    return one.m_bTts == other.m_bTts && one.m_strName == other.m_strName &&
           one.m_strLanguageIso == other.m_strLanguageIso && one.m_path == other.m_path;
}
}  // namespace

bool IsVoiceOnTheDevice(const ::Audio::AudioVoice& voice)
{
    return voice.m_bTts || !voice.m_path.IsEmpty();
}

void CSampleVoice::Play(const ::Audio::AudioVoice& voice)
{
    if (!IsVoiceOnTheDevice(voice))
    {
        MORVA_LOG(Warn) << "No sample of a voice that is not on the device";
        return;
    }
    // A sample asked for while another is still to be heard leads back to the voice before both.
    disconnect_all();
    const ::Audio::AudioVoice spokeBefore = m_spokeBefore.value_or(m_audio.CurrentVoice());
    m_spokeBefore.reset();
    m_audio.SetVoice(voice);
    const std::shared_ptr<::Audio::AudioInput> sample = m_audio.CreateSampleAudioInput();
    if (voice.m_bTts && sample)
    {
        m_spokeBefore = spokeBefore;
        m_sample = voice;
        sample->m_playStatus.connect(this, &CSampleVoice::OnHeard);
    }
    else
    {
        // A recording's sample names its file: the voice before speaks again at once.
        m_audio.SetVoice(spokeBefore);
    }
    if (sample)
        m_audio.Play(sample);
}

void CSampleVoice::OnHeard(::Audio::AudioInput::EPlayStatus)
{
    if (!m_spokeBefore)
        return;
    if (SameVoice(m_audio.CurrentVoice(), m_sample))
        m_audio.SetVoice(*m_spokeBefore);
    m_spokeBefore.reset();
}
}  // namespace Morva::Audio
