// A small host that starts the engine's layers and prints what they find on this machine and in its maps.
//
//   MorvaHost [resources-folder [data-folder]]
//   MorvaHost search "TEXT" [resources-folder [data-folder]]
//   MorvaHost reverse LATITUDE LONGITUDE [resources-folder [data-folder]]
//   MorvaHost route "FROM" "TO" [car|pedestrian] [shortest|fastest] [--svg FILE] [resources-folder [data-folder]]
//   MorvaHost drive "FROM" "TO" TRACE.nmea [resources-folder [data-folder]]
//   MorvaHost replay TRACE.nmea [--route "FROM" "TO"] [resources-folder [data-folder]]
//   MorvaHost skins [--set NAME] [resources-folder [data-folder]]
//   MorvaHost text "TEXT" OUT.png [--font NAME] [--size POINTS] [--outline WIDTH] [--width PIXELS]
//            [resources-folder [data-folder]]
//   MorvaHost gl-info [resources-folder [data-folder]]
//   MorvaHost texture FILE OUT.png [resources-folder [data-folder]]
//
// Without a command it tours the maps (MapTour.h); with one it searches them (SearchCommands.h), computes a
// route on them (RouteCommand.h), writes a drive along one as an NMEA log (DriveCommand.h) or replays such a log
// through the position module (ReplayCommand.h), lists the skins (SkinsCommand.h), draws a text (TextCommand.h),
// reports the OpenGL ES renderer or draws a texture with it (GLCommands.h).
// Defaults: ./resources, and the build's data folder, whose maps storage folder "maps" holds the map the build made
// from the Monaco extract. The maps of the data folder's "maps" are loaded.

#include "DriveCommand.h"
#include "GLCommands.h"
#include "MapTour.h"
#include "PositionArguments.h"
#include "ReplayCommand.h"
#include "RouteArguments.h"
#include "RouteCommand.h"
#include "SearchCommands.h"
#include "SkinsCommand.h"
#include "TextArguments.h"
#include "TextCommand.h"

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
    size_t count = first == "search" ? 1 : first == "reverse" || first == "texture" ? 2 : 0;
    Command command{first, {}, {}};
    if (first == "route")
    {
        const MorvaHost::RouteWords route = MorvaHost::ReadRouteWords(words);
        command.error = route.error;
        count = route.used;
    }
    else if (first == "text")
    {
        const MorvaHost::TextWords text = MorvaHost::ReadTextWords(words);
        command.error = text.error;
        count = text.used;
    }
    else if (first == "gl-info")
    {
        count = 0;
    }
    else if (first == "texture" && words.size() < count)
    {
        command.error = "texture needs a file and the picture to write: texture FILE OUT.png";
    }
    else if (first == "skins")
    {
        count = words.size() >= 2 && words[0] == "--set" ? 2 : 0;
        if (!words.empty() && words[0] == "--set" && count == 0)
            command.error = "--set needs the name of a skin: skins [--set NAME]";
    }
    else if (first == "replay" || first == "drive")
    {
        const MorvaHost::PositionWords position =
            first == "replay" ? MorvaHost::ReadReplayWords(words) : MorvaHost::ReadDriveWords(words);
        command.error = position.error;
        count = position.used;
    }
    else if (count == 0 || words.size() < count)
        return {};
    if (!command.error.empty())
        return command;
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
    if (command.name == "skins")
        return MorvaHost::ListSkins(command.arguments.empty() ? "default" : command.arguments[1]);
    if (command.name == "text")
        return MorvaHost::DrawText(MorvaHost::ReadTextWords(command.arguments).arguments);
    if (command.name == "gl-info")
        return MorvaHost::PrintGLInfo();
    if (command.name == "texture")
        return MorvaHost::DrawTexture(command.arguments[0], command.arguments[1]);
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
