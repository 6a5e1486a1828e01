// The engine's public C++ interface as an application uses it, Morva:: alone: a plain main that runs the main queue
// as the application's run loop would, through the steps below in their order, in the application's writable folder
// as on its first run: the run drives the route it computed through the route's simulated source, writing what its
// navigation says as navigation.wav beside the program, and its map step writes map.png there. Its Objective-C twin
// (ObjC/main.mm) prints the same lines through the MV classes. "MorvaApiDemo map OUT.png" runs the map step alone,
// on the maps an earlier run installed, which writes the view's first complete frame; "MorvaApiDemo navigate
// DRIVE.nmea OUT.wav" the navigation step alone on them, along the recorded drive, which writes what it said;
// "MorvaApiDemo trips DRIVE.nmea" the trips step alone on them, which records the drive as a trip and lists the trip
// log. A leading "--map NAME" runs any of them on another map's places (Common/DemoMaps.h), and a "--virtual" before
// it on the engine's virtual clock (Common/DemoClock.h).
#include "MorvaApiDemo/Common/ApplicationDocuments.h"
#include "MorvaApiDemo/Common/DemoClock.h"
#include "MorvaApiDemo/Common/DemoMaps.h"
#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Cpp/CustomPoiStep.h"
#include "MorvaApiDemo/Cpp/InstallStep.h"
#include "MorvaApiDemo/Cpp/MapStep.h"
#include "MorvaApiDemo/Cpp/NavigationStep.h"
#include "MorvaApiDemo/Cpp/ProgramFolder.h"
#include "MorvaApiDemo/Cpp/SearchStep.h"
#include "MorvaApiDemo/Cpp/RouteStep.h"
#include "MorvaApiDemo/Cpp/StartStep.h"
#include "MorvaApiDemo/Cpp/TripStep.h"
#include "MorvaApiDemo/Cpp/ValuesStep.h"
#include "MorvaApiDemo/Cpp/VoiceStep.h"

#include <optional>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::optional<std::vector<char*>> words =
        MorvaApiDemo::WordsAfterTheMapChoice(MorvaApiDemo::WordsAfterTheClockChoice(argc, argv));
    if (!words)
        return 2;
    argc = static_cast<int>(words->size());
    argv = words->data();
    if (argc == 3 && std::string(argv[1]) == "map")
        return MorvaApiDemo::RunStepAloneAsLeft({"map",
                                                 [picture = std::string(argv[2])](const MorvaApiDemo::StepRun& step)
                                                 { MorvaApiDemo::ShowMap(step, picture); }},
                                                MorvaApiDemo::ProgramFolder());
    if (argc == 4 && std::string(argv[1]) == "navigate")
        return MorvaApiDemo::RunStepAloneAsLeft(
            {"navigation", [log = std::string(argv[2]), wav = std::string(argv[3])](const MorvaApiDemo::StepRun& step)
             { MorvaApiDemo::NavigateTheDrive(step, log, wav); }},
            MorvaApiDemo::ProgramFolder());
    if (argc == 3 && std::string(argv[1]) == "trips")
        return MorvaApiDemo::RunStepAloneAsLeft({"trips",
                                                 [log = std::string(argv[2])](const MorvaApiDemo::StepRun& step)
                                                 { MorvaApiDemo::RecordAndListTheDrive(step, log); }},
                                                MorvaApiDemo::ProgramFolder());
    const std::optional<MorvaApiDemo::DemoServers> servers = MorvaApiDemo::ServersOfCommandLine(argc, argv);
    if (!servers)
        return 2;
    const MorvaApiDemo::Step steps[] = {
        {"values", MorvaApiDemo::ShowValues},
        {"start", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::StartAndStop(step, *servers); }},
        {"install", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ListInstallAndLoad(step, *servers); }},
        {"voice", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ListInstallAndSpeak(step, *servers); }},
        {"search", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::SearchAndAddress(step, *servers); }},
        {"custom POI", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::LoadAndFindCustomPois(step, *servers); }},
        {"route", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ComputeTheRoute(step, *servers); }},
        {"navigation", [](const MorvaApiDemo::StepRun& step)
         { MorvaApiDemo::NavigateTheRoute(step, MorvaApiDemo::ProgramFolder() / "navigation.wav"); }},
        {"map", [](const MorvaApiDemo::StepRun& step)
         { MorvaApiDemo::ShowMap(step, MorvaApiDemo::ProgramFolder() / "map.png"); }},
        {"trips", MorvaApiDemo::RecordAndListTheRoute},
    };
    return MorvaApiDemo::RunStepsOnFirstRun(steps, MorvaApiDemo::ProgramFolder());
}
