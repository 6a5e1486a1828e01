// A small host that starts the engine's layers and prints what they find on this machine and in its maps.
//
//   MorvaHost [resources-folder [data-folder]]
//   MorvaHost search "TEXT" [resources-folder [data-folder]]
//   MorvaHost reverse LATITUDE LONGITUDE [resources-folder [data-folder]]
//   MorvaHost route "FROM" "TO" [car|pedestrian] [shortest|fastest] [--svg FILE] [resources-folder [data-folder]]
//   MorvaHost drive "FROM" "TO" TRACE.nmea [resources-folder [data-folder]]
//   MorvaHost replay TRACE.nmea [--route "FROM" "TO"] [resources-folder [data-folder]]
//   MorvaHost voices [--lang LANGUAGE] [resources-folder [data-folder]]
//   MorvaHost say "TEXT" [--voice DIR] [--wav FILE] [resources-folder [data-folder]]
//   MorvaHost phrases "FROM" "TO" [car|pedestrian] [--voice DIR] [--wav FILE] [resources-folder [data-folder]]
//
// Without a command it tours the maps (MapTour.h); with one it searches them (SearchCommands.h), computes a
// route on them (RouteCommand.h), writes a drive along one as an NMEA log (DriveCommand.h) or replays such a log
// through the position module (ReplayCommand.h), or lists, speaks and plays voices (AudioCommands.h).
// Defaults: ./resources, and the build's data folder, whose maps storage folder "maps" holds the map the build made
// from the Monaco extract. The maps of the data folder's "maps" are loaded.

#include "AudioCommands.h"
#include "DriveCommand.h"
#include "MapTour.h"
#include "PositionArguments.h"
#include "ReplayCommand.h"
#include "RouteArguments.h"
#include "RouteCommand.h"
#include "SearchCommands.h"

#include "Library/Source/Async/ErrorText.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/Filesystem/CLowIO.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/FileSystem/Filesystem.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
void PrintTime()
{
    const uint32_t now = CLowTime::TimeGetCurrentTime();
    uint32_t year = 0;
    uint8_t month = 0, day = 0, hour = 0, minute = 0, second = 0;
    CLowTime::TimeGetTime(now, year, month, day, hour, minute, second, nullptr, /*utc=*/true);
    std::printf("time: engine %u, %04u-%02u-%02u %02u:%02u:%02u UTC, zone offset %d min\n", now, year, month, day, hour,
                minute, second, CLowTime::TimeGetTimeZone());
}

void SetUpFiles(int argc, char** argv)
{
    const std::filesystem::path resources = std::filesystem::absolute(argc > 1 ? argv[1] : "resources");
    const std::filesystem::path data = std::filesystem::absolute(argc > 2 ? argv[2] : MORVA_DEFAULT_DATA);
    CMorvaWritable::setupMorvaPaths({.bundle = resources.string(), .writable = data.string(), .override = ""});
    CLowIO::LowFileInitialize(resources.c_str(), "");
    Library::Filesystem::FileInitialize(resources.c_str(), resources.c_str());
    std::printf("files: resources %s, data %s, %u MB free\n", resources.c_str(), data.c_str(),
                CLowIO::LowFileGetFreeDiskSpace(nullptr));
}
void PrintDevice()
{
    std::string language;
    CLowDevice::DeviceGetSystemLanguage(language);
    std::printf("device: model %s, id %s, language %s, screen scale %.2f\n", CLowDevice::DeviceGetName(),
                CLowDevice::DeviceGetId(CLowDevice::IdDevice), language.empty() ? "(none)" : language.c_str(),
                CLowDevice::DeviceGetScaleFactor());

    CCpuInfo cpu;
    CLowDevice::DeviceGetCpuInfo(&cpu);
    std::printf("processor: %s, %u cores, core 0 at %u MHz\n", cpu.m_szName, cpu.m_dwCores, cpu.m_dwCoreMHz[0]);

    std::string features;
    for (int feature = CLowDevice::FeatureFirst; feature <= CLowDevice::FeatureLast; ++feature)
    {
        if (CLowDevice::DeviceSupportFeature(static_cast<CLowDevice::EFeature>(feature)))
        {
            if (!features.empty())
                features += ' ';
            features += std::to_string(feature);
        }
    }
    std::printf("features: %s\n", features.c_str());
}

