// A small host that starts the engine's layers and prints what they find on this machine and in its maps.
//
//   MorvaHost [resources-folder [data-folder]]
//   MorvaHost search "TEXT" [resources-folder [data-folder]]
//   MorvaHost reverse LATITUDE LONGITUDE [resources-folder [data-folder]]
//   MorvaHost route "FROM" "TO" [car|pedestrian] [shortest|fastest] [--svg FILE] [resources-folder [data-folder]]
//   MorvaHost drive "FROM" "TO" TRACE.nmea [--virtual] [resources-folder [data-folder]]
//   MorvaHost replay TRACE.nmea [--route "FROM" "TO"] [--virtual] [resources-folder [data-folder]]
//   MorvaHost trips record TRACE.nmea [--virtual] [resources-folder [data-folder]]
//   MorvaHost trips list [--json] [--svg OUT.svg] [resources-folder [data-folder]]
//   MorvaHost match TRACE.nmea [--svg OUT.svg] [resources-folder [data-folder]]
//   MorvaHost navigate "FROM" "TO" TRACE.nmea [--via PLACE] [--virtual] [--events FILE] [--svg FILE|DIR]
//                    [--wav FILE] [--voice DIR]
//            [resources-folder [data-folder]]
//   MorvaHost lane-assist TRACE.nmea "FROM" "TO" OUTDIR [--generator old|simple] [resources-folder [data-folder]]
//   MorvaHost skins [--set NAME] [resources-folder [data-folder]]
//   MorvaHost text "TEXT" OUT.png [--font NAME] [--size POINTS] [--outline WIDTH] [--width PIXELS]
//            [resources-folder [data-folder]]
//   MorvaHost voices [--lang LANGUAGE] [--server URL [--install ID]] [resources-folder [data-folder]]
//   MorvaHost say "TEXT" [--voice DIR] [--wav FILE] [--virtual] [resources-folder [data-folder]]
//   MorvaHost phrases "FROM" "TO" [car|pedestrian] [--voice DIR] [--wav FILE] [--virtual]
//            [resources-folder [data-folder]]
//   MorvaHost gl-info [resources-folder [data-folder]]
//   MorvaHost texture FILE OUT.png [resources-folder [data-folder]]
//   MorvaHost render OUT.png [--size WIDTHxHEIGHT] [--samples COUNT] [--gui] [resources-folder [data-folder]]
//   MorvaHost labels OUT.png [--size WIDTHxHEIGHT] [--samples COUNT] [--gui] [resources-folder [data-folder]]
//   MorvaHost map OUT.png [--center "LAT, LON"] [--zoom Z] [--rotate DEG] [--tilt DEG] [--size WxH] [--skin NAME]
//            [--layers NAME,...] [--gesture KIND:ARGS ...] [--frames N] [--gui] [resources-folder [data-folder]]
//   MorvaHost online search "TEXT" --server URL [resources-folder [data-folder]]
//   MorvaHost online parking "LAT, LON" --server URL [resources-folder [data-folder]]
//   MorvaHost online cameras --server URL [resources-folder [data-folder]]
//   MorvaHost online incidents "LAT, LON" --server URL [resources-folder [data-folder]]
//   MorvaHost maps list|install ID|update [ID...]|uninstall ID|load ID...|unload ID... --server URL
//            [resources-folder [data-folder]]
//   MorvaHost remote [--port N] [resources-folder [data-folder]]
//   MorvaHost --help
//
// Without a command it tours the maps (MapTour.h); with one it searches them (SearchCommands.h), computes a
// route on them (RouteCommand.h), writes a drive along one as an NMEA log (DriveCommand.h), replays such a log
// through the position module (ReplayCommand.h), records such a log into the trip log and lists its trips
// (TripsCommand.h), matches such a log to the roads after the fact (MatchCommand.h) or navigates a route as its
// fixes come, with the pictures of a lane-assist view when asked (NavigateCommand.h), lists the skins
// (SkinsCommand.h), draws a text (TextCommand.h), lists, speaks and plays voices (AudioCommands.h) and installs
// them from a content server (VoicesCommand.h), reports the
// OpenGL ES renderer and draws a texture with it (GLCommands.h), or draws a frame of the engine, with the street
// names for labels (RenderCommand.h), draws the map view with gestures (MapCommand.h), asks an online service at
// a server (OnlineCommands.h), manages the map packages of a content server (MapsCommand.h), or serves the
// developer remote control (RemoteControlCommand.h).
// Words it does not take print the usage text and exit 2.
// Defaults: the folder "resources" beside the program, where the build copies the resources the engine reads
// (Data/resources), and the build's data folder, whose maps storage folder "maps" holds the map the build made
// from the Monaco extract. The maps of the data folder's "maps" are loaded.

