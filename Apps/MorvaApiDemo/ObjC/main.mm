// The engine's public Objective-C interface as an application uses it, its classes alone: a plain main that runs
// the main queue as the application's run loop would, through the steps below in their order, in the application's
// writable folder as on its first run (the route it computed driven by MVRoutePositionSimulator, what its navigation
// says navigation.wav and the map step's picture map.png in the main bundle). It prints the same lines as its C++
// twin (Cpp/main.cpp), read through the Objective-C classes. "MorvaApiDemoObjC map OUT.png" runs the map step alone,
// on the maps an earlier run installed, which writes the map view's first complete frame, then drives its gestures;
// "MorvaApiDemoObjC navigate DRIVE.nmea OUT.wav" the navigation step alone on them, along the recorded drive, which
// writes what it said; "MorvaApiDemoObjC trips DRIVE.nmea" the trips step, which records the drive as a trip and
// lists the trip log. A leading "--map NAME" runs any of them on another map's places (Common/DemoMaps.h), and a
// "--virtual" before it on the engine's virtual clock (Common/DemoClock.h).
#import "ObjCRuntime/AutoreleasePool.h"

#include "MorvaApiDemo/Common/ApplicationDocuments.h"
#include "MorvaApiDemo/Common/DemoClock.h"
#include "MorvaApiDemo/Common/DemoMaps.h"
#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/ObjC/CustomPoiStep.h"
#include "MorvaApiDemo/ObjC/InstallStep.h"
#include "MorvaApiDemo/ObjC/MapStep.h"
#include "MorvaApiDemo/ObjC/NavigationStep.h"
#include "MorvaApiDemo/ObjC/SearchStep.h"
#include "MorvaApiDemo/ObjC/RouteStep.h"
#include "MorvaApiDemo/ObjC/StartStep.h"
#include "MorvaApiDemo/ObjC/TripStep.h"
#include "MorvaApiDemo/ObjC/ValuesStep.h"
#include "MorvaApiDemo/ObjC/VoiceStep.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    ObjCRuntime::AutoreleasePool pool;
    std::optional<std::vector<char*>> words =
        MorvaApiDemo::WordsAfterTheMapChoice(MorvaApiDemo::WordsAfterTheClockChoice(argc, argv));
    if (!words)
        return 2;
    argc = static_cast<int>(words->size());
    argv = words->data();
    if (argc == 3 && std::string(argv[1]) == "map")
    {
        // Captured as a copy of a local: this compiler takes no initialised capture here.
        const std::string picture = argv[2];
        return MorvaApiDemo::RunStepAloneAsLeft({"map", [picture](const MorvaApiDemo::StepRun& step)
                                                 { MorvaApiDemo::ShowMap(step, picture); }},
                                                MorvaApiDemo::ApplicationFolder());
    }
    if (argc == 4 && std::string(argv[1]) == "navigate")
    {
        // One capture: this compiler reads "[drive, wav]" as a message.
        const std::pair<std::string, std::string> driveAndWav(argv[2], argv[3]);
        return MorvaApiDemo::RunStepAloneAsLeft(
            {"navigation", [driveAndWav](const MorvaApiDemo::StepRun& step)
             { MorvaApiDemo::NavigateTheDrive(step, driveAndWav.first, driveAndWav.second); }},
            MorvaApiDemo::ApplicationFolder());
    }
    if (argc == 3 && std::string(argv[1]) == "trips")
    {
        const std::string drive = argv[2];
        return MorvaApiDemo::RunStepAloneAsLeft({"trips", [drive](const MorvaApiDemo::StepRun& step)
                                                 { MorvaApiDemo::RecordAndListTheDrive(step, drive); }},
                                                MorvaApiDemo::ApplicationFolder());
    }
    const std::optional<MorvaApiDemo::DemoServers> servers = MorvaApiDemo::ServersOfCommandLine(argc, argv);
    if (!servers)
        return 2;
    const MorvaApiDemo::Step steps[] = {
        {"values", MorvaApiDemo::ShowValues},
        {"start", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::StartAndStop(step, *servers); }},
        {"install", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ListInstallAndLoad(step, *servers); }},
        {"voice", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ListInstallAndSpeak(step, *servers); }},
        {"search", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::SearchAndAddress(step, *servers); }},
        {"custom POI",
         [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::LoadAndFindCustomPois(step, *servers); }},
        {"route", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ComputeTheRoute(step, *servers); }},
        {"navigation", [](const MorvaApiDemo::StepRun& step)
         { MorvaApiDemo::NavigateTheRoute(step, MorvaApiDemo::ApplicationFolder() / "navigation.wav"); }},
        {"map", [](const MorvaApiDemo::StepRun& step)
         { MorvaApiDemo::ShowMap(step, MorvaApiDemo::ApplicationFolder() / "map.png"); }},
        {"trips", MorvaApiDemo::RecordAndListTheRoute},
    };
    return MorvaApiDemo::RunStepsOnFirstRun(steps, MorvaApiDemo::ApplicationFolder());
}