// The words of a command, or none; the folders follow them.
struct Command
{
    std::string name;
    std::vector<std::string> arguments;
    std::string error;  // a command given with words it cannot take
};

Command ReadCommand(int& argc, char**& argv)
{
    const std::string first = argc > 1 ? argv[1] : "";
    const std::vector<std::string> words(argv + std::min(argc, 2), argv + argc);
    size_t count = first == "search" ? 1 : first == "reverse" ? 2 : 0;
    Command command{first, {}, {}};
    if (first == "route")
    {
        const MorvaHost::RouteWords route = MorvaHost::ReadRouteWords(words);
        command.error = route.error;
        count = route.used;
    }
    else if (first == "replay" || first == "drive")
    {
        const MorvaHost::PositionWords position =
            first == "replay" ? MorvaHost::ReadReplayWords(words) : MorvaHost::ReadDriveWords(words);
        command.error = position.error;
        count = position.used;
    }
    else if (first == "voices" || first == "say" || first == "phrases")
    {
        const MorvaHost::AudioWords audio =
            MorvaHost::ReadAudioWords(words, first == "voices" ? 0 : first == "say" ? 1 : 2);
        command.error = audio.error;
        count = audio.used;
    }
    else if (count == 0 || words.size() < count)
        return {};
    command.arguments.assign(words.begin(), words.begin() + long(count));
    // The folders take the places of the command's words.
    argc -= 1 + int(count);
    argv += 1 + int(count);
    return command;
}

bool RunCommand(const Command& command)
{
    if (command.name == "search")
        return MorvaHost::SearchText(command.arguments[0]);
    if (command.name == "reverse")
        return MorvaHost::ReverseGeocode(command.arguments[0], command.arguments[1]);
    if (command.name == "route")
        return MorvaHost::ComputeRoute(MorvaHost::ReadRouteWords(command.arguments).arguments);
    if (command.name == "drive")
        return MorvaHost::DriveRoute(MorvaHost::ReadDriveWords(command.arguments).arguments);
    if (command.name == "replay")
        return MorvaHost::ReplayTrace(MorvaHost::ReadReplayWords(command.arguments).arguments);
    if (command.name == "voices")
        return MorvaHost::ListVoices(MorvaHost::ReadAudioWords(command.arguments, 0));
    if (command.name == "say")
        return MorvaHost::SayText(MorvaHost::ReadAudioWords(command.arguments, 1));
    if (command.name == "phrases")
        return MorvaHost::SayPhrases(MorvaHost::ReadAudioWords(command.arguments, 2));
    return MorvaHost::TourMaps();
}
}  // namespace

int main(int argc, char** argv)
{
    const Command command = ReadCommand(argc, argv);
    if (!command.error.empty())
    {
        std::printf("%s\n", command.error.c_str());
        return 2;
    }
    CLowTime::TimeInitialize();
    CLowSystem::SysSetApplicationId("com.morvamaps.host");
    std::printf("MorvaMaps host\n");
    std::printf("system: %s, version %s, application %s\n", CLowSystem::SysGetPlatformName(),
                CLowSystem::SysGetPlatformOSVersion(), CLowSystem::SysGetApplicationId().c_str());
    PrintTime();
    SetUpFiles(argc, argv);
    CLowDevice::DeviceLoad(nullptr, nullptr);
    PrintDevice();
    bool maps = false;
    try
    {
        maps = RunCommand(command);
    }
    catch (...)
    {
        std::printf("the map tour failed: %s\n", Library::ErrorText(std::current_exception()).c_str());
    }
    CLowDevice::DeviceUnload();
    CLowIO::LowFileDeinitialize();
    CLowTime::TimeDeinitialize();
    return maps ? 0 : 1;
}
