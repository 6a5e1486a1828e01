// The engine's public C++ interface as an application uses it, Morva:: alone: a plain main that runs the main queue
// as the application's run loop would, through the steps below in their order, in the application's writable folder
// as on its first run: the run drives the route it computed through the route's simulated source, and its map step
// writes map.png beside the program. Its Objective-C twin (ObjC/main.mm) prints the same lines through the MV classes.
// "MorvaApiDemo map OUT.png" runs the map step alone, on the maps an earlier run installed, which writes the view's
// first complete frame; "MorvaApiDemo navigate DRIVE.nmea" the navigation step alone on them, along the recorded
// drive; "MorvaApiDemo trips DRIVE.nmea" the trips step alone on them, which records the drive as a trip and lists
// the trip log.
#include "MorvaApiDemo/Common/ApplicationDocuments.h"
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

#include <string>

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "map")
        return MorvaApiDemo::RunStepAloneAsLeft({"map",
                                                 [picture = std::string(argv[2])](const MorvaApiDemo::StepRun& step)
                                                 { MorvaApiDemo::ShowMap(step, picture); }},
                                                MorvaApiDemo::ProgramFolder());
    if (argc == 3 && std::string(argv[1]) == "navigate")
        return MorvaApiDemo::RunStepAloneAsLeft({"navigation",
                                                 [log = std::string(argv[2])](const MorvaApiDemo::StepRun& step)
                                                 { MorvaApiDemo::NavigateTheDrive(step, log); }},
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
        {"navigation", MorvaApiDemo::NavigateTheRoute},
        {"map", [](const MorvaApiDemo::StepRun& step)
         { MorvaApiDemo::ShowMap(step, MorvaApiDemo::ProgramFolder() / "map.png"); }},
        {"trips", MorvaApiDemo::RecordAndListTheRoute},
    };
    return MorvaApiDemo::RunStepsOnFirstRun(steps, MorvaApiDemo::ProgramFolder());
}
