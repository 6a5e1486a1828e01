#pragma once

#include "Audio/Source/Audio/SoundOutputs/AudioOutput.h"

#include "PAL/Sound/LowSoundPCM.h"

#include <vector>

namespace Audio
{
// Decoded sound files, played one after another by the platform sound output; released once played.
class AudioOutputPCM : public AudioOutput
{
public:
    explicit AudioOutputPCM(std::shared_ptr<PAL::Sound::LowSoundPCM> pcm);
    explicit AudioOutputPCM(const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>& pcm);

    // False when there is nothing (left) to play.
    bool Play() override;
    bool Stop() override;
    std::optional<uint32_t> LengthMs() const override { return m_nLengthMs; }
    const std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>>& PCMData() const { return m_vecPCM; }

private:
    std::vector<std::shared_ptr<PAL::Sound::LowSoundPCM>> m_vecPCM;
    uint32_t m_nLengthMs = 0;  // of all blocks, kept once they are released
};
}  // namespace Audio
