#pragma once

#include <cstdint>

namespace Audio
{
// How the current voice speaks; the audio module, the sound translator and the instruction generators always
// carry the same value.
enum ESoundSystem : int32_t
{
    SoundSystemVoice = 0,  // a package of recorded phrase files
    SoundSystemTTS = 1,    // the platform's text to speech
};

// The phrase archives of a recorded voice, in its folder.
inline constexpr const char* VoiceNavigationFolder = "navigation.pak";
inline constexpr const char* VoiceAlphanumericFolder = "alphanumeric.pak";
}  // namespace Audio
