#include "Audio/Source/Audio/SoundOutputs/AudioOutputPCM.h"

#include "PAL/Sound/CLowSound.h"

namespace Audio
{
AudioOutputPCM::AudioOutputPCM(std::shared_ptr<PAL::Sound::LowSoundPCM> pcm) : m_vecPCM{std::move(pcm)} {}

AudioOutputPCM::AudioOutputPCM(const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>& pcm) : m_vecPCM(pcm) {}

bool AudioOutputPCM::Play()
{
    if (m_vecPCM.empty())
        return false;
    const bool played = PAL::Sound::SoundPlay(m_vecPCM);
    m_vecPCM.clear();
    return played;
}

bool AudioOutputPCM::Stop()
{
    return PAL::Sound::SoundStop();
}
}  // namespace Audio
