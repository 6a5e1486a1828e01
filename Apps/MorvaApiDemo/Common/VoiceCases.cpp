#include "MorvaApiDemo/Common/VoiceCases.h"

#include "PAL/Sound/WavBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>

namespace MorvaApiDemo
{
namespace
{
// The server's package of the project's speech voice (Data/content/voices.json).
constexpr const char* kVoicePackageId = "voice-en-us";
constexpr const char* kSentence = "In 300 metres, turn left onto Boulevard Albert 1er.";
// What a spoken sentence must measure: seconds, and the loudness of its whole in dB of full scale.
constexpr double kShortestSeconds = 1.0;
constexpr double kLongestSeconds = 10.0;
constexpr double kQuietestRmsDb = -40.0;

struct VoiceRun
{
    StepRun step;
    Framework framework;
    VoiceApi voices;
    std::filesystem::path applicationFolder;
};
using Run = std::shared_ptr<VoiceRun>;

struct Measures
{
    double seconds = 0;
    double peakDb = -INFINITY;
    double rmsDb = -INFINITY;
};

// Of 16-bit samples, which the step has checked the sound has.
Measures Measure(const HeardSound& sound)
{
    Measures measures;
    const size_t frames = sound.samples.size() / 2 / std::max(sound.channels, 1u);
    measures.seconds = sound.rate ? static_cast<double>(frames) / sound.rate : 0;
    double peak = 0;
    double squares = 0;
    const size_t count = sound.samples.size() / 2;
    for (size_t i = 0; i < count; ++i)
    {
        const auto sample = static_cast<int16_t>(sound.samples[2 * i] | (sound.samples[2 * i + 1] << 8));
        const double value = sample / 32768.0;
        peak = std::max(peak, std::fabs(value));
        squares += value * value;
    }
    if (count > 0 && peak > 0)
    {
        measures.peakDb = 20 * std::log10(peak);
        measures.rmsDb = 10 * std::log10(squares / count);
    }
    return measures;
}

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.*f", decimals, value);
    return text;
}

// A failure text, empty once the file holds the sound.
std::string WriteWave(const std::filesystem::path& path, const HeardSound& sound)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << PAL::Sound::RiffWaveHeader(static_cast<uint16_t>(sound.channels), sound.rate,
                                       static_cast<uint16_t>(sound.bits), static_cast<uint32_t>(sound.samples.size()));
    file.write(reinterpret_cast<const char*>(sound.samples.data()), static_cast<std::streamsize>(sound.samples.size()));
    file.close();
    return file ? std::string() : "the WAV file " + path.string() + " could not be written";
}

void End(const Run& run, const std::string& failure)
{
    StopAndFinish(run->step, run->framework, failure);
}

void Uninstall(const Run& run)
{
    run->voices.uninstall(kVoicePackageId,
                          [run](std::string failure)
                          {
                              if (failure.empty())
                                  run->step.Print(std::string("uninstalled ") + kVoicePackageId);
                              End(run, failure);
                          });
}

void Speak(const Run& run)
{
    run->voices.speak(
        kVoicePackageId, kSentence,
        [run](HeardSound sound, std::string failure)
        {
            if (failure.empty() && sound.bits != 16)
                failure = "the sentence came as " + std::to_string(sound.bits) + "-bit samples, not 16-bit";
            if (!failure.empty())
                return End(run, failure);
            const Measures measures = Measure(sound);
            run->step.Print(std::string("said \"") + kSentence + "\" into a WAV file: " + Fixed(measures.seconds, 2) +
                            " s at " + std::to_string(sound.rate) + " Hz, " + std::to_string(sound.channels) +
                            " channel(s), peak " + Fixed(measures.peakDb, 1) + " dBFS, RMS " +
                            Fixed(measures.rmsDb, 1) + " dBFS");
            failure = WriteWave(run->applicationFolder / "voice.wav", sound);
            if (failure.empty() && (measures.seconds < kShortestSeconds || measures.seconds > kLongestSeconds))
                failure = "the sentence lasted " + Fixed(measures.seconds, 2) + " s, not between " +
                          Fixed(kShortestSeconds, 0) + " and " + Fixed(kLongestSeconds, 0);
            if (failure.empty() && measures.rmsDb < kQuietestRmsDb)
                failure = "the sentence is silent: RMS " + Fixed(measures.rmsDb, 1) + " dBFS";
            if (!failure.empty())
                return End(run, failure);
            Uninstall(run);
        });
}

void Install(const Run& run)
{
    run->voices.install(kVoicePackageId,
                        [run](std::uint64_t bytes, std::string failure)
                        {
                            if (!failure.empty())
                                return End(run, failure);
                            run->step.Print(std::string("installed ") + kVoicePackageId + ", " +
                                            std::to_string(bytes) + " bytes");
                            Speak(run);
                        });
}

void List(const Run& run)
{
    run->voices.list(
        [run](std::vector<ListedVoice> voices, std::string failure)
        {
            if (!failure.empty())
                return End(run, failure);
            bool offered = false;
            for (const ListedVoice& voice : voices)
            {
                run->step.Print("voice " + voice.packageId + ": " + voice.name + ", " + voice.language + ", " +
                                voice.gender + ", " + voice.status);
                offered = offered || (voice.packageId == kVoicePackageId && voice.status == "not installed");
            }
            if (!offered)
                return End(run, std::string("the catalogue offers no package ") + kVoicePackageId + " to install");
            Install(run);
        });
}
}  // namespace

void RunVoiceStep(const StepRun& step, const DemoServers& servers, const Framework& framework, const VoiceApi& voices,
                  const std::filesystem::path& applicationFolder)
{
    const Run run = std::make_shared<VoiceRun>(VoiceRun{step, framework, voices, applicationFolder});
    StartWithTheServerAnswering(step, servers, framework, [run] { List(run); });
}
}  // namespace MorvaApiDemo
