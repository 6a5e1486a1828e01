/*
 * Points the framework's online session at a chosen server by writing a settings file, starts the
 * framework and prints the result with the loaded maps. The settings are written before each start
 * made here. The start step takes its cases in turn, each stop leading to the next start, while
 * other steps make a single start against the answering server and go on in their own callback.
 * Stops are put on the main queue, so that they run outside the callback that asked for them. The
 * command line and the check for the run's map are handled here as well.
 */
#include "MorvaApiDemo/Common/StartCases.h"

#include "MorvaApiDemo/Common/DemoMaps.h"

#include "Core/Private/CountryCodes/IsoConversion.h"

#include "Context/Source/ContextEngine/CEngineContext.h"
#include "Dispatch/Dispatch.h"
#include "MapReader/Source/MapReader/Facade/IMapManager.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace MorvaApiDemo
{
namespace
{
std::string FileText(const std::filesystem::path& path)
{
    // A file that cannot be opened gives an empty text, which PointSessionAt then rejects for want
    // of its section.
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

struct CasesRun
{
    // Held by a shared pointer in the callbacks, as the cases go on after RunStartCases has
    // returned.
    StepRun step;
    Framework framework;
    std::vector<StartCase> cases;
    size_t next = 0;
};

// Runs one case and, through the callback of its stop, calls itself for the next. The results are
// printed and not judged: a start that fails does not keep the later cases from running.
void StartNext(const std::shared_ptr<CasesRun>& run)
{
    if (run->next == run->cases.size())
        return run->step.Finish();
    // The reference stays valid since the list does not change once the run is made; next is
    // advanced here, before the start can answer.
    const StartCase& start = run->cases[run->next++];
    PointSessionAt(run->framework.overrides, run->framework.resources, start.server);
    run->framework.start(kAppKey, kAppSecret,
                         [run, name = start.name](long result)
                         {
                             // The maps are read from the running engine, so this line has to come
                             // before the stop.
                             run->step.Print(std::string("with ") + name + ": " + DescribeStart(result) +
                                             "; offline maps: " + LoadedMaps());
                             StopLater(run->step, run->framework, [run] { StartNext(run); });
                         });
}

// The ISO codes of the maps the running engine has loaded; the world overview map has none (an empty code).
std::vector<std::string> LoadedMapCodes()
{
    Context::CEngineContext* const engine = Context::CEngineContext::Current();
    // Without a running engine the list is empty, which LoadedMaps words as "none".
    if (!engine)
        return {};
    std::vector<Library::CIso> loaded;
    // Filled by reference on the engine and converted to text afterwards, which relies on OnEngine
    // returning only when the work is done.
    engine->OnEngine([&] { loaded = engine->Maps().GetLoadedMaps(); });
    std::vector<std::string> codes;
    for (const Library::CIso& map : loaded)
        codes.push_back(Morva::TypeLinkerTempl<Library::CIso, std::string>()(map));
    return codes;
}
}  // namespace

std::optional<DemoServers> ServersOfCommandLine(int argc, char** argv)
{
    // The program's own name counts, so three addresses make 4; the switches named in the usage
    // must already be taken out of the arguments.
    if (argc == 4)
        return DemoServers{argv[1], argv[2], argv[3]};
    // The argument list may be empty, in which case there is no name to print.
    const char* const program = argc > 0 ? argv[0] : "MorvaApiDemo";
    std::fprintf(stderr,
                 "usage: %s [--virtual] [--map NAME] ANSWERING FAILING ABSENT\n"
                 "       %s [--virtual] [--map NAME] map OUT.png | navigate DRIVE.nmea OUT.wav | trips DRIVE.nmea\n"
                 "Uses the framework as an application would, its online session's server the loopback services at "
                 "the address ANSWERING, then those at FAILING, which fail, then none at ABSENT (scripts/api-demo.sh "
                 "starts them), from the start to a drive along the route it computes, writing voice.wav, "
                 "navigation.wav and map.png in the application's folder. The other forms run one step alone on the "
                 "maps a run installed: the map written as OUT.png, the navigation along a recorded drive saying its "
                 "instructions into OUT.wav, or the trip log along a recorded drive. The steps use the places of the "
                 "map NAME: %s. With --virtual on the engine's virtual clock, which moves only while the engine is "
                 "idle, at once from one due event to the next.\n",
                 program, program, MapNames().c_str());
    return std::nullopt;
}

std::vector<StartCase> StartCases(const DemoServers& servers)
{
    return {{"the server failing", servers.failing},
            {"no server", servers.absent},
            {"the server answering", servers.answering}};
}

void PointSessionAt(const std::filesystem::path& overrideFolder, const std::filesystem::path& resources,
                    const std::string& server)
{
    // Read from the resources and not from the override folder: each call starts from the settings
    // as delivered and replaces what the call before wrote, so the servers of successive cases do
    // not pile up.
    std::string settings = FileText(resources / "settings.xml");
    const std::string online = "<Online>";
    const size_t at = settings.find(online);
    if (at == std::string::npos)
        throw std::runtime_error("the framework's settings.xml has no <Online> section");
    // Goes in directly after the opening tag, ahead of what the section already holds.
    settings.insert(at + online.size(), "\n    <SSOSession><object><server_url value=\"" + server +
                                            "\"/></object></SSOSession>\n    <ProductServer><object><connect_url value=\"" +
                                            server + "\"/><allow_loopback_http value=\"true\"/></object></ProductServer>"
                                            "\n    <SpeedCameras><object><speed_camers_url value=\"" + server +
                                            "/offlinespeedcams/v2/offlinespeedcams.sqlite\"/></object></SpeedCameras>");
    // The temporary stream is closed at the end of this statement, so its text is handed over
    // before the start that follows.
    std::ofstream(overrideFolder / "settings.xml") << settings;
}

std::string DescribeStart(long result)
{
    static const char* const meanings[] = {"started, the online session connected",
                                           "started, the online session failed", "started, the online session is offline",
                                           "the start failed"};
    // Both bounds are checked as the result is signed: -1 and 4 alike give "no such result".
    const std::string meaning = result >= 0 && result < 4 ? meanings[result] : "no such result";
    return "result " + std::to_string(result) + ": " + meaning;
}

std::string LoadedMaps()
{
    std::string maps;
    // The codes "mc" and "" give "mc, the world overview".
    for (const std::string& iso : LoadedMapCodes())
        maps += (maps.empty() ? "" : ", ") + (iso.empty() ? std::string("the world overview") : iso);
    return maps.empty() ? "none" : maps;
}

std::string MissingMapOfTheRun()
{
    const DemoMap& map = TheMap();
    const std::vector<std::string> codes = LoadedMapCodes();
    // The package's code goes through the same conversion as the loaded ones, so both sides are
    // compared in the same form.
    if (std::find(codes.begin(), codes.end(),
                  Morva::TypeLinkerTempl<Library::CIso, std::string>()(Library::CIso(map.packageId))) != codes.end())
        return {};
    return "the map of " + std::string(map.title) + " (" + map.packageId + ") is not installed (offline maps: " +
           LoadedMaps() + "): the demo's whole run on it installs it, as scripts/api-demo.sh BUILD_DIR " + map.name +
           " runs it";
}

void StopLater(const StepRun& step, const Framework& framework, std::function<void()> next)
{
    // Queued even when already on the main thread: the framework is then stopped after the
    // callback that asked for it has returned. The block holds copies, as the caller's references
    // may be gone by then.
    dispatch_async(dispatch_get_main_queue(),
                   [step, framework, next = std::move(next)]
                   {
                       framework.stop();
                       step.Print("stopped");
                       // Comes after the stop because next may start the framework again, as the
                       // start cases do.
                       next();
                   });
}

void StopAndFinish(const StepRun& step, const Framework& framework, const std::string& failure)
{
    // The failure is copied into the callback, so the step finishes with it only after the
    // framework has stopped.
    StopLater(step, framework, [step, failure] { step.Finish(failure); });
}

void StartWithTheServerAnswering(const StepRun& step, const DemoServers& servers, const Framework& framework,
                                 std::function<void()> connected)
{
    PointSessionAt(framework.overrides, framework.resources, servers.answering);
    framework.start(
        kAppKey, kAppSecret,
        [step, framework, connected = std::move(connected)](long result)
        {
            step.Print("with the server answering: " + DescribeStart(result) + "; offline maps: " + LoadedMaps());
            // Results 1 and 2 also mean a started framework, but without a connected session, so 0
            // alone goes on. The others, a failed start included, end through the stop.
            if (result != 0)
                return StopAndFinish(step, framework, "the framework did not start with its online session");
            connected();
        });
}

void RunStartCases(const StepRun& step, const DemoServers& servers, const Framework& framework)
{
    // The run begins at case 0 and is kept alive by the callbacks alone.
    StartNext(std::make_shared<CasesRun>(CasesRun{step, framework, StartCases(servers)}));
}
}  // namespace MorvaApiDemo
