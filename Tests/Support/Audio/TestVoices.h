#pragma once

#include <string>

namespace MorvaTest::Audio
{
// The project's two test voices, installed into a voices folder (one sub-folder each):
// - "en-tts": a text-to-speech package over espeak-ng's American English, with a rules file that has every phrase,
//   unit and warning key the instruction and warning wording asks for (Voices/en-tts/info2.ini);
// - "eng-rec": a recorded voice whose "navigation.pak" holds one clip per phrase, spoken by espeak-ng from the
//   words the speech voice has for it, and whose "alphanumeric.pak" holds Ogg clips of the digits, numbers and
//   letters its number rules name (Voices/eng-rec/info2.ini), with "test.wav" beside them.
// The clips are made once per process with espeak-ng, sox and oggenc. Returns a failure text, empty on success.
std::string InstallTestVoices(const std::string& voicesFolder);

inline constexpr const char* kSpeechVoice = "en-tts";
inline constexpr const char* kRecordedVoice = "eng-rec";
}  // namespace MorvaTest::Audio