#include "AudioCommands.h"
#include "DriveCommand.h"
#include "GLCommands.h"
#include "HostCommandLine.h"
#include "MapArguments.h"
#include "MapCommand.h"
#include "MapsCommand.h"
#include "MapTour.h"
#include "MatchArguments.h"
#include "MatchCommand.h"
#include "NavigateArguments.h"
#include "NavigateCommand.h"
#include "OnlineCommands.h"
#include "PositionArguments.h"
#include "RemoteControlCommand.h"
#include "RenderCommand.h"
#include "ReplayCommand.h"
#include "RouteArguments.h"
#include "RouteCommand.h"
#include "SearchCommands.h"
#include "SkinsCommand.h"
#include "TextArguments.h"
#include "TextCommand.h"
#include "TripsArguments.h"
#include "TripsCommand.h"
#include "VoicesCommand.h"

#include "Library/Source/App/CSettings.h"
#include "Library/Source/Async/ErrorText.h"
#include "PAL/Device/CLowDevice.h"
#include "PAL/Filesystem/CLowIO.h"
#include "PAL/Filesystem/CMorvaWritable.h"
#include "PAL/System/ProcessHeap.h"
#include "PAL/System/CLowSystem.h"
#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/CSingleton.h"
#include "Root/Source/FileSystem/Filesystem.h"
#include "Root/Source/Log/CLogManager.h"
#include "Root/Source/String/CFilePath.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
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

// The program's own folder, where the build puts its resources.
std::filesystem::path ProgramFolder()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

