/*
 * Runs the voice step as a chain of callbacks: List, Install, Speak and End, each started from the
 * answer to the one before. One shared VoiceRun, captured by the callbacks, carries the step, the
 * framework, the flavour's calls and the folder from link to link. A failure at any link skips the
 * rest and goes to End, which stops the framework.
 */
#include "MorvaApiDemo/Common/VoiceCases.h"

#include "MorvaApiDemo/Common/DemoMaps.h"

#include <memory>

namespace MorvaApiDemo
{
namespace
{
// The server's package of the project's speech voice (Data/content/voices.json).
constexpr const char* kVoicePackageId = "voice-en-us";
// How long a spoken sentence may last, in seconds.
constexpr double kShortestSeconds = 1.0;
constexpr double kLongestSeconds = 10.0;

// Holds copies, so a callback that runs after RunVoiceStep has returned does not refer to its
// arguments.
struct VoiceRun
{
    StepRun step;
    Framework framework;
    VoiceApi voices;
    std::filesystem::path applicationFolder;
};
using Run = std::shared_ptr<VoiceRun>;

// An empty failure ends a run that went well. Each path calls this once and then returns, so no
// later link starts after the stop.
void End(const Run& run, const std::string& failure)
{
    StopAndFinish(run->step, run->framework, failure);
}

// An instruction onto the run's map's own street, where its route starts.
std::string Sentence()
{
    return std::string("In 300 metres, turn left onto ") + TheMap().start.street + ".";
}

void Speak(const Run& run)
{
    run->voices.speak(kVoicePackageId, Sentence(),
                      [run](HeardSound sound, std::string failure)
                      {
                          // A failure already reported is kept, as it is nearer the cause. Sound
                          // of another width ends the step before it is measured or written: 8-bit
                          // samples give "the sentence came as 8-bit samples, not 16-bit".
                          if (failure.empty() && sound.bits != 16)
                              failure =
                                  "the sentence came as " + std::to_string(sound.bits) + "-bit samples, not 16-bit";
                          if (!failure.empty())
                              return End(run, failure);
                          const SoundMeasures measures = Measure(sound);
                          run->step.Print("said \"" + Sentence() +
                                          "\" into a WAV file: " + DescribeSound(sound, measures));
                          // The file is written before the sound is judged, so a sentence that
                          // fails the check can still be listened to. If the writing itself fails,
                          // that reason is the one reported and the fault is dropped.
                          failure = WriteWave(run->applicationFolder / "voice.wav", sound);
                          if (const std::string fault = NotSpeech(measures, kShortestSeconds, kLongestSeconds);
                              failure.empty() && !fault.empty())
                              failure = "the sentence " + fault;
                          End(run, failure);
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
                // The package has to be listed and still "not installed": a voice left from an
                // earlier run ends the step with a failure instead of being spoken with. The loop
                // does not stop at the match, so that the whole catalogue is printed.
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
