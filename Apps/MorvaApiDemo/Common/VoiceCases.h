#pragma once

// The demo's voice step, the same in both flavours: the framework started against the answering loopback services
// (Tools/MorvaServices, whose voice catalogue offers the project's speech voice), the voice packages listed, the
// server's speech voice installed and made current, a sentence onto a street of the run's map (where its route
// starts, DemoMaps.h) spoken into the application's own PCM redirect and written as a WAV file, whose measures are
// printed and checked. The voice stays installed and current: the navigation step, offline, says its instructions
// with it. Each flavour gives the calls of its own interface (VoiceApi).

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Common/SoundFiles.h"
#include "MorvaApiDemo/Common/StartCases.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
// A voice as a flavour's list shows it, in words both flavours share.
struct ListedVoice
{
    std::string packageId;
    std::string name;
    std::string language;
    std::string gender;  // "female", "male", "unknown"
    std::string status;  // "not installed", "installed", "system voice", "installing", "uninstalling"
};

// A flavour's calls; each answers once, on the main thread, with an empty failure when it went as it should.
struct VoiceApi
{
    std::function<void(std::function<void(std::vector<ListedVoice> voices, std::string failure)>)> list;
    // Of a package the last list gave; the bytes installed.
    std::function<void(const std::string& packageId, std::function<void(std::uint64_t bytes, std::string failure)>)>
        install;
    // The package's voice made current and the text said through the PCM redirect until the queue has finished.
    std::function<void(const std::string& packageId, const std::string& text,
                       std::function<void(HeardSound sound, std::string failure)>)>
        speak;
};

// The step, the WAV file "voice.wav" written in the application's folder.
void RunVoiceStep(const StepRun& step, const DemoServers& servers, const Framework& framework, const VoiceApi& voices,
                  const std::filesystem::path& applicationFolder);
}  // namespace MorvaApiDemo
