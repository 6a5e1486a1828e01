/*
 * Plays a list of decoded blocks once: the length is summed at construction, so LengthMs still
 * answers after Play has handed the blocks over and emptied the list.
 */
#include "Audio/Source/Audio/SoundOutputs/AudioOutputPCM.h"

#include "PAL/Sound/CLowSound.h"

#include <algorithm>
#include <cstdint>

namespace Audio
{
namespace
{
uint32_t LengthOf(const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>& blocks)
{
    // Summed in 64 bits, so a very long list stops at UINT32_MAX instead of wrapping to a short
    // length.
    uint64_t ms = 0;
    for (const std::shared_ptr<PAL::Sound::LowSoundPCM>& block : blocks)
        ms += block ? block->DurationMs() : 0;
    return uint32_t(std::min<uint64_t>(ms, UINT32_MAX));
}
}  // namespace

// The length is summed from m_vecPCM, not from the moved pcm, so m_vecPCM must stay declared
// before m_nLengthMs.
AudioOutputPCM::AudioOutputPCM(std::shared_ptr<PAL::Sound::LowSoundPCM> pcm)
    : m_vecPCM{std::move(pcm)}, m_nLengthMs(LengthOf(m_vecPCM))
{
}

AudioOutputPCM::AudioOutputPCM(const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>& pcm)
    : m_vecPCM(pcm), m_nLengthMs(LengthOf(m_vecPCM))
{
}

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
