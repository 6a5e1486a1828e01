// The engine's public Objective-C interface as an application uses it, its classes alone: a plain main that runs
// the main queue as the application's run loop would, through the steps below in their order, in the application's
// writable folder as on its first run. It prints the same lines as its C++ twin (Cpp/main.cpp), read through the
// Objective-C classes. "MorvaApiDemoObjC navigate DRIVE.nmea" runs the navigation step alone, on the maps an earlier
// run installed, along the recorded drive.
#import "ObjCRuntime/AutoreleasePool.h"

#include "MorvaApiDemo/Common/ApplicationDocuments.h"
#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/ObjC/CustomPoiStep.h"
#include "MorvaApiDemo/ObjC/InstallStep.h"
#include "MorvaApiDemo/ObjC/NavigationStep.h"
#include "MorvaApiDemo/ObjC/SearchStep.h"
#include "MorvaApiDemo/ObjC/RouteStep.h"
#include "MorvaApiDemo/ObjC/StartStep.h"
#include "MorvaApiDemo/ObjC/ValuesStep.h"
#include "MorvaApiDemo/ObjC/VoiceStep.h"

#include <cstdio>
#include <string>

namespace
{
// False, after the reason on the standard error, when the folder could not be opened.
bool Opened(const std::string& failure)
{
    if (!failure.empty())
        std::fprintf(stderr, "MorvaApiDemo: %s\n", failure.c_str());
    return failure.empty();
}

// The step alone, on the writable folder as an earlier run left it.
int RunAlone(const MorvaApiDemo::Step& step)
{
    if (!Opened(MorvaApiDemo::OpenDocumentsAsLeft(MorvaApiDemo::ApplicationFolder())))
        return 1;
    const MorvaApiDemo::Step alone[] = {step};
    return MorvaApiDemo::RunSteps(alone) ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv)
{
    ObjCRuntime::AutoreleasePool pool;
    if (argc == 3 && std::string(argv[1]) == "navigate")
    {
        // Captured as a copy of a local: this compiler takes no initialised capture here.
        const std::string drive = argv[2];
        return RunAlone({"navigation", [drive](const MorvaApiDemo::StepRun& step)
                         { MorvaApiDemo::NavigateTheDrive(step, drive); }});
    }
    const std::optional<MorvaApiDemo::DemoServers> servers = MorvaApiDemo::ServersOfCommandLine(argc, argv);
    if (!servers)
        return 2;
    if (!Opened(MorvaApiDemo::OpenDocumentsAsOnFirstRun(MorvaApiDemo::ApplicationFolder())))
        return 1;
    const MorvaApiDemo::Step steps[] = {
        {"values", MorvaApiDemo::ShowValues},
        {"start", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::StartAndStop(step, *servers); }},
        {"install", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ListInstallAndLoad(step, *servers); }},
        {"voice", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ListInstallAndSpeak(step, *servers); }},
        {"search", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::SearchAndAddress(step, *servers); }},
        {"custom POI",
         [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::LoadAndFindCustomPois(step, *servers); }},
        {"route", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ComputeTheRoute(step, *servers); }},
    };
    return MorvaApiDemo::RunSteps(steps) ? 0 : 1;
}
