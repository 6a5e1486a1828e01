// Seeds of the sound files and voice rules: WAV layouts the decoder accepts and refuses, a short Ogg Vorbis tone, and
// the rules files of the project's test voices.
#include "Fuzz/Seeds/SeedFolder.h"
#include "Support/Audio/SoundTools.h"
#include "Support/Audio/WavBuilder.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/Environment/TempFolder.h"

#include <fstream>
#include <sstream>

namespace MorvaFuzz
{
namespace
{
std::string ReadWhole(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
}  // namespace

void WriteAudioSeeds(const CSeedFolder& seeds)
{
    using MorvaTest::Audio::WavBuilder;
    WavBuilder plain;
    plain.samples = MorvaTest::Audio::CountingSamples(16);
    seeds.Add("WavFuzzer", "plain", plain.Build());
    WavBuilder odd = plain;
    odd.formatSize = 17;
    odd.channels = 2;
    seeds.Add("WavFuzzer", "odd-format", odd.Build());
    WavBuilder list = plain;
    list.extraChunk = "LIST";
    seeds.Add("WavFuzzer", "list", list.Build());

    const MorvaTest::TempFolder folder;
    if (MorvaTest::Audio::SoxTone(folder.Path("tone.wav"), 2000, 8000, 1, 440).empty() &&
        MorvaTest::Audio::OggEncode(folder.Path("tone.wav"), folder.Path("tone.ogg")).empty())
        seeds.Add("OggFuzzer", "tone", folder.ReadFile("tone.ogg"));

    const std::string voices = (MorvaTest::SourceFolder() / "Tests/Support/Audio/Voices").string();
    seeds.Add("VoiceRulesFuzzer", "speech", ReadWhole(voices + "/en-tts/info2.ini"));
    seeds.Add("VoiceRulesFuzzer", "recorded", ReadWhole(voices + "/eng-rec/info2.ini"));
}
}  // namespace MorvaFuzz
