/*
 * Passes the text to the platform's speech when played; TtsStop takes no text to stop.
 */
#include "Audio/Source/Audio/SoundOutputs/AudioOutputText.h"

#include "PAL/Sound/TTS/CLowTTS.h"

namespace Audio
{
bool AudioOutputText::Play()
{
    return PAL::Sound::TTS::TtsPlay(m_strText.GetBuffer());
}

bool AudioOutputText::Stop()
{
    return PAL::Sound::TTS::TtsStop();
}
}  // namespace Audio