// The file roots, then the engine's settings store and logging over the resources folder.
void SetUpFiles(const MorvaHost::HostCommandLine& line)
{
    const std::filesystem::path resources =
        std::filesystem::absolute(line.resources ? *line.resources : (ProgramFolder() / "resources").string());
    const std::filesystem::path data = std::filesystem::absolute(line.data ? *line.data : MORVA_DEFAULT_DATA);
    CMorvaWritable::setupMorvaPaths({.bundle = resources.string(), .writable = data.string(), .override = ""});
    CLowIO::LowFileInitialize(resources.c_str(), "");
    Library::Filesystem::FileInitialize(resources.c_str(), resources.c_str());
    Root::CSingleton<Root::CLogManager>::ref().Initialize(Root::CFilePath(resources.c_str()));
    Root::CSingleton<Library::CSettings>::ref().Initialize(Root::CFilePath(""));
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

bool RunCommand(const MorvaHost::HostCommandLine& line)
{
    const std::vector<std::string>& words = line.arguments;
    if (line.command == "search")
        return MorvaHost::SearchText(words[0]);
    if (line.command == "reverse")
        return MorvaHost::ReverseGeocode(words[0], words[1]);
    if (line.command == "route")
        return MorvaHost::ComputeRoute(MorvaHost::ReadRouteWords(words).arguments);
    if (line.command == "drive")
        return MorvaHost::DriveRoute(MorvaHost::ReadDriveWords(words).arguments);
    if (line.command == "replay")
        return MorvaHost::ReplayTrace(MorvaHost::ReadReplayWords(words).arguments);
    if (line.command == "trips")
    {
        const MorvaHost::TripsArguments trips = MorvaHost::ReadTripsWords(words).arguments;
        return trips.action == MorvaHost::TripsArguments::EAction::Record ? MorvaHost::RecordTrips(trips)
                                                                          : MorvaHost::ListTrips(trips);
    }
    if (line.command == "match")
        return MorvaHost::MatchRecordedTrace(MorvaHost::ReadMatchWords(words).arguments);
    if (line.command == "navigate")
        return MorvaHost::NavigateTrace(MorvaHost::ReadNavigateWords(words).arguments);
    if (line.command == "lane-assist")
        return MorvaHost::NavigateTrace(MorvaHost::ReadLaneAssistWords(words).arguments);
    if (line.command == "skins")
        return MorvaHost::ListSkins(words.empty() ? "default" : words[1]);
    if (line.command == "text")
        return MorvaHost::DrawText(MorvaHost::ReadTextWords(words).arguments);
    if (line.command == "voices")
    {
        const MorvaHost::AudioWords voices = MorvaHost::ReadAudioWords(words, 0);
        return voices.server.empty() ? MorvaHost::ListVoices(voices)
                                     : MorvaHost::RunVoicesCommand(voices.server, voices.installId);
    }
    if (line.command == "say")
        return MorvaHost::SayText(MorvaHost::ReadAudioWords(words, 1));
    if (line.command == "phrases")
        return MorvaHost::SayPhrases(MorvaHost::ReadAudioWords(words, 2));
    if (line.command == "gl-info")
        return MorvaHost::PrintGLInfo();
    if (line.command == "texture")
        return MorvaHost::DrawTexture(words[0], words[1]);
    if (line.command == "online" && words[0] == "cameras")
        return MorvaHost::OnlineCameras(words[2]);
    if (line.command == "online" && words[0] == "parking")
        return MorvaHost::OnlineParking(words[1], words[3]);
    if (line.command == "online" && words[0] == "incidents")
        return MorvaHost::OnlineIncidents(words[1], words[3]);
    if (line.command == "online" && words[0] == "fuel")
        return MorvaHost::OnlineFuel(words[1], words[3]);
    if (line.command == "online")
        return MorvaHost::OnlineSearch(words[1], words[3]);
    if (line.command == "render" || line.command == "labels")
        return MorvaHost::RenderFrame(MorvaHost::ReadRenderWords(line.command, words).arguments);
    if (line.command == "map")
        return MorvaHost::DrawMap(MorvaHost::ReadMapWords(words).arguments);
    if (line.command == "maps")
        return MorvaHost::RunMapsCommand(MorvaHost::ReadMapsWords(words).arguments);
    if (line.command == "remote")
        return MorvaHost::ServeRemoteControl(MorvaHost::ReadRemoteWords(words).port);
    return MorvaHost::TourMaps();
}
}  // namespace

int main(int argc, char** argv)
{
    // A day's navigate or remote session runs the engine's threads for hours.
    BoundHeapArenas();
    const MorvaHost::HostCommandLine line = MorvaHost::ReadCommandLine({argv + std::min(argc, 1), argv + argc});
    if (line.help)
    {
        std::printf("%s", MorvaHost::HostUsage().c_str());
        return 0;
    }
    if (!line.error.empty())
    {
        std::printf("%s\n\n%s", line.error.c_str(), MorvaHost::HostUsage().c_str());
        return 2;
    }
    CLowTime::TimeInitialize();
    CLowSystem::SysSetApplicationId("com.morvamaps.host");
    std::printf("MorvaMaps host\n");
    std::printf("system: %s, version %s, application %s\n", CLowSystem::SysGetPlatformName(),
                CLowSystem::SysGetPlatformOSVersion(), CLowSystem::SysGetApplicationId().c_str());
    PrintTime();
    SetUpFiles(line);
    CLowDevice::DeviceLoad(nullptr, nullptr);
    PrintDevice();
    bool succeeded = false;
    try
    {
        succeeded = RunCommand(line);
    }
    catch (...)
    {
        std::printf("%s failed: %s\n", line.command.empty() ? "the map tour" : line.command.c_str(),
                    Library::ErrorText(std::current_exception()).c_str());
    }
    CLowDevice::DeviceUnload();
    Root::CSingleton<Library::CSettings>::ref().Deinitialize();
    CLowIO::LowFileDeinitialize();
    CLowTime::TimeDeinitialize();
    return succeeded ? 0 : 1;
}
