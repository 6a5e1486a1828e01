// The engine's public Objective-C interface as an application uses it, its classes alone: a plain main that runs
// the main queue as the application's run loop would, through the steps below in their order. It prints the same
// lines as its C++ twin (Cpp/main.cpp), read through the Objective-C classes.
#import "ObjCRuntime/AutoreleasePool.h"

#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/ObjC/SearchStep.h"
#include "MorvaApiDemo/ObjC/StartStep.h"
#include "MorvaApiDemo/ObjC/ValuesStep.h"
#include "MorvaApiDemo/ObjC/VoiceStep.h"

int main(int argc, char** argv)
{
    ObjCRuntime::AutoreleasePool pool;
    const std::optional<MorvaApiDemo::DemoServers> servers = MorvaApiDemo::ServersOfCommandLine(argc, argv);
    if (!servers)
        return 2;
    const MorvaApiDemo::Step steps[] = {
        {"values", MorvaApiDemo::ShowValues},
        {"start", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::StartAndStop(step, *servers); }},
        {"voice", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::ListInstallAndSpeak(step, *servers); }},
        {"search", [&](const MorvaApiDemo::StepRun& step) { MorvaApiDemo::SearchAndAddress(step, *servers); }},
    };
    return MorvaApiDemo::RunSteps(steps) ? 0 : 1;
}
