#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PAL::Sound::TTS
{
// One speech voice of the platform. Gender: 0 unknown, 1 male, 2 female. A language of "System" (any case) or an
// empty one stands for the default voice.
struct TTSVoice
{
    std::string m_strLanguage;
    std::string m_strName;
    int32_t m_eGender = 0;
};

// Text to speech over espeak-ng. Speech is rendered into memory by one synthesis worker: TTSDecode hands back a
// RIFF WAVE, so that speech plays through the sound output like any other sound. The text is only ever spoken:
// no markup, no embedded commands and no file names are read from it.
//
//   PAL::Sound::TTS::TtsInitialize();
//   PAL::Sound::TTS::TTSDecode("Turn left", [](const std::unique_ptr<unsigned char[]>& wav, unsigned int size) {});
bool TtsInitialize();
bool TtsDeinitialize();
// False without TtsInitialize.
bool TtsSetVoice(const TTSVoice& voice);
// The platform's voices, appended in its order; without TtsInitialize the one "System" voice. True when the list is
// not empty.
bool TtsGetVoiceList(std::vector<TTSVoice>& voices);
bool TtsSetVolume(int volume);
// Calls done exactly once: with the rendered RIFF WAVE, or with no bytes when nothing could be rendered within the
// wait (or the layer is not initialised).
void TTSDecode(const std::string& text, std::function<void(const std::unique_ptr<unsigned char[]>&, unsigned int)> done);
// Renders the text and plays it on the sound output; returns when it has been heard or stopped.
bool TtsPlay(const std::string& text);
bool TtsStop();
bool TtsIsPlaying();
// The printf format that marks a phoneme string for the engine.
std::string TtsPhonemFormat();
// False: commands in a text are removed, never passed on.
bool TtsSupportCommands();
// Each backslash command (up to the next blank) marked with ESC and closed with a backslash.
std::string TtsReplaceCommands(const std::string& text);
std::string TtsGetDefaultLocale();
}  // namespace PAL::Sound::TTS
