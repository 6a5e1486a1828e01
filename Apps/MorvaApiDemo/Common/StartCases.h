#pragma once

// What the demo's start step starts the framework against, the same in both flavours: the project's loopback
// services (Tools/MorvaServices) failing, then no server at all, then answering the session's token request, each
// written into the application's override folder as the session's server before its start; and the text of what
// each start gave. Failing first: the token of a connected start serves every start after it in the process.

#include "MorvaApiDemo/Common/DemoSteps.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace MorvaApiDemo
{
// The application's key and secret, with which each start is made.
inline constexpr const char* kAppKey = "demo-app-key";
inline constexpr const char* kAppSecret = "demo-app-secret";
// Where no server answers: the session of a step that works offline points there.
inline constexpr const char* kNoServer = "http://127.0.0.1:1";

// The addresses of the three servers, from the demo's command line.
struct DemoServers
{
    std::string answering;
    std::string failing;
    std::string absent;
};

// From "PROGRAM ANSWERING FAILING ABSENT"; nothing, after the usage (of every form of the program) on the standard
// error, for other words.
std::optional<DemoServers> ServersOfCommandLine(int argc, char** argv);

struct StartCase
{
    // "the server failing"
    const char* name;
    std::string server;
};

std::vector<StartCase> StartCases(const DemoServers& servers);

// The application's replacement of the framework's settings in its override folder: the resources' settings with
// the online session's sign-on server, the content server and the speed cameras' update at the address, whose
// package files may come over plain http since the demo's servers are on this machine: a run reaches no other host.
void PointSessionAt(const std::filesystem::path& overrideFolder, const std::filesystem::path& resources,
                    const std::string& server);

// "result 1: started, the online session failed"
std::string DescribeStart(long result);

// The offline maps the running engine has loaded, by their ISO codes ("mc, the world overview"), or "none". Read from
// the engine itself: the public interface lists maps once it has its map loader.
std::string LoadedMaps();
// Why the run's map (TheMap) is not there for a step to run on, and what installs it; nothing when the running
// engine has loaded it. The framework's bundle comes with no country's map, and a whole run installs its own map only:
// a step run alone after a run on another map finds that one.
std::string MissingMapOfTheRun();

// How a flavour starts the framework, with the application's key and secret (its result to started, on the main
// thread), stops it, and where its resources and its override folder are.
struct Framework
{
    std::function<void(const char* appKey, const char* appSecret, std::function<void(long result)> started)> start;
    std::function<void()> stop;
    std::filesystem::path resources;
    std::filesystem::path overrides;
};

// The framework stopped from a later delivery of the main queue, as an application stops it, and "stopped" printed;
// then next.
void StopLater(const StepRun& step, const Framework& framework, std::function<void()> next);
// The same, then the step finished with the failure (none when it went as it should).
void StopAndFinish(const StepRun& step, const Framework& framework, const std::string& failure = {});

// The start of a step that uses the answering services: the session pointed at them, the framework started, the
// start's result and maps printed ("with the server answering: ..."); then connected, or the framework stopped and
// the step failed when the session did not connect.
void StartWithTheServerAnswering(const StepRun& step, const DemoServers& servers, const Framework& framework,
                                 std::function<void()> connected);

// The start step: for each case, the session pointed at its server, a start whose result and maps are printed, and
// the stop.
void RunStartCases(const StepRun& step, const DemoServers& servers, const Framework& framework);
}  // namespace MorvaApiDemo
