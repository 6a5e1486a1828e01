// What a voice costs: speech rendering as a real-time factor, a car sentence beside the same parts placed from a
// hash-indexed template, and the voice scan of 50 folders beside a plain listing with one INI read each.
//
//   BM_SpeechRender        TTSDecode of one sentence; "items" are seconds of speech rendered per second
//   BM_SentenceBuild       the car generator's prepare sentence with the recorded test voice
//   BM_SentenceFromHash    the same four parts placed by their index in a template read once into a hash map
//   BM_VoiceScan           CVoiceManager::GetAvailableVoices over 50 voice folders
//   BM_PlainFolderListing  std::filesystem over the same folders, each info2.ini read with CIniFile

#include "Audio/Source/Audio/Instructions/CInstructionsGeneratorCar.h"
#include "Audio/Source/Audio/VoiceManager/CVoiceManager.h"

#include "Library/Source/Ini/CIniFile.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "PAL/Sound/TTS/CLowTTS.h"
#include "Support/Audio/TestVoices.h"
#include "Support/Roots/ScopedMorvaRoots.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <unordered_map>

namespace
{
// File roots with the test voices and 50 copies of the speech voice's folder, made once.
struct Voices
{
    Voices()
    {
        Library::Filesystem::FileInitialize("res", "app");
        const std::string failure = MorvaTest::Audio::InstallTestVoices(roots.Bundle("voices"));
        if (!failure.empty())
            throw std::runtime_error(failure);
        std::filesystem::create_directories(roots.Bundle("scan"));
        for (int i = 0; i < 50; ++i)
            std::filesystem::copy(roots.Bundle("voices/en-tts"), roots.Bundle("scan/v" + std::to_string(i)),
                                  std::filesystem::copy_options::recursive);
        translate->SetSoundSystem(Audio::SoundSystemVoice);
        translate->ChangeVoice("voices/eng-rec");
    }
    MorvaTest::ScopedMorvaRoots roots;
    std::shared_ptr<Audio::CSoundTranslate> translate = std::make_shared<Audio::CSoundTranslate>();
};

Voices& Shared()
{
    static Voices voices;
    return voices;
}

void BM_SpeechRender(benchmark::State& state)
{
    PAL::Sound::TTS::TtsInitialize();
    uint64_t bytes = 0;
    for (auto _ : state)
        PAL::Sound::TTS::TTSDecode("In 500 metres, turn right onto Boulevard Albert, then keep left.",
                                   [&bytes](const std::unique_ptr<unsigned char[]>&, unsigned int size) { bytes += size; });
    // 16-bit mono at espeak-ng's 22050 Hz.
    state.counters["audio_s_per_s"] = benchmark::Counter(double(bytes) / 44100, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpeechRender)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SentenceBuild(benchmark::State& state)
{
    Voices& voices = Shared();
    Audio::CInstructionsGeneratorCar car(voices.translate, nullptr);
    car.SetSoundSystem(Audio::SoundSystemVoice);
    Routing::CJunctionEntry right, left;
    right.type = Routing::CJunctionBaseData::JTRight;
    left.type = Routing::CJunctionBaseData::JTLeft;
    Audio::CInstructionData data;
    data.m_pJunction = &right;
    data.m_pNextJunction = &left;
    data.m_dJunctionDistance = 500;
    data.m_dJunctionsGap = 60;
    for (auto _ : state)
        benchmark::DoNotOptimize(car.Prepare(data));
}
BENCHMARK(BM_SentenceBuild);

void BM_SentenceFromHash(benchmark::State& state)
{
    Voices& voices = Shared();
    std::unordered_map<std::string, int> positions;
    const std::vector<std::string> keys = {"after", "junction", "takeExit", "num2", "streetName", "andGoAlong",
                                           "num3", "then", "junctionNext"};
    for (size_t i = 0; i < keys.size(); ++i)
        positions[keys[i]] = int(i);
    const std::vector<std::pair<std::string, std::string>> parts = {
        {"after500m.wav", "after"}, {"turnRight.wav", "junction"}, {"thenImmediately.wav", "then"},
        {"turnLeft.wav", "junctionNext"}};
    const Root::CFilePath archive = voices.translate->GetVoiceFolder() / "navigation.pak";
    for (auto _ : state)
    {
        std::vector<std::pair<int, Root::CFilePath>> sentence;
        for (const auto& [sound, key] : parts)
            sentence.emplace_back(positions.at(key), archive / sound.c_str());
        std::stable_sort(sentence.begin(), sentence.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        benchmark::DoNotOptimize(sentence.data());
    }
}
BENCHMARK(BM_SentenceFromHash);

void BM_VoiceScan(benchmark::State& state)
{
    Shared();
    const Audio::CVoiceManager catalogue(Root::CFilePath("scan"));
    for (auto _ : state)
    {
        std::vector<Audio::VoiceEntry> voices;
        catalogue.GetAvailableVoices(voices, true);
        benchmark::DoNotOptimize(voices.data());
    }
}
BENCHMARK(BM_VoiceScan)->Unit(benchmark::kMillisecond);

void BM_PlainFolderListing(benchmark::State& state)
{
    Voices& voices = Shared();
    for (auto _ : state)
    {
        size_t read = 0;
        for (const auto& entry : std::filesystem::directory_iterator(voices.roots.Bundle("scan")))
        {
            Library::CIniFile ini;
            read += ini.IniOpen(("scan/" + entry.path().filename().string() + "/info2.ini").c_str(),
                                Library::CFile::EAccessMode::Read, false);
        }
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_PlainFolderListing)->Unit(benchmark::kMillisecond);
}  // namespace
