// The engine's public C++ interface as an application uses it, Morva:: alone: a plain main that runs the main queue
// as the application's run loop would, through the steps below in their order. Its Objective-C twin
// (ObjC/main.mm) prints the same lines through the MV classes. "MorvaApiDemo map OUT.png" runs the map step alone,
// which writes the view's first complete frame.
#include "MorvaApiDemo/Common/DemoSteps.h"
#include "MorvaApiDemo/Cpp/MapStep.h"
#include "MorvaApiDemo/Cpp/SearchStep.h"
#include "MorvaApiDemo/Cpp/StartStep.h"
#include "MorvaApiDemo/Cpp/ValuesStep.h"
#include "MorvaApiDemo/Cpp/VoiceStep.h"

#include <string>

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "map")
    {
        const MorvaApiDemo::Step map[] = {
            {"map", [picture = std::string(argv[2])](const MorvaApiDemo::StepRun& step)
             { MorvaApiDemo::ShowMap(step, picture); }},
        };
        return MorvaApiDemo::RunSteps(map) ? 0 : 1;
    }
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
